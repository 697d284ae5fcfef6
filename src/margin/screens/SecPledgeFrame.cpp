/*
 * Gathers exchange, day and file for a pledge import and runs it while showing the record count.
 * The import runs on the window's own thread and reports back through a callback, which updates
 * the label and lets the window repaint. The window is disabled meanwhile and enabled again
 * however the run ends.
 */
#include "SecPledgeFrame.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>

namespace velto::margin {

SecPledgeFrame::SecPledgeFrame(Session& session, QWidget* parent)
    : QGroupBox(QStringLiteral("Sec. Pledge"), parent), session_(session) {
    cboExchange = new QComboBox(this);
    txtDate = ui::textBox(this, 10);
    txtFile = new QLineEdit(this);
    picFile = new QToolButton(this);
    picFile->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    lblRecords = new QLabel(this);
    CmdImport = ui::button(QStringLiteral("Import"), this);

    onLostFocus(txtDate, [this] { CheckDateBox(txtDate); });
    connect(picFile, &QToolButton::clicked, this, [this] {
        ui::guard([this] {
            const QString file = ui::dialogs().openFile(
                QString(), QString(), QStringLiteral("Text files (*.txt);;Comma Files (*.csv);;All files (*.*)"), this);
            // An empty name leaves the path already in the box as it was.
            if (!file.isEmpty())
                txtFile->setText(file);
        });
    });
    connect(CmdImport, &QPushButton::clicked, this, &SecPledgeFrame::SEC_PLEDGE);

    auto* fields = new QFormLayout(this);
    fields->addRow(QStringLiteral("Exch"), cboExchange);
    fields->addRow(QStringLiteral("Date"), txtDate);
    fields->addRow(QStringLiteral("File"), ui::inRow({txtFile, picFile}));
    fields->addRow(QStringLiteral("Rec."), ui::inRow({lblRecords, CmdImport}));
    // The exchanges must be in the list before preset() is called, since setCurrentText on a combo
    // box that is not editable can only select an entry it already has.
    ui::guard([this] { FillExchangeCombo(session_, cboExchange); });
}

void SecPledgeFrame::preset() {
    cboExchange->setCurrentText(session_.currentExchange);
    txtDate->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
}

void SecPledgeFrame::clear() {
    txtDate->clear();
    txtFile->clear();
}

// The values follow the member order of PledgeImportRequest: exchange, day, file. The day is
// parsed here, the path is passed as typed.
PledgeImportRequest SecPledgeFrame::request() const {
    return {cboExchange->currentText(), readDateText(txtDate->text()), txtFile->text()};
}

void SecPledgeFrame::SEC_PLEDGE() {
    ui::guard([this] {
        // The window repaints the count as the lines go by; nothing else
        // of it may start meanwhile.
        QWidget* window = this->window();
        window->setEnabled(false);
        // Runs when the lambda is left, by an exception as well, so a failing import cannot leave
        // the window disabled.
        const auto enabled = qScopeGuard([window] { window->setEnabled(true); });
        const RunResult result = PledgeImport(session_).run(request(), [this](qint64 records) {
            lblRecords->setText(QString::number(records));
            // Without this the label would not repaint until the import returned. User input is
            // held back, so a click cannot reach the window in the middle of the run.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        // The final count replaces the last progress figure only when the import was done;
        // otherwise the label keeps the last number reported.
        if (result.outcome == Outcome::Done)
            lblRecords->setText(QString::number(result.rows));
        ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::margin
