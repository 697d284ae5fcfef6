/*
 * Gathers the choices for a run of custodian contract notes and passes them as one request to
 * CustodianNoteRun. The constructor fills in the defaults and shows the last note number;
 * request() then combines the boxes with settings read from the application folder. While a run is
 * under way setBusy holds the buttons disabled, and NoteRunDisplay shows progress, counts and the
 * closing message. Mailing is left to another window, opened through the registry if one was
 * given.
 */
#include "Cust_CuContractNoteHtml.h"

#include "NoteRunDisplay.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "contracts/NoteDefaults.h"
#include "platform/dialogs/Dialogs.h"
#include "schema/Tables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::contracts {

Cust_CuContractNoteHtml::Cust_CuContractNoteHtml(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), exchangeCode(session.currentExchange), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("Cust_CuContractNoteHtml"));
    setWindowTitle(QStringLiteral("Custodian Contract Note "));
    // Loops over the addresses of the two members, so that each pointer is assigned as its box is
    // created.
    for (QDateEdit** box : {&DTPDate, &DTPto}) {
        *box = new QDateEdit(this);
        (*box)->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        (*box)->setCalendarPopup(true);
    }
    toFollowsDate(DTPDate, DTPto);
    Option2 = new QRadioButton(QStringLiteral("All"), this);
    Option1 = new QRadioButton(QStringLiteral("Selective Client "), this);
    Option2->setChecked(true);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    // The enabling handlers below react to clicks alone, so the starting state of these boxes has
    // to be set here.
    for (QLineEdit* box : {Text2, Text3})
        box->setEnabled(false);
    UpperCaseBox(Text2);
    EnterMovesOn(Text2);
    // Text3 repeats each change of Text2, which is also why choosing "All" needs to clear just
    // Text2.
    connect(Text2, &QLineEdit::textChanged, Text3, &QLineEdit::setText);
    Combo1 = new QComboBox(this);
    Text4 = ui::textBox(this, 100);
    Option3 = new QRadioButton(QStringLiteral("FT"), this);
    Option4 = new QRadioButton(QStringLiteral("QJOSMA"), this);
    Option3->setChecked(true);
    Check3 = new QCheckBox(QStringLiteral("Including BF/CF"), this);
    Check6 = new QCheckBox(QStringLiteral("Show Logo"), this);
    Check6->setChecked(true);
    Check4 = new QCheckBox(QStringLiteral("Remove ByLaws"), this);
    Label14 = new QLabel(this);
    PBAR = ui::progressBar(this);
    Label8 = new QLabel(this);
    Label9 = new QLabel(this);
    Label10 = new QLabel(this);
    Command1 = ui::button(QStringLiteral("Generate"), this);
    Command3 = ui::button(QStringLiteral("MAIL"), this);
    Command2 = ui::button(QStringLiteral("E&xit"), this);
    // Needs all three buttons to exist. It also gives the mail button its first state, which
    // depends on the registry.
    setBusy(false);
    // Radio buttons with the same parent exclude one another unless they are grouped. With two
    // groups, a click on Option3 or Option4 leaves the choice of clients alone.
    auto* who = new QButtonGroup(this);
    who->addButton(Option2);
    who->addButton(Option1);
    auto* where = new QButtonGroup(this);
    where->addButton(Option3);
    where->addButton(Option4);
    connect(Option2, &QRadioButton::clicked, this, [this] {
        Text2->clear();
        Text2->setEnabled(false);
        Text3->setEnabled(false);
    });
    connect(Option1, &QRadioButton::clicked, this, [this] {
        Text2->setEnabled(true);
        Text3->setEnabled(true);
    });
    connect(Command1, &QPushButton::clicked, this, &Cust_CuContractNoteHtml::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Cust_CuContractNoteHtml::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);

    auto* fields = new QFormLayout;
    fields->addRow(Label14);
    fields->addRow(QStringLiteral("Date"), ui::inRow({DTPDate, new QLabel(QStringLiteral("  To"), this), DTPto}));
    fields->addRow(ui::inRow({Option2, Option1}));
    fields->addRow(QStringLiteral("ClientID  From"),
                   ui::inRow({Text2, new QLabel(QStringLiteral("  To"), this), Text3}));
    fields->addRow(QStringLiteral("Branch"), Combo1);
    fields->addRow(QStringLiteral("File Path"), Text4);
    fields->addRow(ui::inRow({Option3, Option4}));
    fields->addRow(ui::inRow({Check3, Check6, Check4}));
    fields->addRow(QStringLiteral("Total Process"), Label8);
    fields->addRow(ui::roomOf(*PBAR));
    fields->addRow(QStringLiteral("Contract Note Generated"), Label9);
    fields->addRow(QStringLiteral("Contract Note Rejected "), Label10);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(ui::inRow({Command1, Command3, Command2}));

    ui::guard([this] {
        const NoteDefaults defaults = NoteDefaults::of(session_, exchangeCode);
        Text4->setText(defaults.folder);
        // No box shows the logo image, so it is kept in a member until request() passes it on.
        logoImage_ = defaults.options.logoImage;
        Combo1->addItem(QString());
        FillBranchCombo(session_, Combo1);
        const QDate today = GetServerDate(session_);
        DTPDate->setDate(today);
        DTPto->setDate(today);
        // Sorted by CONTSLNO downwards, the first row is the latest note of this exchange. The
        // join leaves out notes dated before the exchange's COCONTINITDATE. Table names are put
        // into the text through arg, while the exchange is bound as a value. Without a matching
        // row Label14 stays empty.
        const auto last = session_.db().queryRow(
            QStringLiteral("SELECT r.CONTNO, r.PDATE FROM %1 r JOIN %2 p ON p.EXCHANGE = r.EXCHANGE WHERE "
                           "r.EXCHANGE = ? AND r.PDATE >= p.COCONTINITDATE ORDER BY r.CONTSLNO DESC")
                .arg(session_.table(tables::CUCPARTYCONT), session_.table(tables::CUPARA)),
            {exchangeCode});
        if (last)
            Label14->setText(QStringLiteral("Last Contract Note No .") + last->text(0) + QStringLiteral(" Date : ") +
                             last->date(1).toString(QStringLiteral("dd-MM-yyyy")));
    });
}

