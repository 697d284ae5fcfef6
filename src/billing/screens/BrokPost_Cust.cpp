/*
 * Drives the custodial posting run for one exchange and trade date, and lists the resulting
 * charges for a period in a grid. The two halves share the exchange box but otherwise use separate
 * inputs: request() reads the upper boxes for post(), and viewRequest() reads the period and
 * client for Command8_Click. Command1_Click and joVUNT both go through post(), which keeps the
 * outcome in lastResult. The grid is rebuilt on each "Show", either as a summary with a total or
 * as plain detail rows, and the export writes whatever the grid then holds.
 */
#include "BrokPost_Cust.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/WorkingDays.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::billing {

namespace {
// The firms whose contract notes carry the GST bill the run copies.
const QStringList kGstBillFirms = {QStringLiteral("JOVUNT"), QStringLiteral("WOZAL"), QStringLiteral("COR"),
                                   QStringLiteral("KUVO")};
}  // namespace

BrokPost_Cust::BrokPost_Cust(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("BrokPost_Cust"));
    setWindowTitle(QStringLiteral("Custodian Brokerage Posting(F&O)"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Check1 = new QCheckBox(QStringLiteral("Cancel Posting Only"), this);
    Check2 = new QCheckBox(QStringLiteral("System"), this);
    Check3 = new QCheckBox(QStringLiteral("GOXI"), this);
    Check4 = new QCheckBox(QStringLiteral("VUDRA"), this);
    Check5 = new QCheckBox(QStringLiteral("JOVUNT"), this);
    Check6 = new QCheckBox(QStringLiteral("JOVUNT-NEW"), this);
    Check7 = new QCheckBox(QStringLiteral("Details"), this);
    Label8 = new QLabel(this);
    Text4 = ui::textBox(this, 10);
    Text4->setReadOnly(true);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Parameter = ui::button(QStringLiteral("Parameter"), this);
    ContractNote = ui::button(QStringLiteral("Custodian Contract Note"), this);
    Text3 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    Text6 = ui::textBox(this, 10);
    UpperCaseBox(Text6);
    Grid3 = new grid::Grid(this);
    Command8 = ui::button(QStringLiteral("Show"), this);
    Picture2 = ui::button(QStringLiteral("Export to Excel"), this);
    // Each handler captures its box by value, since the loop variable is gone by the time the
    // focus changes.
    for (QLineEdit* box : {Text1, Text2, Text3, Text5})
        onGotFocus(box, [box] { SelectAllText(box); });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text3, [this] { Text3_LostFocus(); });
    for (QLineEdit* box : {Text2, Text5})
        onLostFocus(box, [box] { CheckDateBox(box); });
    connect(Command8, &QPushButton::clicked, this, &BrokPost_Cust::Command8_Click);
    connect(Picture2, &QPushButton::clicked, this, &BrokPost_Cust::Picture2_Click);
    connect(Command1, &QPushButton::clicked, this, &BrokPost_Cust::Command1_Click);
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, &BrokPost_Cust::Command1_Click);
    // Wires a button to a window known by name. Availability is settled once, here: without a
    // registry, or with a name it does not have, the button stays disabled. A disabled button
    // sends no clicks, so the handler can use registry_ without testing it for null.
    const auto opener = [this](QPushButton* button, const QString& name) {
        button->setEnabled(registry_ && registry_->hasWindow(name));
        connect(button, &QPushButton::clicked, this,
                [this, name] { ui::guard([&] { registry_->show(name, {}, Modality::Modeless); }); });
    };
    opener(Parameter, QStringLiteral("CLNTMST_CUST"));
    opener(ContractNote, QStringLiteral("Contfo_Cust"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Text1);
    fields->addRow(QStringLiteral("Posting Date"), Text2);
    auto* boxes = new QGridLayout;
    const QList<QCheckBox*> checks{Check1, Check2, Check3, Check4, Check5, Check6, Check7};
    // Four boxes to a row: index 3 goes to row 0, column 3, and index 4 starts row 1 at column 0.
    for (int i = 0; i < checks.size(); ++i)
        boxes->addWidget(checks[i], i / 4, i % 4);
    auto* status = new QFormLayout;
    status->addRow(QStringLiteral("Status"), Text4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label8, 1);
    buttons->addWidget(Parameter);
    buttons->addWidget(ContractNote);
    buttons->addWidget(Command1);
    auto* period = new QHBoxLayout;
    // The first entry names std::pair so that the compiler can deduce the element type for the two
    // entries written as bare braces.
    for (auto [caption, box] : {std::pair{"From", Text3}, {"To", Text5}, {"Client", Text6}}) {
        period->addWidget(new QLabel(QString::fromLatin1(caption), this));
        period->addWidget(box);
    }
    period->addWidget(Command8);
    period->addWidget(Picture2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(boxes);
    layout->addLayout(status);
    layout->addLayout(buttons);
    layout->addLayout(period);
    layout->addWidget(Grid3, 1);
    ui::guard([this] { Form_Load(); });
}

void BrokPost_Cust::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    // A case-sensitive match on the start of the company name. It only ever ticks the box; with no
    // match the box keeps its unticked default, and the user can change it either way before a
    // run.
    for (const QString& firm : kGstBillFirms)
        if (session_.vars.companyName.startsWith(firm))
            Check5->setChecked(true);
}

