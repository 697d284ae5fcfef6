/*
 * Runs the trade confirmation window: it builds the controls, fills them with defaults and turns
 * what is typed into one request that the actions share. Viewing, dot-matrix printing and plain
 * text export render that request as a report, the grid runs it as a query, and the client files,
 * group files and mails take it together with layout choices. Each action stops when a date cannot
 * be read, since the request is then empty and the user has already been told. The table the
 * trades are read from is the one piece of state kept outside the controls.
 */
#include "COCONF.h"

#include "Conf_Grid.h"
#include "DotMatrixPrinter.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/clienthelp.h"
#include "common/screens/conthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::contracts {

namespace {

// Used for the dates the window fills in itself; typed dates go through normaliseDateText and
// readDateText instead.
const QString kDateForm = QStringLiteral("dd-MM-yyyy");

// The date a box holds, or nothing after "Invalid Date"; an empty box is
// null when `optional`.
std::optional<QDate> boxDate(const QString& text, bool optional, QWidget* parent) {
    // There are three outcomes: a valid date, a null date for an optional box left empty, and
    // nothing at all once the message was shown. Callers must therefore test the optional first; a
    // null date inside it is a good answer and not an error.
    const QString typed = normaliseDateText(text.trimmed());
    if (typed.isEmpty() && optional)
        return QDate();
    const QDate day = readDateText(typed);
    if (day.isValid())
        return day;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), parent);
    return std::nullopt;
}

// Puts each skipped entry on a line of its own in the messages after an export.
QString listed(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

}  // namespace

// The order matters: loadFields writes into controls that buildFields creates. `registry` may be
// null, in which case the F2 look-up does nothing.
COCONF::COCONF(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("COCONF"));
    setWindowTitle(QStringLiteral("Trade Confirmation"));
    buildFields();
    loadFields();
}

