/*
 * Checks which trades the check list selects, how its grid totals and exports them, and what its
 * two report layouts print. The selection tests build a TradeCheckRequest, give it to
 * tradeCheckRows with one of the three sets, and compare the rows in order. The window tests fill
 * the fields of dlytrd, click its buttons and read the grid, the viewer, the exported files and
 * the text sent to the print command. The fixture's trades are numbered from 5001, and a file name
 * is queued in dialogs before the click that asks for it.
 */
#include "DataCase.h"
#include "Modal.h"
#include "PrintPipe.h"
#include "RegistersFixture.h"
#include "TestFiles.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"
#include "trades/registers/TradeCheckList.h"
#include "trades/screens/dlytrd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velto;
using trades::TradeCheckRequest;
using trades::TradeCheckSet;

namespace {

class TradeCheckListTest : public test::RegistersFixture {
protected:
    TradeCheckListTest() { session.vars.companyName = QStringLiteral("Velto Test Brokers Ltd"); }

    // The plainest request: NSE on the one day kDay, 26-Mar-2012, with the other fields at their
    // defaults. A test changes just what it is about.
    static TradeCheckRequest day() {
        TradeCheckRequest r;
        r.exchange = QStringLiteral("NSE");
        r.from = r.to = kDay;
        return r;
    }

    // "tradeno clientcode" of each row of the set, and the note number after
    // it in the contract-note set.
    static QStringList listed(const report::RowSource& rows) {
        // Columns are found by name because the sets differ in their fields. indexOf gives -1 for
        // an absent one, which is how a set without contno is told from the contract-note set.
        const int client = int(rows.fields().indexOf(QStringLiteral("clientcode")));
        const int trade = int(rows.fields().indexOf(QStringLiteral("tradeno")));
        const int note = int(rows.fields().indexOf(QStringLiteral("contno")));
        QStringList out;
        rows.open([&](const QVariantList& row) {
            // Taking 5000 off keeps the expected lists short: trade 5001 of CL001 reads "1 CL001".
            // An empty client field leaves the line ending in its space.
            QString line = QString::number(row[trade].toLongLong() - 5000) + QLatin1Char(' ') + row[client].toString();
            if (note >= 0)
                line += QLatin1Char(' ') + row[note].toString();
            out << line;
        });
        return out;
    }