// Takes a snapshot of the boxes, so later edits do not touch a run already started. The user and
// the batch flag come from the session, not from the screen.
CustodialRequest BrokPost_Cust::request() const {
    CustodialRequest r;
    r.exchange = Combo1->currentText();
    r.tradeDate = readDateText(Text1->text());
    r.postingDate = readDateText(Text2->text());
    r.cancelOnly = Check1->isChecked();
    r.slabMode = Check2->isChecked();
    r.goxi = Check3->isChecked();
    r.noPosting = Check4->isChecked();
    r.gstBills = Check5->isChecked();
    r.secondMethod = Check6->isChecked();
    r.userId = session_.vars.loginUserId;
    r.batchMode = session_.vars.batchMode;
    return r;
}

void BrokPost_Cust::post(CustodialRequest r) {
    ui::guard([&] {
        ui::BusyPointer busy;
        // Assigned only once run() has returned, so an exception on the way leaves the previous
        // result in place.
        lastResult = CustodialPostingRun(session_, std::move(r)).run();
        busy.release();
        Label8->clear();
        // An empty text means that the run has nothing to tell, and no dialog opens. Callers can
        // still read lastResult.
        if (!lastResult.message.text.isEmpty())
            ui::dialogs().message(lastResult.message, this);
    });
}

void BrokPost_Cust::Command1_Click() { post(request()); }

void BrokPost_Cust::Text1_LostFocus() {
    CheckDateBox(Text1);
    const QDate trade = readDateText(Text1->text());
    // Without a valid trade date the posting date stays as it is. With one, it is replaced each
    // time the box is left, even if the user had typed another, and it depends on the exchange
    // chosen at that moment.
    if (trade.isValid())
        ui::guard([&] {
            Text2->setText(
                NextWorkingDay(session_, trade, Combo1->currentText(), 1).toString(QStringLiteral("dd-MM-yyyy")));
        });
}

void BrokPost_Cust::Text3_LostFocus() {
    CheckDateBox(Text3);
    Text5->setText(Text3->text());
}

ChargeViewRequest BrokPost_Cust::viewRequest() const {
    // Filled by position, so the order must match the fields of ChargeViewRequest: first day, last
    // day, exchange, client.
    return {readDateText(Text3->text()), readDateText(Text5->text()), Combo1->currentText(), Text6->text().trimmed()};
}

