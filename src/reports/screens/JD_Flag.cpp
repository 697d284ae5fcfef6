/*
 * Runs the FIFO matching for the chosen exchange and range, then shows, exports or mails the
 * reports drawn from it. Only Command1_Click starts the matching; the other handlers build a
 * separate report request from the fields at the moment of the click. Command3_Click passes the
 * chosen report to paint, which fills both grids and keeps a copy in shown_, and Csvfile later
 * writes that copy. Clientwise and Mailfile do not use shown_: they request the reports per
 * client. A click on a summary line hands its contract to JD_DETAIL.
 */
#include "JD_Flag.h"

#include "JD_DETAIL.h"
#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/MailClosing.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "reports/fifo/DeliveryGainRun.h"
#include "reports/fifo/ReportFiles.h"
#include "reports/fifo/ReportMail.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::reports {

namespace {

// Frames the members in one captioned row. Radio buttons join a QButtonGroup of their own and so
// exclude each other, while check boxes are only placed: Check3 and Check4 can both be ticked
// beside Option12 and Option13, which share their frame.
QGroupBox* group(const QString& caption, std::initializer_list<QWidget*> members, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(box);
    auto* exclusive = new QButtonGroup(box);
    for (QWidget* w : members) {
        w->setParent(box);
        row->addWidget(w);
        if (auto* option = qobject_cast<QRadioButton*>(w))
            exclusive->addButton(option);
    }
    return box;
}

}  // namespace

// layOut must come first, because Form_Load writes into the combos, boxes and grids it creates.
JD_Flag::JD_Flag(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("JD_Flag"));
    setWindowTitle(QStringLiteral("Delivery Gain(FIFO Basis)"));
    layOut();
    Form_Load();
}