    QTemporaryDir site;
};

// One entry of the selection table: the request of day(), altered by change, must yield rows in
// exactly this order from the given set. An empty change leaves the request as it is.
struct SelectionCase {
    const char* name;
    std::function<void(TradeCheckRequest&)> change;
    TradeCheckSet set;
    QStringList rows;
    const char* setUp = nullptr;  // a statement run first, on the parameter row
};

class TradeCheckSelectionTest : public TradeCheckListTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(TradeCheckSelectionTest, ChoosesTheTradesTheFieldsAskFor) {
    const SelectionCase& c = GetParam();
    // Has to run before the rows are read; %1 in it becomes the name of the parameter table.
    if (c.setUp)
        db().execute(QString::fromLatin1(c.setUp).arg(table(tables::CUPARA)));
    TradeCheckRequest r = day();
    if (c.change)
        c.change(r);
    EXPECT_EQ(listed(trades::tradeCheckRows(session, r, c.set)), c.rows);
}

constexpr auto Grid = TradeCheckSet::Grid;
constexpr auto Notes = TradeCheckSet::ContractNotes;

INSTANTIATE_TEST_SUITE_P(
    Cases, TradeCheckSelectionTest,
    ::testing::Values(
        // Exercises and assignments stay; BF, CF and CL, the own id, a client
        // without settings or master, another exchange and day do not.
        SelectionCase{
            "TheDaysTradesInDateAndClientOrder", {}, Grid, {"1 CL001", "2 CL001", "10 CL001", "3 CL002", "11 CL003"}},
        SelectionCase{"ShortCodesLastWhereAClientHasNone",
                      [](auto& r) { r.shortCodes = true; },
                      Grid,
                      {"1 S001", "2 S001", "10 S001", "3 ", "11 "}},
        SelectionCase{"ByDateAndTradeNumber",
                      [](auto& r) { r.order = trades::TradeCheckOrder::DateTradeNo; },
                      Grid,
                      {"1 CL001", "2 CL001", "3 CL002", "10 CL001", "11 CL003"}},
        SelectionCase{"ByClientThenDate",
                      [](auto& r) {
                          // Two days are needed to show this order: trade 13 is of the next day,
                          // yet stands before trade 11 of kDay because CL002 sorts before CL003.
                          r.order = trades::TradeCheckOrder::ClientDate;
                          r.to = r.to.addDays(1);
                      },
                      Grid,
                      {"1 CL001", "2 CL001", "10 CL001", "3 CL002", "13 CL002", "11 CL003"}},
        SelectionCase{"TheOwnIdWhenAsked",
                      [](auto& r) { r.ownTrades = true; },
                      Grid,
                      {"6 BROKER", "1 CL001", "2 CL001", "10 CL001", "3 CL002", "11 CL003"}},
        SelectionCase{"NoOwnIdInTheParametersLeavesNothingOut",
                      {},
                      Grid,
                      {"6 BROKER", "1 CL001", "2 CL001", "10 CL001", "3 CL002", "11 CL003"},
                      "UPDATE %1 SET COMCMID = NULL WHERE EXCHANGE = 'NSE'"},
        SelectionCase{"TheTradesOwnClientCode",
                      [](auto& r) { r.client = QStringLiteral("CL001"); },
                      Grid,
                      {"1 CL001", "2 CL001", "10 CL001"}},
        SelectionCase{"AShortCodeFindsNoTrade",
                      [](auto& r) {
                          // The client is compared with the trade's own code even when short codes
                          // are shown, so S001 matches nothing although CL001's trades are listed
                          // under it.
                          r.client = QStringLiteral("S001");
                          r.shortCodes = true;
                      },
                      Grid,
                      {}},
        SelectionCase{"TheDealer", [](auto& r) { r.userId = QStringLiteral("888"); }, Grid, {"10 CL001"}},
        SelectionCase{
            "APositiveMinimumLeavesEverySaleOut", [](auto& r) { r.minimumValue = 0.01; }, Grid, {"1 CL001", "3 CL002"}},
        SelectionCase{"AFirstDateAfterTheLast", [](auto& r) { r.from = r.from.addDays(1); }, Grid, {}},
        SelectionCase{"AnotherExchange", [](auto& r) { r.exchange = QStringLiteral("BSE"); }, Grid, {"12 CL001"}},
        // Only trades with a note of their client, day and exchange, each
        // once with its own exchange's number; short codes whatever the choice.
        SelectionCase{"ContractNotesOfTheDay", {}, Notes, {"3 CL002 N-2", "1 S001 N-1", "2 S001 N-1", "10 S001 N-1"}},
        SelectionCase{"ContractNotesOfAnotherExchange",
                      [](auto& r) { r.exchange = QStringLiteral("BSE"); },
                      Notes,
                      {"12 B001 B-1"}}),
    [](const ::testing::TestParamInfo<SelectionCase>& c) { return std::string(c.param.name); });

// How the three sets of one selection differ.
TEST_F(TradeCheckListTest, TheSetsDifferOnlyWhereTheirReportsNeed) {
    // What each set yields for the same request with short codes asked. The brokerage field has
    // another name in the contract-note set, so the lookups below go through c.brokerage and not a
    // fixed name.
    const struct {
        TradeCheckSet set;
        QString sale;       // the sale's client field, short codes asked
        bool textOrderNo;   // the order number as text (every digit)
        bool optionFields;  // option type and strike
        QString brokerage;  // its field's name
        QVariant saleBrokerage;
        bool notes;  // only trades with a contract note
    } cases[] = {{Grid, "S001", true, true, "Brok", 0, false},
                 {TradeCheckSet::Plain, "S001", false, false, "Brok", 0, false},
                 {Notes, "S001", true, true, "trn_Brok", 0, true}};
    TradeCheckRequest r = day();
    r.shortCodes = true;
    for (const auto& c : cases) {
        const report::ReportData data = trades::tradeCheckRows(session, r, c.set).collect();
        const auto field = [&](const char* name) { return int(data.fields.indexOf(QLatin1String(name))); };
        ASSERT_GE(field("orderno"), 0);
        EXPECT_EQ(data.fields.contains(QStringLiteral("optiontype")), c.optionFields);
        EXPECT_EQ(data.fields.contains(QStringLiteral("strikeprice")), c.optionFields);
        EXPECT_EQ(data.fields.contains(QStringLiteral("contno")), c.notes);
        ASSERT_GE(field(c.brokerage.toLatin1().constData()), 0);
        // The day has five trades, 1, 2, 3, 10 and 11. Trade 11 has no contract note, which leaves
        // four in that set.
        EXPECT_EQ(data.rows.size(), c.notes ? 4u : 5u);
        const auto trade = [&](qint64 no) {
            for (const QVariantList& row : data.rows)
                if (row[field("tradeno")].toLongLong() == 5000 + no)
                    return row;
            ADD_FAILURE() << "no trade " << no;
            // A row of null values as wide as the others keeps the lookups below in range once the
            // failure is recorded.
            return QVariantList(data.fields.size());
        };
        // Trade 2 is the sale of 5 at 80.50. Its value carries the sign of the quantity: -5 * 80.5
        // = -402.5.
        const QVariantList sale = trade(2);
        EXPECT_EQ(sale[field("clientcode")].toString(), c.sale);
        EXPECT_EQ(sale[field("buysell")].toString(), QStringLiteral("Sell"));
        EXPECT_DOUBLE_EQ(sale[field("Value")].toDouble(), -402.5);
        EXPECT_DOUBLE_EQ(sale[field(c.brokerage.toLatin1().constData())].toDouble(), c.saleBrokerage.toDouble());
        // Compares the type of the value, since toString would make a number and a text look
        // alike.
        EXPECT_EQ(sale[field("orderno")].typeId() == QMetaType::QString, c.textOrderNo);
        EXPECT_EQ(trade(3)[field("clientcode")].toString(), c.notes ? QStringLiteral("CL002") : QString())
            << "a client without a short code";
    }
}

// Totals add the figures as the grid shows them; the grid shows each trade
// by the column table, and an empty selection totals naught.
TEST_F(TradeCheckListTest, TheGridShowsItsTradesAndTheirTotals) {
    session.exchanges = {QStringLiteral("BSE"), QStringLiteral("NSE")};
    session.currentExchange = QStringLiteral("NSE");
    trades::dlytrd w(session);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("ACTUAL"));
    EXPECT_FALSE(w.Grid2->isVisibleTo(&w));
    w.DTP1->setDate(kDay);
    // Setting the date in code moves no focus, so the handler is called by hand; it copies the
    // first date to the last.
    w.DTP1_LostFocus();
    EXPECT_EQ(w.DTP2->date(), kDay);
    w.Text1->setText(QStringLiteral("CL001"));
    // CL001 has three trades on the day. Dealer 777 leaves trades 1 and 2, as trade 10 is dealer
    // 888's.
    w.Text2->setText(QStringLiteral("777"));
    w.Command6->click();
    EXPECT_TRUE(w.Grid2->isVisibleTo(&w));
    EXPECT_FALSE(w.CRViewer1->isVisibleTo(&w));
    grid::Grid& g = *w.Grid2;
    // Three title rows and the column headings are rows 0 to 3, the trades stand in 4 and 5, three
    // more rows follow, and the total is row 9.
    ASSERT_EQ(g.rows(), 4 + 2 + 3 + 1);
    EXPECT_EQ(g.text(0, 1), QStringLiteral("Velto Test Brokers Ltd"));
    EXPECT_EQ(g.text(1, 1), QStringLiteral("Date From - 26-Mar-2012 To 26-Mar-2012"));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("Exchange :-NSE"));
    EXPECT_EQ(g.text(3, 16), QStringLiteral("Qty."));
    QStringList bought, sold;
    for (int c = 1; c <= 22; ++c) {
        bought << g.displayText(4, c);
        sold << g.displayText(5, c);
    }
    EXPECT_EQ(
        bought,
        (QStringList{
            "NSE",      "CL001",  "Party CL001", "CL001",      "5001", "10:15:01", "26-03-2012", "1100000000000001",
            "10:15:00", "USDINR", "28-03-2012",  "XX",         "0",    "1",        "Buy",        "5",
            "80.1234",  "400.62", "80.1334",     "ABCDE1234F", "1.50", "777"}));
    // The lists count from 0 and the grid's columns from 1, so index 14 is column 15, the side;
    // seven cells lead to the brokerage in column 21.
    EXPECT_EQ(sold.mid(14, 7), (QStringList{"Sell", "-5", "80.5000", "-402.50", "80.4900", "ABCDE1234F", "0.00"}));
    EXPECT_EQ(g.text(9, 1), QStringLiteral("TOTAL : -"));
    // Quantity 5 - 5 = 0, value 400.62 - 402.50 = -1.88, brokerage 1.50 + 0.00 = 1.50.
    EXPECT_EQ(g.displayText(9, 16), QStringLiteral("0"));
    EXPECT_EQ(g.displayText(9, 18), QStringLiteral("-1.88"));
    EXPECT_EQ(g.displayText(9, 21), QStringLiteral("1.50"));

    w.DTP1->setDate(kDay.addDays(5));
    w.DTP1_LostFocus();
    w.Command6->click();
    // No trade is found on 31-Mar-2012. The second listing replaces the first, and the total moves
    // up to row 4 + 3 = 7.
    ASSERT_EQ(g.rows(), 4 + 3 + 1);
    EXPECT_EQ((QStringList{g.displayText(7, 16), g.displayText(7, 18), g.displayText(7, 21)}),
              (QStringList{"0", "0.00", "0.00"}));
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();

    // The spreadsheet, read back by a spreadsheet reader.
    session.applicationFolder = site.path();
    const QString xls = site.filePath(QStringLiteral("Trade_Log_Register.xlsx"));
    dialogs.files.push_back(xls);
    w.Picture1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Export to ") + xls);
    const QJsonArray rows = test::spreadsheetRows(xls);
    // The sheet has the eight rows of the grid. Its cells count from 0, so "Qty." is at 15 here
    // and in column 16 there.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[1].toArray()[0].toString(), QStringLiteral("Date From - 31-Mar-2012 To 31-Mar-2012"));
    EXPECT_EQ(rows[3].toArray()[15].toString(), QStringLiteral("Qty."));
    EXPECT_EQ(rows[7].toArray()[0].toString(), QStringLiteral("TOTAL : -"));
}