// Lays out the summary's four heading rows: company, address, date and column captions. Cutting
// the grid to four rows first drops the data rows of an earlier listing, so this has to run before
// new rows are added.
void BrokPost_Cust::GridHeader() {
    Grid3->setRows(4);
    Grid3->setCols(19);
    Grid3->setFixedRows(4);
    Grid3->setText(0, 1, session_.vars.companyName);
    QStringList address;
    for (const QString& line :
         {session_.vars.compAdd1, session_.vars.compAdd2, session_.vars.compAdd3, session_.vars.compAdd4})
        address << line;
    Grid3->setText(1, 1, address.join(QLatin1Char(',')));
    Grid3->setText(2, 1, QStringLiteral("Trade Date ") + Text2->text());
    // Captions start at grid column 1, as column 0 is a narrow margin: caption 0 lands in column
    // 1.
    for (int col = 1; col <= kChargeSummaryCaptions.size(); ++col)
        Grid3->setText(3, col, kChargeSummaryCaptions[col - 1]);
    Grid3->setColWidth(0, 10);
    // Columns 1 to 15 get a width of 120 and columns 16 to 18 get 150.
    for (int col = 1; col < 19; ++col)
        Grid3->setColWidth(col, col <= 15 ? 120 : 150);
}

void BrokPost_Cust::Command8_Click() {
    ui::guard([&] {
        ui::BusyPointer busy;
        if (Check7->isChecked()) {
            const QList<QStringList> rows = chargeDetail(session_, viewRequest());
            // An earlier summary leaves four fixed rows. They are cleared before the grid shrinks
            // to one row, so that there are never more fixed rows than rows.
            Grid3->setFixedRows(0);
            Grid3->setRows(1);
            // One more than the captions, for the margin column 0.
            Grid3->setCols(int(kChargeDetailColumns.size()) + 1);
            Grid3->setFixedRows(1);
            for (int col = 0; col < kChargeDetailColumns.size(); ++col)
                Grid3->setText(0, col + 1, kChargeDetailColumns[col]);
            Grid3->appendRows(rows);
            // Detail rows carry no total, and summary_ keeps the rows of the last summary.
            return;
        }
        GridHeader();
        // Kept in a member because ShowGridTotal adds up these rows rather than reading the grid's
        // cells back.
        summary_ = chargeSummary(session_, viewRequest());
        for (const QStringList& row : summary_)
            Grid3->addItem(row.join(QLatin1Char('\t')), false);
        for (int col = 5; col < 19; ++col)
            Grid3->setColFormat(col, QStringLiteral("0.00"));
        // Sets the total apart from the data. With three summary rows the grid goes from 4 + 3 = 7
        // rows to 9 here.
        Grid3->setRows(Grid3->rows() + 2);
        ShowGridTotal();
    });
}

void BrokPost_Cust::ShowGridTotal() {
    Grid3->setRows(Grid3->rows() + 1);
    Grid3->addItem(chargeSummaryTotal(summary_).join(QLatin1Char('\t')));
}

void BrokPost_Cust::Picture2_Click() {
    ui::guard([&] {
        // Asked for, under the report's name and the last day listed: it
        // used to replace the last listing's file without a word.
        const QString path = report::chooseExportFile(QStringLiteral("Com_Cust_Charges_Report"),
                                                      readDateText(Text5->text()), QStringLiteral(".csv"), this);
        // An empty path means that no file was chosen, so nothing is written.
        if (path.isEmpty())
            return;
        Grid3->exportCsv(path);
        ui::dialogs().message(
            {QStringLiteral("Message"), QStringLiteral("File Export to ") + path, ui::Icon::Information}, this);
    });
}

// Forces the second method whatever Check6 says, without changing the box. All other choices are
// still read from the screen.
void BrokPost_Cust::joVUNT() {
    CustodialRequest r = request();
    r.secondMethod = true;
    post(std::move(r));
}

}  // namespace velto::billing
