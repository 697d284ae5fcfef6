#include "FrmCuContractNoteHtml.h"
#include "platform/files/FileModes.h"

#include "NoteRunDisplay.h"
#include "common/AmountWords.h"
#include "common/DateText.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "contracts/ContractRegister.h"
#include "contracts/NoteDefaults.h"
#include "platform/dialogs/Dialogs.h"
#include "schema/Step.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::contracts {

namespace {

QDateEdit* dateBox(QWidget* parent) {
    auto* box = new QDateEdit(parent);
    box->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    box->setCalendarPopup(true);
    return box;
}

}  // namespace

FrmCuContractNoteHtml::FrmCuContractNoteHtml(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), noteExchange(session.currentExchange), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("FrmCuContractNoteHtml"));
    setWindowTitle(QStringLiteral("Contract Note"));
    DTPDate = dateBox(this);
    DTPto = dateBox(this);
    toFollowsDate(DTPDate, DTPto);
    Option2 = new QRadioButton(QStringLiteral("All"), this);
    Option1 = new QRadioButton(QStringLiteral("Selective Client "), this);
    Option2->setChecked(true);
    Text2 = ui::textBox(this, 10);
    Text2->setEnabled(false);
    UpperCaseBox(Text2);
    EnterMovesOn(Text2);
    Combo1 = new QComboBox(this);
    Text4 = ui::textBox(this, schema::kPathWidth);
    Option3 = new QRadioButton(QStringLiteral("FT"), this);
    Option4 = new QRadioButton(QStringLiteral("QJOSMA"), this);
    Option3->setChecked(true);
    Option5 = new QRadioButton(QStringLiteral("Old"), this);
    Option6 = new QRadioButton(QStringLiteral("New (01-Sep-2013)"), this);
    Option6->setChecked(true);
    Check1 = new QCheckBox(QStringLiteral("New Format 14.06.2012"), this);
    Check2 = new QCheckBox(QStringLiteral("Required financial balance in net total"), this);
    Check3 = new QCheckBox(QStringLiteral("Including BF/CF"), this);
    Check4 = new QCheckBox(QStringLiteral("Remove ByLaws"), this);
    Check6 = new QCheckBox(QStringLiteral("Show Logo"), this);
    Label14 = new QLabel(this);
    PBAR = ui::progressBar(this);
    Label8 = new QLabel(this);
    Label9 = new QLabel(this);
    Label10 = new QLabel(this);
    Command1 = ui::button(QStringLiteral("Generate"), this);
    Command3 = ui::button(QStringLiteral("MAIL"), this);
    Command2 = ui::button(QStringLiteral("E&xit"), this);
    Command3->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("frmsendmail")));

    auto* who = new QButtonGroup(this);
    who->addButton(Option2);
    who->addButton(Option1);
    auto* where = new QButtonGroup(this);
    where->addButton(Option3);
    where->addButton(Option4);
    auto* frame2 = new QGroupBox(this);
    auto* layoutChoice = new QHBoxLayout(frame2);
    layoutChoice->addWidget(Option5);
    layoutChoice->addWidget(Option6);
    connect(Option2, &QRadioButton::clicked, this, [this] {
        Text2->clear();
        Text2->setEnabled(false);
    });
    connect(Option1, &QRadioButton::clicked, this, [this] { Text2->setEnabled(true); });
    connect(Option5, &QRadioButton::clicked, this, [this] { Check4->setChecked(false); });
    connect(Option6, &QRadioButton::clicked, this, [this] { Check4->setChecked(true); });
    connect(Command1, &QPushButton::clicked, this, &FrmCuContractNoteHtml::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmCuContractNoteHtml::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmCuContractNoteHtml::Command2_Click);

    auto* menu = new QMenuBar(this);
    QAction* parameters = menu->addAction(QStringLiteral("Parameters"));
    parameters->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("ContPARA")));
    connect(parameters, &QAction::triggered, this, [this] { registry_->open(QStringLiteral("ContPARA")); });
    QAction* custodian = menu->addAction(QStringLiteral("Custodian Contract Note HTML"));
    custodian->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("Cust_CuContractNoteHtml")));
    connect(custodian, &QAction::triggered, this,
            [this] { registry_->open(QStringLiteral("Cust_CuContractNoteHtml")); });

    auto* dates = new QHBoxLayout;
    dates->addWidget(DTPDate);
    dates->addWidget(new QLabel(QStringLiteral("  To"), this));
    dates->addWidget(DTPto);
    auto* clients = new QHBoxLayout;
    clients->addWidget(Option2);
    clients->addWidget(Option1);
    auto* folders = new QHBoxLayout;
    folders->addWidget(Option3);
    folders->addWidget(Option4);
    auto* fields = new QFormLayout;
    fields->addRow(Label14);
    fields->addRow(QStringLiteral("Date"), dates);
    fields->addRow(clients);
    fields->addRow(QStringLiteral("ClientID  From"), Text2);
    fields->addRow(QStringLiteral("Branch"), Combo1);
    fields->addRow(QStringLiteral("File Path"), Text4);
    fields->addRow(folders);
    fields->addRow(frame2);
    for (QCheckBox* box : {Check1, Check2, Check3, Check4, Check6})
        fields->addRow(box);
    fields->addRow(QStringLiteral("Total Process"), Label8);
    fields->addRow(ui::roomOf(*PBAR));
    fields->addRow(QStringLiteral("Contract Note Generated"), Label9);
    fields->addRow(QStringLiteral("Contract Note Rejected "), Label10);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    Check1->setVisible(noteExchange == QLatin1String("MCX"));
    frame2->setVisible(noteExchange != QLatin1String("MCX") && noteExchange != QLatin1String("USE"));
    Check4->setVisible(noteExchange == QLatin1String("NSE"));
    ui::guard([this] {
        const NoteDefaults defaults = NoteDefaults::of(session_, noteExchange);
        Check1->setChecked(defaults.options.msxNewFormat);
        Check2->setChecked(defaults.options.ledgerNet);
        Check4->setChecked(defaults.options.removeByLaws);
        Check6->setChecked(defaults.options.showLogo);
        Text4->setText(defaults.folder);
        logoImage_ = defaults.options.logoImage;
        Combo1->addItem(QString());
        FillBranchCombo(session_, Combo1);
        const QDate today = GetServerDate(session_);
        DTPDate->setDate(today);
        DTPto->setDate(today);
        const QDate start = serialStartDate(session_, noteExchange);
        const auto last = session_.db().queryRow(
            QStringLiteral("SELECT CONTNO, PDATE FROM %1 WHERE EXCHANGE = ? AND PDATE >= ? ORDER BY CONTSLNO DESC")
                .arg(session_.table(tables::CUPARTYCONT)),
            {noteExchange, start});
        if (last)
            Label14->setText(QStringLiteral("Last Contract Note No .") + last->text(0) + QStringLiteral(" Date : ") +
                             last->date(1).toString(QStringLiteral("dd-MM-yyyy")));
    });
}