void JD_Flag::layOut() {
    Combo3 = new QComboBox(this);
    // Editable, so that setCurrentText can put in text that is not in the list; a combo that is
    // not editable ignores such text.
    Combo3->setEditable(true);
    Text1 = dateBox(this);
    Text2 = dateBox(this);
    Text9 = dateBox(this);
    Text7 = dateBox(this);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    for (QLineEdit* client : {Text3, Text4}) {
        UpperCaseBox(client);
        EnterMovesOn(client);
    }
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Text5 = ui::textBox(this);
    Text6 = ui::textBox(this);
    // Disabled because these two boxes are output: the progress callback in Command1_Click fills
    // them.
    for (QLineEdit* progress : {Text5, Text6})
        progress->setEnabled(false);
    Text8 = ui::textBox(this);
    Text8->setVisible(false);
    Option9 = new QRadioButton(QStringLiteral("Future+Option"));
    Option8 = new QRadioButton(QStringLiteral("Future"));
    Option7 = new QRadioButton(QStringLiteral("Option"));
    Option1 = new QRadioButton(QStringLiteral("FIFO-1"));
    Option2 = new QRadioButton(QStringLiteral("FIFO-2"));
    Option11 = new QRadioButton(QStringLiteral("MktRate"));
    Option10 = new QRadioButton(QStringLiteral("TradePrice"));
    // These buttons have no parent yet, so all three can be checked together. Under one common
    // parent Qt's automatic exclusion would treat them as a single set, and checking Option1 would
    // clear Option9. The call to group() later gives each set its own frame.
    for (QRadioButton* chosen : {Option9, Option1, Option11})
        chosen->setChecked(true);
    Check1 = new QCheckBox(QStringLiteral("First BF"), this);
    Check2 = new QCheckBox(QStringLiteral("Summary"), this);
    Check1->setChecked(true);
    Check2->setChecked(true);
    Check3 = new QCheckBox(QStringLiteral("All Client With Taxes"));
    Check4 = new QCheckBox(QStringLiteral("IntraDay Jobbing Report"));
    Option12 = new QRadioButton(QStringLiteral("Export All"));
    Option13 = new QRadioButton(QStringLiteral("Export Clientwise"));
    Option12->setChecked(true);
    Command7 = ui::button(QStringLiteral("Export(CSV)"), this);
    Command8 = ui::button(QStringLiteral("EMail"), this);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Picture2 = ui::button(QStringLiteral("XLS"), this);
    Command3 = ui::button(QStringLiteral("Show(F8)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = new grid::Grid(this);
    grid2 = new grid::Grid(this);

    auto* fields = new QFormLayout;
    fields->addRow(ui::inRow({group(QStringLiteral("FIFO Report"), {Option1, Option2}, this),
                              group(QStringLiteral("Select"), {Option9, Option8, Option7}, this), Check1}));
    fields->addRow(QStringLiteral("Exchange"), Combo3);
    fields->addRow(QStringLiteral("Date From"),
                   ui::inRow({Text1, new QLabel(QStringLiteral("To Date"), this), Text2,
                              new QLabel(QStringLiteral("Expiry Date(>=)"), this), Text9,
                              new QLabel(QStringLiteral("Closing Rate Date"), this), Text7}));
    fields->addRow(QStringLiteral("Client"),
                   ui::inRow({Text3, new QLabel(QStringLiteral("Branch"), this), Combo1, Check2,
                              group(QStringLiteral("Report"), {Check3, Check4, Option12, Option13}, this)}));
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text5, new QLabel(QStringLiteral("Scrip"), this), Text6,
                                                        new QLabel(QStringLiteral("GroupClient"), this), Combo2}));
    fields->addRow(QStringLiteral("Selective Client"),
                   ui::inRow({Text4, group(QStringLiteral("Select"), {Option11, Option10}, this), Command1, Picture2,
                              Command3, Command8, Command7, Command2}));
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addWidget(Grid1, 1);
    page->addWidget(grid2);

    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { ui::guard([this] { Command3_Click(); }); });
    connect(Command7, &QPushButton::clicked, this, [this] { ui::guard([this] { Command7_Click(); }); });
    connect(Command8, &QPushButton::clicked, this, [this] { ui::guard([this] { Command8_Click(); }); });
    connect(Picture2, &QPushButton::clicked, this, [this] { ui::guard([this] { Picture2_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid1, &grid::Grid::cellClicked, this,
            [this](int row, int col) { ui::guard([=, this] { Grid1_Click(row, col); }); });
    // click() goes through the button's own connection, so the key runs the same guarded handler
    // as the mouse and does nothing while the button is disabled.
    new QShortcut(QKeySequence(Qt::Key_F9), this, [this] { Command1->click(); });
    new QShortcut(QKeySequence(Qt::Key_F8), this, [this] { Command3->click(); });
}

// Fills the lists and headings once, at construction. The order matters twice: the closing date
// query reads the exchange just put into Combo3, and the charge headings use the tax names loaded
// before them.
void JD_Flag::Form_Load() {
    FillExchangeCombo(session_, Combo3);
    Combo3->setCurrentText(session_.currentExchange);
    // One column more than there are headings, because column 0 carries none; heading n of the
    // list, counted from 0, stands in column n + 1.
    Grid1->setCols(int(fifo::summaryHeadings().size()) + 1);
    Grid1->setRows(1);
    Grid1->setRowHeight(0, 30);
    for (int col = 1; col <= fifo::summaryHeadings().size(); ++col)
        Grid1->setText(0, col, fifo::summaryHeadings()[col - 1]);
    db::Connection& c = session_.db();
    // MAX over no rows yields NULL, which becomes an invalid date and leaves the closing rate date
    // blank. The table name is put in with arg() since a bound parameter can stand only for a
    // value, as the exchange does.
    const QDate latest =
        c.scalar(
             QStringLiteral("SELECT MAX(WDATE) FROM %1 WHERE EXCHANGE = ?").arg(session_.table(tables::CUDAILYPRICE)),
             {Combo3->currentText()})
            .toDate();
    Text7->setText(latest.isValid() ? latest.toString(QStringLiteral("dd-MM-yyyy")) : QString());
    FillGroupClientCombo(session_, Combo2);
    FillBranchCombo(session_, Combo1);
    // Adding items to an empty combo makes the first one current, so both are blanked here;
    // otherwise the first branch and group would narrow the requests unasked.
    Combo1->setCurrentText(QString());
    Combo2->setCurrentText(QString());
    // The other taxes are named as the NSE parameters name them, whichever exchange is chosen.
    if (const auto names = c.queryRow(QStringLiteral("SELECT COALESCE(TAX1NARR, 'TAX1'), COALESCE(TAX2NARR, 'TAX2'), "
                                                     "COALESCE(TAX3NARR, 'TAX3') FROM %1 WHERE EXCHANGE = 'NSE'")
                                          .arg(session_.table(tables::CUPARA))))
        taxes_ = {names->text(0), names->text(1), names->text(2)};
    // If no NSE row was found, taxes_ still has its initial names and those are used here. The
    // twelve headings must keep the order of ReportGrid::charges, since paint fills the row
    // beneath them by position.
    const QStringList charges{"Brok",      "STAX", "Nsetax", "Stamp", taxes_.tax1, taxes_.tax2,
                              taxes_.tax3, "CGST", "SGST",   "IGST",  "UTT",       "Net Amount"};
    grid2->setCols(int(charges.size()) + 1);
    grid2->setRows(2);
    for (int col = 1; col <= charges.size(); ++col)
        grid2->setText(0, col, charges[col - 1]);
    Text1->setFocus();
}

// Expiry floor, group client, instrument, "First BF" and FIFO method are read here and not in
// showRequest, so a change to them has no effect on the reports until Proceed runs again.
fifo::DeliveryGainRequest JD_Flag::proceedRequest() const {
    fifo::DeliveryGainRequest r;
    r.exchange = Combo3->currentText();
    r.dateFrom = readDateText(Text1->text());
    r.dateTo = readDateText(Text2->text());
    r.expiryFloor = readDateText(Text9->text());
    r.client = Text3->text().trimmed();
    r.branch = Combo1->currentText().trimmed();
    r.groupClient = Combo2->currentText().trimmed();
    // Anything but "Option" or "Future" counts as all instruments, which covers "Future+Option".
    r.instrument = Option7->isChecked()   ? fifo::InstrumentChoice::Options
                   : Option8->isChecked() ? fifo::InstrumentChoice::Futures
                                          : fifo::InstrumentChoice::All;
    r.summary = Check2->isChecked();
    r.firstBf = Check1->isChecked();
    // FIFO-2 matches as SameDayFirst; FIFO-1, checked at the start, gives AcrossDays.
    r.method = Option2->isChecked() ? fifo::FifoMethod::SameDayFirst : fifo::FifoMethod::AcrossDays;
    return r;
}

// Shared by Show, the clientwise export and the mailing, so that they start from the same reading
// of the fields. Clientwise then replaces the selective client in its own copy.
fifo::DeliveryGainReportRequest JD_Flag::showRequest() const {
    fifo::DeliveryGainReportRequest r;
    // True for "TradePrice", false for "MktRate", the choice checked at the start.
    r.tradePrice = !Option11->isChecked();
    r.closingRateDate = readDateText(Text7->text());
    r.exchange = Combo3->currentText();
    r.client = Text3->text().trimmed();
    r.selectiveClient = Text4->text().trimmed();
    r.billFrom = readDateText(Text1->text());
    r.billTo = readDateText(Text2->text());
    r.branch = Combo1->currentText().trimmed();
    r.summary = Check2->isChecked();
    return r;
}

// Runs the matching to its end inside the click and reports its outcome. The message box appears
// for any outcome, but only Done updates Text8 and only Refused sends the focus back to the first
// date.
void JD_Flag::Command1_Click() {
    fifo::DeliveryGainRun run(session_, proceedRequest(), [this](const QString& client, const QString& contract) {
        Text5->setText(client);
        Text6->setText(contract);
        // repaint() draws at once. The update that setText asks for waits for the event loop, so
        // without these calls the progress could stay unseen until the run is over.
        Text5->repaint();
        Text6->repaint();
    });
    fifo::DeliveryGainResult result;
    {
        // The inner block ends the busy pointer before the message box opens.
        ui::BusyPointer busy;
        result = run.proceed();
    }
    // A run that did not finish as Done leaves the date of the earlier one in Text8; a Done run
    // without a previous closing date blanks it.
    if (result.outcome == Outcome::Done)
        Text8->setText(result.previousClosingDate.isValid()
                           ? result.previousClosingDate.toString(QStringLiteral("dd-MM-yyyy"))
                           : QString());
    ui::messageBox(result.message.title, result.message.text, result.message.icon, ui::Buttons::Ok, this);
    if (result.outcome == Outcome::Refused)
        Text1->setFocus();
}

// Puts a report on the screen and remembers it for Csvfile, so the single-file export matches what
// was painted last.
void JD_Flag::paint(const fifo::ReportGrid& report) {
    shown_ = report;
    // Leaves only the heading row, dropping the lines of the report before.
    Grid1->setRows(1);
    QList<QStringList> rows;
    for (const fifo::ReportGridRow& row : report.rows)
        rows << row.cells;
    Grid1->appendRows(rows);
    for (int i = 0; i < int(report.rows.size()); ++i)
        if (report.rows[i].bold)
            Grid1->setBold({i + 1, 1, i + 1, Grid1->cols() - 1}, true);
    // The map's key is the grid column and its value the text; columns it does not name keep the
    // heading they have.
    for (auto heading = report.headings.begin(); heading != report.headings.end(); ++heading)
        Grid1->setText(0, heading.key(), heading.value());
    // value() gives an empty text past the end of the list, so a report with fewer charges blanks
    // the rest of the row instead of leaving figures from the report before.
    for (int col = 1; col < grid2->cols(); ++col)
        grid2->setText(1, col, report.charges.value(col - 1));
}

void JD_Flag::Command3_Click() {
    ui::BusyPointer busy;
    const fifo::DeliveryGainReportRequest r = showRequest();
    // Cleared before the report is fetched and set only after the summary is painted, so if either
    // step throws, Grid1_Click stays off.
    showsSummary_ = false;
    // Both ticked: the detail.
    if (Check3->isChecked())
        paint(fifo::deliveryGainDetail(session_, r));
    else if (Check4->isChecked())
        paint(fifo::intradayJobbing(session_, r));
    else {
        paint(fifo::deliveryGainSummary(session_, r, taxes_));
        showsSummary_ = true;
    }
}

void JD_Flag::Grid1_Click(int row, int col) {
    // The other reports hold other columns where the summary holds these.
    if (!showsSummary_ || col != 1 || row < 1 || Grid1->text(row, 1).isEmpty() || Grid1->number(row, 13) == 0)
        return;
    // Columns 1 to 4 of the summary are handed over as client, symbol, option type and strike
    // price. The lots must be loaded before runModal, since the dialog has no button that loads
    // them.
    JD_DETAIL detail(session_, this);
    detail.Text1->setText(Grid1->text(row, 1));
    detail.Text2->setText(Grid1->text(row, 2));
    detail.Text3->setText(Grid1->text(row, 3));
    detail.Text4->setText(Grid1->text(row, 4));
    detail.Command5_Click();
    ui::runModal(detail);
}

// The folder follows the server's date, not that of the local machine. Both exports and the
// mailing take it from here, so Mailfile is pointed at the folder Clientwise writes to on the same
// day.
QString JD_Flag::todaysFolder() const {
    return fifo::reportFolder(session_.applicationFolder, GetServerDate(session_));
}

// Keeps the precedence of Command3_Click, where Check3 wins over Check4: true for Check4 alone,
// false for both or neither.
bool JD_Flag::intradayFiles() const { return Check4->isChecked() && !Check3->isChecked(); }

// Files per client need a ticked report and "Export Clientwise". In the other cases, the summary
// included, the report on the screen goes out as one file.
void JD_Flag::Command7_Click() {
    if ((Check3->isChecked() || Check4->isChecked()) && !Option12->isChecked())
        Clientwise();
    else
        Csvfile();
}

// Writes the rows painted last without fetching them again, so fields changed since then do not
// alter the contents. writeReport returns the error text, and an empty one means success.
void JD_Flag::Csvfile() {
    const QString error =
        fifo::writeReport(fifo::reportFile(todaysFolder(), intradayFiles(), QStringLiteral("ALL")), shown_);
    if (!error.isEmpty())
        ui::messageBox(QString(), error, ui::Icon::None, ui::Buttons::Ok, this);
    else if (Option12->isChecked())
        ui::messageBox(QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), ui::Icon::Information,
                       ui::Buttons::Ok, this);
}

void JD_Flag::Clientwise() {
    // The "Client" box holds: its client alone, each report his own.
    fifo::DeliveryGainReportRequest r = showRequest();
    // This overrides Text4: with "A01" in Text3 and "B02" there, both client fields of the request
    // become "A01".
    r.selectiveClient = r.client;
    std::vector<fifo::ClientReport> reports;
    {
        ui::BusyPointer busy;
        QSet<QString> listed;
        // The first member of each pair is the client code, gathered into a set for the lookup in
        // erase_if below.
        for (const auto& client : fifo::reportClients(session_, r, fifo::ReportClients::Files))
            listed.insert(client.first);
        // Check3 is tested first here too, so with both boxes ticked the reports are the detail,
        // in line with intradayFiles().
        reports = Check3->isChecked() ? fifo::deliveryGainDetailByClient(session_, r)
                                      : fifo::intradayJobbingByClient(session_, r);
        // Only clients with jobbing rows get a file: the detail lists those
        // with delivery rows alone as well.
        std::erase_if(reports, [&](const fifo::ClientReport& c) { return !listed.contains(c.client); });
    }
    const fifo::ClientFiles files = fifo::writeClientReports(todaysFolder(), intradayFiles(), reports);
    // The last client's report stays on the screen, and through paint it also becomes what Csvfile
    // would write next. With no reports the grids stay as they were.
    if (!reports.empty())
        paint(reports.back().grid);
    // Failures come back as a list instead of stopping the handler, so the warning can give both
    // the number written and the names that failed, one to a line.
    if (files.notWritten.isEmpty())
        ui::messageBox(QStringLiteral("Alert"), QStringLiteral("Export Success"), ui::Icon::Information,
                       ui::Buttons::Ok, this);
    else
        ui::messageBox(QStringLiteral("Alert"),
                       QStringLiteral("Files written: %1. Not written:\n%2")
                           .arg(files.written.size())
                           .arg(files.notWritten.join(u'\n')),
                       ui::Icon::Warning, ui::Buttons::Ok, this);
}

// Mail goes out for the two reports that exist per client; with neither box ticked the button does
// nothing.
void JD_Flag::Command8_Click() {
    if (Check3->isChecked() || Check4->isChecked())
        Mailfile();
}

// Unlike Clientwise, this keeps the "Selective Client" box as typed. The closing text is put
// together from three results: clients mailed now, those not mailed, and those sent before; one
// client not mailed is enough to turn the icon into a warning.
void JD_Flag::Mailfile() {
    fifo::DeliveryGainReportRequest r = showRequest();
    fifo::ReportMails mails;
    {
        ui::BusyPointer busy;
        mails = fifo::mailClientReports(session_, r, intradayFiles(), todaysFolder(),
                                        mail::companyMailAccount(session_.db(), session_.user), askedIn(this));
    }
    // Said only of what went: older versions said so whatever had failed.
    ui::messageBox(QStringLiteral("Message"),
                   mailClosingText(QStringLiteral("Report Emailed to Client Successfully"), QStringLiteral("Report"),
                                   int(mails.sent.size()), mails.notMailed) +
                       sentBeforeLine(int(mails.sentBefore.size())),
                   mails.notMailed.isEmpty() ? ui::Icon::Information : ui::Icon::Warning, ui::Buttons::Ok, this);
}

// Exports Grid1 as it stands, not shown_, and passes "To Date" as the workbook's date. An empty
// result ends the handler without a word.
void JD_Flag::Picture2_Click() {
    if (Grid1
            ->exportWorkbook(QStringLiteral("FIFO_Summary"), readDateText(Text2->text()), this,
                             QStringLiteral("FIFO_Summary"))
            .isEmpty())
        return;
    // Said only once the file is written: a failed write raises its own error.
    ui::messageBox(QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), ui::Icon::Information,
                   ui::Buttons::Ok, this);
}

}  // namespace velto::reports