TEST_F(TradeCheckListTest, AValueThatIsNoNumberIsRefusedBeforeAnyQuery) {
    trades::dlytrd w(session);
    w.Text3->setText(QStringLiteral("12abc"));
    w.Command6->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Value"));
    // Even an empty selection fills eight rows, so a single row shows that the grid was not
    // filled.
    EXPECT_EQ(w.Grid2->rows(), 1);
}

// Both layouts on a day with a sale, a BF, a CL and a client without a short code.
TEST_F(TradeCheckListTest, TheReportsPrintAsExpected) {
    TradeCheckRequest r = day();
    r.shortCodes = true;
    r.to = r.to.addDays(1);
    const test::DataCase plain(QStringLiteral("trades/registers/TrdChk"));
    // The last argument of tradeCheckReport picks the layout: false for the plain one, true for
    // the contract notes. The text is compared with the stored expected.txt of that layout.
    plain.expectText(QStringLiteral("expected.txt"),
                     trades::tradeCheckReport(session, r, false)->text(trades::kTradeCheckText));
    const test::DataCase notes(QStringLiteral("trades/registers/TrdChk_new"));
    notes.expectText(QStringLiteral("expected.txt"),
                     trades::tradeCheckReport(session, r, true)->text(trades::kTradeCheckText));
}