void COCONF::buildFields() {
    Text4 = ui::textBox(this, 10);
    Text6 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 50);
    Combo3 = new QComboBox(this);
    Combo3->setEditable(true);
    Text5 = ui::textBox(this);
    Combo5 = new QComboBox(this);
    Combo5->setEditable(true);
    Text8 = ui::textBox(this, 12);
    Text9 = ui::textBox(this, 12);
    // Boxes start unticked unless told otherwise; "Show Actual Qty" and "Ignore BF/CF" are the two
    // that start ticked.
    const auto box = [this](const char* caption, bool ticked = false) {
        auto* b = new QCheckBox(QLatin1String(caption), this);
        b->setChecked(ticked);
        return b;
    };
    Check9 = box("Custodian Trades");
    Check10 = box("Summary Table");
    Check8 = box("Outstanding Trades");
    Check7 = box("Merge Same Mkt Rate");
    Check6 = box("Without Taxes");
    Check5 = box("Show Actual Qty", true);
    Check4 = box("Exchange Trades");
    Check1 = box("Ignore BF/CF", true);
    Check2 = box("Page Break");
    Check3 = box("Include CL Trxn.");
    Check11 = box("Export In PDF");
    Check14 = box("Client Wise File Export");
    Check13 = box("Group Wise File Export");
    Option1 = new QRadioButton(QStringLiteral("Date ContractWise"), this);
    Option2 = new QRadioButton(QStringLiteral("Contract DateWise"), this);
    Option1->setChecked(true);
    // Both pairs of radio buttons are created with the window as parent, and Qt makes such buttons
    // exclude one another. A group for each pair keeps the choice of mail program from clearing
    // the choice of layout.
    auto* layoutChoice = new QButtonGroup(this);
    layoutChoice->addButton(Option1);
    layoutChoice->addButton(Option2);
    Option4 = new QRadioButton(QStringLiteral("MS Outlook"), this);
    Option3 = new QRadioButton(QStringLiteral("Outlook Express"), this);
    Option4->setChecked(true);
    auto* mailChoice = new QButtonGroup(this);
    mailChoice->addButton(Option4);
    mailChoice->addButton(Option3);
    Command4 = ui::button(QStringLiteral("View(F11)"), this);
    Command5 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command6 = ui::button(QStringLiteral("Export(F7)"), this);
    Command2 = ui::button(QStringLiteral("E-&Mail"), this);
    Command7 = ui::button(QStringLiteral("Grid Report"), this);
    Command8 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command3 = ui::button(QStringLiteral("..."), this);
    Command3->setToolTip(QStringLiteral("Client Help(F3)"));
    Command1 = ui::button(QStringLiteral("..."), this);
    connect(Command4, &QPushButton::clicked, this, &COCONF::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &COCONF::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &COCONF::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &COCONF::Command2_Click);
    connect(Command7, &QPushButton::clicked, this, &COCONF::Command7_Click);
    connect(Command3, &QPushButton::clicked, this, &COCONF::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &COCONF::Command1_Click);
    connect(Command8, &QPushButton::clicked, this, &QDialog::reject);
    // `clicked` fires for the user's clicks but not for setChecked, so ticking these boxes from
    // code would leave confTable as it was.
    connect(Check9, &QCheckBox::clicked, this, &COCONF::Check9_Click);
    connect(Check10, &QCheckBox::clicked, this, &COCONF::Check10_Click);
    onLostFocus(Text4, [this] { CheckDateBox(Text4); });
    // The end date takes over the start date every time its box gets the focus, so a longer range
    // is entered by typing the end date after arriving there.
    onGotFocus(Text6, [this] { Text6->setText(Text4->text()); });
    onLostFocus(Text6, [this] { CheckDateBox(Text6); });
    onLostFocus(Combo3, [this] { CheckDateCombo(Combo3); });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    for (QLineEdit* upper : {Text1, Text2, Text4, Text5})
        UpperCaseBox(upper);
    for (QWidget* field : std::initializer_list<QWidget*>{Text4, Text5})
        EnterMovesOn(field);
    // F2 shows the scrip look-up beside the window, for reference only.
    for (QWidget* field : std::initializer_list<QWidget*>{Text4, Text5, Command8})
        new QShortcut(
            Qt::Key_F2, field, this,
            [this] {
                // The shortcut has widget scope, so F2 works only while one of these three
                // controls itself has the focus.
                if (registry_)
                    registry_->show(QStringLiteral("frmscriphelp"), {}, Modality::Modeless);
            },
            Qt::WidgetShortcut);

    // The function keys live on these menu actions; the buttons merely name them in their
    // captions. Exit has no key here because QDialog already rejects on Esc.
    auto* menu = new QMenuBar(this);
    auto* options = menu->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("View"), Qt::Key_F11, this, &COCONF::Command4_Click);
    options->addAction(QStringLiteral("Dos Print"), Qt::Key_F12, this, &COCONF::Command5_Click);
    options->addAction(QStringLiteral("Export"), Qt::Key_F7, this, &COCONF::Command6_Click);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date Range"), ui::inRow({Text4, Text6}));
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Branch"), Combo2);
    fields->addRow(QStringLiteral("Code"), ui::inRow({Text1, Text2, Command3}));
    fields->addRow(QStringLiteral("Contract"), ui::inRow({Text3, Command1}));
    fields->addRow(QStringLiteral("Expiry Date"), Combo3);
    fields->addRow(QStringLiteral("Client Group"), Text5);
    fields->addRow(QStringLiteral("Group"), Combo5);
    fields->addRow(QStringLiteral("UserID"), Text8);
    fields->addRow(QStringLiteral("CTCLID"), Text9);
    auto* ticks = new QGridLayout;
    // Lays the choices out three to a row in the order listed: the fifth, Check6, has index 4 and
    // lands in row 1, column 1, counting from 0.
    int at = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Check9, Check10, Check8, Check7, Check6, Check5, Check4, Check1,
                                                      Check2, Check3, Option1, Option2, Check11, Check14, Check13})
        ticks->addWidget(w, at / 3, at % 3), ++at;
    auto* mailType = new QGroupBox(QStringLiteral("Mail Type"), this);
    auto* mailRow = new QHBoxLayout(mailType);
    mailRow->addWidget(Option4);
    mailRow->addWidget(Option3);
    auto* buttons = ui::inRow({Command4, Command5, Command6, Command2, Command7, Command8});
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->addLayout(ticks);
    layout->addWidget(mailType);
    layout->addLayout(buttons);
}