custodian::CustodianNoteRequest Cust_CuContractNoteHtml::request() const {
    custodian::CustodianNoteRequest r;
    r.exchange = exchangeCode;
    r.from = DTPDate->date();
    r.to = DTPto->date();
    r.selective = Option1->isChecked();
    r.client = Text2->text();
    r.branch = Combo1->currentText();
    r.folder = Text4->text();
    r.clientFolders = Option4->isChecked();
    r.options.contractNoteOnly = Check3->isChecked();
    r.options.showLogo = Check6->isChecked();
    r.options.removeByLaws = Check4->isChecked();
    r.options.logoImage = logoImage_;
    // Read into a separate object because just the regulator logo is wanted from the shared
    // settings; the choices already taken from the boxes are not touched.
    NoteOptions shared;
    readNoteSettings(session_.applicationFolder, shared);
    r.options.regulatorLogoImage = shared.regulatorLogoImage;
    // Comes after the boxes, so whatever these settings fill in takes precedence. The design must
    // follow, since it is chosen by the layout held in these options. Both settings are read at
    // each request, so a change to them takes effect on the next run without reopening the dialog.
    custodian::readCustodianSettings(session_.applicationFolder, r.options);
    r.design = custodian::CustodianNoteDesign::forLayout(r.options.layout, session_.vars.companyName);
    r.applicationFolder = session_.applicationFolder;
    return r;
}

void Cust_CuContractNoteHtml::setBusy(bool busy) {
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)})
        w->setEnabled(!busy);
    // Mailing has a further condition: the end of a run enables it only if a registry was given
    // and knows the mail window.
    Command3->setEnabled(!busy && registry_ && registry_->hasWindow(QStringLiteral("frmsendmail")));
}

void Cust_CuContractNoteHtml::Command1_Click() {
    ui::guard([this] {
        custodian::CustodianNoteRequest r = request();
        const NoteRunDisplay display{PBAR, Label8, Label9, Label10};
        r.progress = display.progress();
        // Declared outside the block so that the outcome can be shown once the pointer and the
        // buttons are back to normal.
        custodian::CustodianNoteResult result;
        {
            ui::BusyPointer busy;
            setBusy(true);
            // The destructor enables the buttons again when the block is left, also by an
            // exception from the run. Being declared last, it runs before the busy pointer ends.
            struct Restore {
                Cust_CuContractNoteHtml* w;
                ~Restore() { w->setBusy(false); }
            } restore{this};
            result = custodian::CustodianNoteRun(session_).run(r);
        }
        // Recognised by its exact wording, so changing that text where the run produces it would
        // stop the cursor from going to the client box.
        if (result.message.text == QLatin1String("Invalid Client Code."))
            Text2->setFocus();
        display.finish(this, result.generated, result.rejected, result.message, result.notWritten);
    });
}

void Cust_CuContractNoteHtml::Command3_Click() {
    // The registry may be null; the button is then disabled, and a direct call does nothing.
    if (registry_)
        registry_->open(QStringLiteral("frmsendmail"));
}

}  // namespace velto::contracts
