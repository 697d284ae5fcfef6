/*
 * Runs an active/passive file import from one small dialog. The constructor fills the exchange
 * list, and the chooser puts a path into `txtFile`, which can also be typed. On "&Import"
 * `request()` gathers the fields, `ActivePassiveImport` does the work and reports its count back
 * through a callback into `lblRecords`, and the result's message is shown at the end.
 */
#include "Active_Passive_Imp.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::trades {

Active_Passive_Imp::Active_Passive_Imp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Active_Passive_Imp"));
    setWindowTitle(QStringLiteral("A/P Imp"));
    cboExchange = new QComboBox(this);
    FillExchangeCombo(session_, cboExchange);
    // Has to follow the filling: on an empty list that can't be edited, `setCurrentText` finds no
    // match and selects nothing.
    cboExchange->setCurrentText(session_.currentExchange);
    txtFile = new QLineEdit(this);
    cmdFile = new QToolButton(this);
    cmdFile->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdFile->setToolTip(QStringLiteral("Open File To Import"));
    lblRecords = new QLabel(QStringLiteral("0"), this);
    cmdImport = ui::button(QStringLiteral("&Import"), this);
    cmdExit = ui::button(QStringLiteral("E&xit"), this);
    connect(cmdFile, &QToolButton::clicked, this, &Active_Passive_Imp::cmdFile_Click);
    connect(cmdImport, &QPushButton::clicked, this, &Active_Passive_Imp::cmdImport_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Active_Passive_Imp::cmdExit_Click);

    auto* file = new QHBoxLayout;
    file->addWidget(txtFile, 1);
    file->addWidget(cmdFile);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), cboExchange);
    fields->addRow(QStringLiteral("File "), file);
    fields->addRow(QStringLiteral("Records"), lblRecords);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(520, layout->sizeHint().height());
}

// Batch mode comes from the session, not from a field, so the user can't change it here.
ActivePassiveRequest Active_Passive_Imp::request() const {
    return {cboExchange->currentText(), txtFile->text(), session_.vars.batchMode};
}

void Active_Passive_Imp::cmdFile_Click() {
    const QString chosen = ChooseImportFile(session_, cboExchange->currentText(), QStringLiteral("Open File To Import"),
                                            QStringLiteral("Active/Passive Files (*.csv)"), this);
    // A cancelled chooser answers an empty text, and the path already in the box stays.
    if (!chosen.isEmpty())
        txtFile->setText(chosen);
}

void Active_Passive_Imp::cmdImport_Click() {
    ui::guard([this] {
        // The import runs inside the click handler, so a plain `setText` would not be painted
        // until the handler returns; `repaint` draws the count at once.
        const auto progress = [this](qint64 records) {
            lblRecords->setText(QString::number(records));
            lblRecords->repaint();
        };
        // Taken once, so the batch flag tested below is the one the run was given.
        const ActivePassiveRequest asked = request();
        const RunResult result = ActivePassiveImport(session_).run(asked, progress);
        // Unattended runs skip the completion message.
        if (!result.message.text.isEmpty() && !(asked.batchMode && result.outcome == Outcome::Done))
            ui::dialogs().message(result.message, this);
    });
}

void Active_Passive_Imp::cmdExit_Click() { close(); }

}  // namespace velto::trades