void COCONF::loadFields() {
    // Combo1 is created without free typing, where setCurrentText can only select an entry already
    // in the list, so the exchanges have to be filled in before the current one is chosen.
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Combo1->addItem(QStringLiteral("All"));
    // The blank first entries let branch and group be left open; they reach the request and the
    // output as empty strings.
    Combo2->addItem(QString());
    Combo5->addItem(QString());
    ui::guard([&] {
        FillBranchCombo(session_, Combo2);
        // Both dates default to today. For a company whose name has the tested prefix they come
        // from the financial year in CUPARA, each on its own: with FINYRFROM filled and FINYRTO
        // null the range runs from the start of the year to today.
        QDate from = QDate::currentDate(), to = from;
        if (session_.vars.companyName.startsWith(QLatin1String("Q.V."))) {
            auto q = session_.db().query(
                QStringLiteral("SELECT FINYRFROM, FINYRTO FROM %1").arg(session_.table(tables::CUPARA)));
            if (q.next()) {
                if (!q.isNull(0))
                    from = q.date(0);
                if (!q.isNull(1))
                    to = q.date(1);
            }
        }
        Text4->setText(from.toString(kDateForm));
        Text6->setText(to.toString(kDateForm));
        auto groups = session_.db().query(QStringLiteral("SELECT DISTINCT GROUPID FROM %1 WHERE GROUPID IS NOT NULL")
                                              .arg(session_.table(tables::ACGROUP)));
        while (groups.next())
            Combo5->addItem(groups.text(0));
    });
}

std::optional<ConfirmationRequest> COCONF::request() {
    // Each date is read only if the one before it was good, so a user with several bad dates gets
    // one message at a time. `expiry` holds a value only when the other two do, which is why the
    // single test below is enough before all three are dereferenced.
    const auto from = boxDate(Text4->text(), false, this);
    const auto to = from ? boxDate(Text6->text(), false, this) : std::nullopt;
    const auto expiry = to ? boxDate(Combo3->currentText(), true, this) : std::nullopt;
    if (!expiry)
        return std::nullopt;
    ConfirmationRequest r;
    r.from = *from;
    r.to = *to;
    r.exchange = Combo1->currentText();
    r.branch = Combo2->currentText().trimmed();
    r.fromCode = Text1->text().trimmed();
    r.toCode = Text2->text().trimmed();
    r.contract = Text3->text().trimmed();
    r.expiry = *expiry;
    // The whole text counts as one group here, commas included. Export_grp replaces this list with
    // the separate names.
    if (const QString group = Text5->text().trimmed(); !group.isEmpty())
        r.clientGroups = {group};
    r.userId = Text8->text().trimmed();
    r.ctclId = Text9->text().trimmed();
    // The table was chosen earlier by the click handlers of Check9 and Check10; the boxes
    // themselves are not read here.
    r.trades = confTable;
    r.outstanding = Check8->isChecked();
    r.merge = Check7->isChecked();
    r.withoutTaxes = Check6->isChecked();
    r.actualQty = Check5->isChecked();
    r.exchangeTrades = Check4->isChecked();
    r.ignoreBfCf = Check1->isChecked();
    r.includeCl = Check3->isChecked();
    return r;
}

// Comes back empty, with the message already shown, when a date is bad.
std::optional<BoundQuery> COCONF::GetConfQry() {
    const auto r = request();
    if (!r)
        return std::nullopt;
    return TradeConfirmationQuery(session_, *r);
}