// View shows either layout in the window's own viewer; Export and Dos Print
// take the plain report of the fields as they stand, whatever the last View
// showed: after a View of the contract notes of another day they used to
// fail, or print an earlier View's trades.
TEST_F(TradeCheckListTest, ViewExportAndDosPrintTakeTheFieldsAsTheyStand) {
    const test::PrintPipe print(site.path());
    // Printing goes to the command of PrintPipe, whose printed() gives back what was sent.
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    trades::dlytrd w(session);
    w.Combo1->addItem(QStringLiteral("NSE"));
    w.Combo1->setCurrentText(QStringLiteral("NSE"));
    w.DTP1->setDate(kDay.addDays(1));
    w.DTP2->setDate(kDay.addDays(1));
    // Check2 picks the contract-note layout for View. The day after kDay is viewed first, so that
    // the later outputs have an earlier View they could wrongly repeat.
    w.Check2->setChecked(true);
    w.Command1->click();
    EXPECT_TRUE(w.CRViewer1->isVisibleTo(&w));
    EXPECT_FALSE(w.Grid2->isVisibleTo(&w));
    EXPECT_EQ(w.CRViewer1->pageCount(), 1);
    w.Check2->setChecked(false);
    w.Command1->click();
    EXPECT_EQ(w.CRViewer1->pageCount(), 1);

    // The last View becomes the contract notes of kDay. Export has to differ from it: the plain
    // layout lists CL003's trade, which has no contract note.
    w.DTP1->setDate(kDay);
    w.DTP2->setDate(kDay);
    w.Check2->setChecked(true);
    w.Command1->click();
    dialogs.files.push_back(site.filePath(QStringLiteral("check list.txt")));
    w.Command3->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Report Exported Successfully"));
    const QString exported = QString::fromUtf8(test::read(site.filePath(QStringLiteral("check list.txt"))));
    EXPECT_TRUE(exported.contains(QStringLiteral("26-Mar-2012"))) << exported.toStdString();
    EXPECT_FALSE(exported.contains(QStringLiteral("N-1"))) << "the plain layout, not the contract notes'";
    EXPECT_TRUE(exported.contains(QStringLiteral("CL003"))) << exported.toStdString();

    // No View follows this change, so a print limited to CL002 shows that Dos Print reads the
    // fields and not the viewer's report.
    w.Text1->setText(QStringLiteral("CL002"));
    const std::size_t before = dialogs.messages.size();
    w.Command2->click();
    const QString printed = print.printed();
    EXPECT_EQ(dialogs.messages.size(), before) << "Dos Print shows no message";
    EXPECT_TRUE(printed.contains(QStringLiteral("CL002"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("CL003"))) << printed.toStdString();
    // Takes the site away again, since its folder goes with this test. The checks above are EXPECT
    // and not ASSERT, so this line is reached even when one of them fails.
    report::setSite({});
}

}  // namespace