NoteRunRequest FrmCuContractNoteHtml::request() const {
    NoteRunRequest r;
    r.exchange = noteExchange;
    r.from = DTPDate->date();
    r.to = DTPto->date();
    r.selective = Option1->isChecked();
    r.client = Text2->text();
    r.branch = Combo1->currentText();
    r.folder = Text4->text();
    r.clientFolders = Option4->isChecked();
    r.nseNew = Option6->isChecked();
    r.applicationFolder = session_.applicationFolder;
    r.options.showLogo = Check6->isChecked();
    r.options.logoImage = logoImage_;
    r.options.ledgerNet = Check2->isChecked();
    r.options.broughtCarried = Check3->isChecked();
    r.options.msxNewFormat = Check1->isChecked();
    r.options.removeByLaws = Check4->isChecked();
    readNoteSettings(session_.applicationFolder, r.options);
    return r;
}

QString FrmCuContractNoteHtml::getstr(const QString& num) const { return amountInWords(paise(num.toDouble())); }

QString FrmCuContractNoteHtml::checkPath(const QDate& dtp) {
    noteFolder = QDir(Text4->text()).filePath(dtp.toString(QStringLiteral("ddMMyyyy")));
    files::makePrivateFolder(noteFolder);
    return noteFolder;
}

void FrmCuContractNoteHtml::setBusy(bool busy) {
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)})
        w->setEnabled(!busy);
    Command3->setEnabled(!busy && registry_ && registry_->hasWindow(QStringLiteral("frmsendmail")));
}

void FrmCuContractNoteHtml::Command1_Click() {
    ui::guard([this] {
        NoteRunRequest r = request();
        const NoteRunDisplay display{PBAR, Label8, Label9, Label10};
        r.progress = display.progress();
        r.proceedWithoutBills = [this](const ui::Message& question) {
            return ui::dialogs().message(question, this) == ui::Answer::Yes;
        };
        NoteRunResult result;
        {
            ui::BusyPointer busy;
            setBusy(true);
            struct Restore {
                FrmCuContractNoteHtml* w;
                ~Restore() { w->setBusy(false); }
            } restore{this};
            result = ContractNoteRun(session_).run(r);
        }
        if (result.message.text == QLatin1String("Invalid Client Code."))
            Text2->setFocus();
        display.finish(this, result.generated, result.rejected, result.message, result.notWritten);
    });
}

void FrmCuContractNoteHtml::Command3_Click() {
    if (registry_)
        registry_->open(QStringLiteral("frmsendmail"));
}

void FrmCuContractNoteHtml::Command2_Click() { close(); }

}  // namespace velto::contracts