std::optional<ConfirmationOutput> COCONF::output() {
    const auto r = request();
    if (!r)
        return std::nullopt;
    // The inner braces hold the layout: date-contract order first, then page breaks. showcoconf
    // passes the same two flags in the same order, so a change to that order has to be made in
    // both places.
    return ConfirmationOutput{
        *r, {Option1->isChecked(), Check2->isChecked()}, Combo1->currentText(), Combo5->currentText().trimmed()};
}

std::shared_ptr<report::Report> COCONF::showcoconf(const ConfirmationRequest& request) {
    const bool dateContractWise = Option1->isChecked();
    // The qualified name is needed: inside the class a plain showcoconf finds this method and not
    // the free function that builds the report.
    auto r = contracts::showcoconf(session_, request, {dateContractWise, Check2->isChecked()});
    // The contract-date layout has its own paper width. The date-contract layout uses the other
    // width, except for a company whose name has the tested prefix, where no dot-matrix printer is
    // chosen at all.
    if (!dateContractWise)
        chooseDotMatrixPrinter(*r, kConfirmPaperLength, kConfirmDatePaperWidth);
    else if (!session_.vars.companyName.startsWith(QLatin1String("COR")))
        chooseDotMatrixPrinter(*r, kConfirmPaperLength, kConfirmPaperWidth);
    return r;
}

void COCONF::Command4_Click() {
    const auto r = request();
    if (!r)
        return;
    ui::guard([&] {
        // The viewer is modeless and outlives this method, so it is created on the heap with this
        // window as its parent. Its report source is set before ViewReport is called.
        auto* viewer = new FrmMG13(this);
        viewer->setWindowTitle(QStringLiteral("Trade Confirmation"));
        viewer->CRV->setReportSource(showcoconf(*r));
        viewer->CRV->ViewReport();
        viewer->showModeless();
    });
}

void COCONF::Command5_Click() {
    const auto r = request();
    if (!r)
        return;
    // Uses the same text layout, kConfirmationText, as the plain export below.
    ui::guard([&] { report::dosPrint(*showcoconf(*r), kConfirmationText); });
}

void COCONF::Command6_Click() {
    // The order of the tests settles mixed ticks. "Client Wise File Export" goes first whatever
    // else is ticked, and PDF alone also leads to client files. PDF together with "Group Wise File
    // Export" goes on to the group files, and with none of the three ticked one text file of the
    // whole report is exported.
    if (Check14->isChecked() || (!Check13->isChecked() && Check11->isChecked())) {
        Export();
        return;
    }
    if (Check13->isChecked()) {
        Export_grp();
        return;
    }
    const auto r = request();
    QString written;
    // `r` is tested first, so the request is never dereferenced when a date was bad. An empty
    // `written` means there is no file to report, and the success message is then left out.
    if (r && ui::guard([&] {
            written = report::exportText(*showcoconf(*r), kConfirmationText, windowTitle(), r->to, this);
        }) &&
        !written.isEmpty())
        ui::messageBox(QString(), QStringLiteral("Trade Confirmation Successfully Exported"));
}

void COCONF::Export() {
    const auto out = output();
    if (!out)
        return;
    // Declared outside the guarded block because the messages below still need the skipped
    // entries.
    ConfirmationFiles files;
    const bool done = ui::guard([&] {
        // The folder is dated by the server's clock, so workstations with differing dates still
        // export to the same day's folder.
        const QString folder = datedExportFolder(session_.applicationFolder, GetServerDate(session_));
        files = exportClientFiles(session_, *out, folder, Check11->isChecked());
    });
    if (!done)
        return;
    ui::messageBox(QString(), QStringLiteral("Trade Confirmation Successfully Exported"));
    if (!files.skipped.isEmpty())
        ui::inform(QStringLiteral("Validate"), QStringLiteral("No file was written for:\n") + listed(files.skipped),
                   this);
}

