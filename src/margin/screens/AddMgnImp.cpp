/*
 * Lets the user choose an exchange, basis, date, file and format, and hands them to the additional
 * margin import as one request. The controls themselves hold the choices, which are read only when
 * the import is started. A change of exchange or date, or the window becoming active, proposes a
 * file name again. The row count and any message of the run come back to the form.
 */
#include "AddMgnImp.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::margin {

AddMgnImp::AddMgnImp(const Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("AddMgnImp"));
    setWindowTitle(QStringLiteral("Import of Addtional Margin"));
    Combo1 = new QComboBox(this);
    FillExchangeCombo(session, Combo1);
    Combo1->setCurrentText(session.currentExchange);
    Combo2 = new QComboBox(this);
    Combo2->addItems({QStringLiteral("Actual"), QStringLiteral("Short")});
    // No basis is preselected, so request() carries an empty basis until the user picks one.
    Combo2->setCurrentIndex(-1);
    DTP1 = new QDateEdit(QDate::currentDate(), this);
    DTP1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TxtFileName = new QLineEdit(this);
    CmdOpenFile = new QToolButton(this);
    CmdOpenFile->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    CmdOpenFile->setToolTip(QStringLiteral("Open File To Import"));
    Frame1 = new QGroupBox(QStringLiteral("Format"), this);
    Option1 = new QRadioButton(QStringLiteral("New"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("Old"), Frame1);
    // The two buttons share Frame1 as parent, which makes them exclude each other; one is checked
    // from the start, so a format is always chosen.
    Option1->setChecked(true);
    auto* formats = new QHBoxLayout(Frame1);
    formats->addWidget(Option1);
    formats->addWidget(Option2);
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Label4 = new QLabel(this);
    CmdImport = ui::button(QStringLiteral("&Import"), this);
    CmdExit = ui::button(QStringLiteral("E&xit"), this);

    // Connected after the session's exchange is set above, so that first selection does not run
    // this handler.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString& exchange) {
        Frame1->setEnabled(exchange == QLatin1String("NCDEX"));
        setDefaultFileName();
    });
    connect(DTP1, &QDateEdit::editingFinished, this, &AddMgnImp::setDefaultFileName);
    connect(CmdOpenFile, &QToolButton::clicked, this, &AddMgnImp::CmdOpenFile_Click);
    connect(CmdImport, &QPushButton::clicked, this, &AddMgnImp::CmdImport_Click);
    connect(CmdExit, &QPushButton::clicked, this, &QWidget::close);
    // Sets by hand the state the handler above would have given for the initial exchange.
    Frame1->setEnabled(Combo1->currentText() == QLatin1String("NCDEX"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Import Basis"), Combo2);
    form->addRow(QStringLiteral("Margin Date "), DTP1);
    form->addRow(QStringLiteral("File "), ui::inRow({TxtFileName, CmdOpenFile}));
    form->addRow(Frame1);
    form->addRow(Check1);
    form->addRow(QStringLiteral("Records"), Label4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ui::inRow({CmdImport, CmdExit}));
    resize(520, 300);
}

void AddMgnImp::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends ActivationChange when the window loses activation as well as when it gains it; the
    // second test keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void AddMgnImp::Form_Activate() {
    // setDate() does not emit editingFinished, so the name has to be proposed explicitly
    // afterwards.
    DTP1->setDate(QDate::currentDate());
    setDefaultFileName();
}

void AddMgnImp::setDefaultFileName() {
    try {
        // The new name is worked out before setText() runs, so a DbError leaves the box untouched.
        TxtFileName->setText(
            defaultAdditionalMarginFile(session_, Combo1->currentText(), DTP1->date(), TxtFileName->text()));
    } catch (const db::DbError&) {  // NOLINT(bugprone-empty-catch): no name can be proposed
        // Without NCDEX's trading-member id no name can be proposed; the
        // box keeps what it has.
    }
}

void AddMgnImp::CmdOpenFile_Click() {
    const QString file = ui::dialogs().openFile(QString(), QString(), QStringLiteral("*.csv"), this);
    // A cancelled dialog gives an empty name, and the present one is kept.
    if (!file.isEmpty())
        TxtFileName->setText(file);
}

AdditionalMarginImportRequest AddMgnImp::request() const {
    AdditionalMarginImportRequest r;
    r.exchange = Combo1->currentText();
    r.marginDate = DTP1->date();
    r.basis = Combo2->currentText();
    r.path = TxtFileName->text();
    // Disabling Frame1 does not clear its buttons: with "Old" picked under NCDEX, a later switch
    // to another exchange still sends Old.
    r.format = Option2->isChecked() ? NcdexAdditionalFormat::Old : NcdexAdditionalFormat::New;
    r.deleteOnly = Check1->isChecked();
    return r;
}

void AddMgnImp::CmdImport_Click() {
    ui::guard([this] {
        // Reset first, so that a run that does not end in Done shows 0 and not the count of the
        // run before.
        Label4->setText(QStringLiteral("0"));
        const RunResult result = importAdditionalMargin(session_, request());
        if (result.outcome == Outcome::Done)
            Label4->setText(QString::number(result.rows));
        // Shown whatever the outcome, since a finished run may carry a message too.
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::margin