void COCONF::Export_grp() {
    auto out = output();
    if (!out)
        return;
    // "Client Group" may list several groups, separated by commas.
    out->request.clientGroups.clear();
    for (const QString& group : Text5->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!group.trimmed().isEmpty())
            out->request.clientGroups << group.trimmed();
    ConfirmationFiles files;
    const bool done = ui::guard([&] {
        const QString folder = datedExportFolder(session_.applicationFolder, GetServerDate(session_));
        files = exportGroupFiles(session_, *out, folder);
    });
    // A failed run ends here, before the success message and the list of skipped entries.
    if (!done)
        return;
    ui::inform(QStringLiteral("Message"), QStringLiteral("Trade Confirmation Export Successfully"), this);
    if (!files.skipped.isEmpty())
        ui::inform(QStringLiteral("Validate"), QStringLiteral("No file was written for:\n") + listed(files.skipped),
                   this);
}

void COCONF::Command2_Click() {
    const auto out = output();
    if (!out)
        return;
    ConfirmationMail mailed;
    const bool done = ui::guard([&] {
        // The sender's account is looked up for the session's user before any mail goes out,
        // within the same guard, so a failure in either step suppresses the closing message.
        const mail::SmtpAccount account = mail::companyMailAccount(session_.db(), session_.user);
        mailed = mailConfirmations(session_, *out, account,
                                   Option3->isChecked() ? MailType::OutlookExpress : MailType::Outlook, askedIn(this));
    });
    if (done)
        ui::dialogs().message(confirmationMailMessage(mailed), this);
}

void COCONF::Command7_Click() {
    const auto r = request();
    if (!r)
        return;
    // The grid can live on the stack because it is run modally. Its query and day are set before
    // Command5_Click is called directly, which happens before the window is shown; the day is the
    // end of the range.
    Conf_Grid grid(session_, Combo1->currentText(), this);
    grid.str = TradeConfirmationQuery(session_, *r);
    grid.day = r->to;
    grid.Command5_Click();
    ui::runModal(grid);
}

void COCONF::Command3_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    // An empty code means that no client was taken, and both boxes keep what they hold. A picked
    // client goes into both, narrowing the range to that one code.
    if (lookup.v_client.isEmpty())
        return;
    Text1->setText(lookup.v_client);
    Text2->setText(lookup.v_client);
}

void COCONF::Command1_Click() {
    conthelp lookup(session_, this);
    // The look-up is given the exchange and the start date before it runs; the contract box
    // changes only if something was picked and it is not empty.
    lookup.v_exch = Combo1->currentText();
    lookup.v_expdate = readDateText(Text4->text());
    ui::runModal(lookup);
    if (lookup.picked() && !lookup.v_cont.isEmpty())
        Text3->setText(lookup.v_cont);
}

// request() hands this table on as the source of the trades, so a click takes effect with the next
// action.
void COCONF::Check9_Click() { confTable = Check9->isChecked() ? tables::CUCTRNMAST : tables::CUTRNMAST; }

void COCONF::Check10_Click() { confTable = Check10->isChecked() ? tables::CUTRNMAST_SUMM : tables::CUTRNMAST; }

void COCONF::Text1_LostFocus() {
    const QString code = Text1->text().trimmed().toUpper();
    // An empty code is allowed and means no check, so a user can always leave the box by clearing
    // it.
    if (code.isEmpty())
        return;
    Text1->setText(code);
    // Starts as false, so a look-up that does not finish is treated like an unknown code.
    bool exists = false;
    ui::guard([&] { exists = PartyExists(session_, code); });
    if (exists) {
        // A valid first code is copied into the second box, so a range of several clients needs
        // its last code entered after the first.
        Text2->setText(code);
        return;
    }
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
    // Puts the user back into the box until the code is known or cleared.
    Text1->setFocus();
}

void COCONF::Text2_LostFocus() {
    const QString code = Text2->text().trimmed().toUpper();
    if (code.isEmpty())
        return;
    // The trimmed, upper-case form is written back, so the request reads the same code that is
    // checked here. Unlike the first box, this one leaves its partner alone.
    Text2->setText(code);
    bool exists = false;
    ui::guard([&] { exists = PartyExists(session_, code); });
    if (exists)
        return;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
    Text2->setFocus();
}

}  // namespace velto::contracts
