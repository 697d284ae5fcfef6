/*
 * Checks the trade confirmation from its query through the printed layouts to the COCONF window.
 * Most tests take the request that week() gives for NSE, change a field or two, run
 * TradeConfirmationQuery and compare serial numbers or formatted rows with lists worked out from
 * the fixture's trades. The layouts are checked as exported text, where form feeds mark the page
 * breaks. The window test checks that the boxes build the right request and that the viewer opens
 * on it.
 */
#include "BillLedger.h"
#include "ConfirmationFixture.h"
#include "common/screens/FrmMG13.h"
#include "contracts/TradeConfirmationReport.h"
#include "contracts/screens/COCONF.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace velto::contracts {
namespace {

class TradeConfirmationTest : public ConfirmationFixture {
protected:
    // The serial numbers of the confirmation's trades, in order.
    QStringList serials(const ConfirmationRequest& r) {
        // Runs the real query and keeps repeated serials, so a join that doubles a trade shows up
        // as a doubled entry.
        auto q = TradeConfirmationQuery(session, r).open(db());
        QStringList out;
        while (q.next())
            out << q.text("TRN_SLNO");
        // Makes the result independent of the query's row order. The sort is by text, so a serial
        // 10 would come before 2 in an expected list.
        out.sort();
        return out;
    }
};

// Trades 1 to 3 are the plain ones on NSE. Each further serial stands for one rule: 6 for the
// member's own code, 7 for a contract at its expiry, 8 for closing out and 9 for brought forward.
TEST_F(TradeConfirmationTest, ItsFiltersChooseTheTrades) {
    struct Case {
        const char* name;
        std::function<void(ConfirmationRequest&)> set;
        QStringList expected;
    } const cases[] = {
        {"one exchange", [](ConfirmationRequest&) {}, {"1", "2", "3"}},
        {"every exchange, the member's own code left out",
         [](ConfirmationRequest& r) { r.exchange = "All"; },
         {"1", "2", "3", "7"}},
        {"the member's own trades",
         [](ConfirmationRequest& r) {
             r.exchange = "All";
             r.exchangeTrades = true;
         },
         {"1", "2", "3", "6", "7"}},
        {"closing-out rows",
         [](ConfirmationRequest& r) {
             r.exchange = "All";
             r.includeCl = true;
         },
         {"1", "2", "3", "7", "8"}},
        {"brought forward kept", [](ConfirmationRequest& r) { r.ignoreBfCf = false; }, {"1", "2", "3", "9"}},
        {"expiry day only",
         [](ConfirmationRequest& r) {
             r.exchange = "All";
             r.expiry = kExpiry;
         },
         {"7"}},
        {"client range", [](ConfirmationRequest& r) { r.fromCode = r.toCode = "C2"; }, {"3"}},
        {"a from-code without a to-code", [](ConfirmationRequest& r) { r.fromCode = "C1"; }, {}},
        {"client group", [](ConfirmationRequest& r) { r.clientGroups = {"G1"}; }, {"1", "2"}},
        {"contract", [](ConfirmationRequest& r) { r.contract = "FUTCUREURUSD26MAR2024"; }, {"3"}},
        {"outstanding", [](ConfirmationRequest& r) { r.outstanding = true; }, {"1", "2", "3"}},
        {"the summary table, empty here", [](ConfirmationRequest& r) { r.trades = tables::CUTRNMAST_SUMM; }, {}},
    };
    for (const Case& c : cases) {
        // A fresh request for each case, so one filter never carries over into the next.
        ConfirmationRequest r = week();
        c.set(r);
        EXPECT_EQ(serials(r), c.expected) << c.name;
    }
    // An exchange whose parameters name no clearing code of the member's own
    // confirms its trades: NSE has none.
    EXPECT_TRUE(
        value(QStringLiteral("SELECT COMCMID FROM %1 WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA))).isNull());
    // Marks trade 1 as billed. The outstanding case above returned all three trades while none was
    // marked, so its absence now is due to this flag alone.
    db().execute(QStringLiteral("UPDATE %1 SET POSTINGFLAG = 'Y' WHERE TRN_SLNO = 1").arg(table(tables::CUTRNMAST)));
    ConfirmationRequest billed = week();
    billed.outstanding = true;
    EXPECT_EQ(serials(billed), QStringList({"2", "3"}));
}

// Older data holds some clients' settings twice: each trade is confirmed once.
TEST_F(TradeConfirmationTest, TwinSettingsRowsConfirmEachTradeOnce) {
    for (const char* client : {"C1", "C2"})
        twinSettingsRow(QString::fromLatin1(client), QStringLiteral("NSE"));
    // A join to the raw settings rows would give each of the three serials twice, and serials()
    // would keep the repeats.
    EXPECT_EQ(serials(week()), (QStringList{"1", "2", "3"}));
}

TEST_F(TradeConfirmationTest, RowsCarryTheClientsTaxesValuesInRupeesAndMergeAtOneRate) {
    // The two NSE lines add up for C1: 10 + 5 = 15 in STAX and 1.5 + 0.5 = 2 in NSETAX, repeated
    // on each of his rows. The MCX line must not count in an NSE confirmation.
    postBillLine(session, "C1", "NSE", "DLYMTM0001", kFrom, 10, 1.5);
    postBillLine(session, "C1", "NSE", "DLYEXP0001", kExpiry, 5, 0.5);
    postBillLine(session, "C1", "MCX", "DLYMTM0002", kFrom, 7, 0);
    auto q = TradeConfirmationQuery(session, week()).open(db());
    // Stops the test on a wrong count, since the loop below indexes the expected column names up
    // to 35.
    ASSERT_EQ(q.columnCount(), 36);
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(q.columnName(i).toUpper(), confirmationColumns()[i]);
    // For C2 the rate 1.0875 x 83.1 = 90.37125 is rounded to 90.3713 first and then gives 90371.3
    // for 1000 units; rounding only at the end would start from 90371.25.
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                    .arg(q.text("CLNT"), q.text("RW"))
                    .arg(q.number("TRN_QTY"))
                    .arg(q.number("PVALUE"))
                    .arg(q.number("SVALUE"))
                    .arg(q.number("STAX"))
                    .arg(q.number("NSETAX"));
    rows.sort();
    // C2's EURUSD at ROUND(1.0875 x 83.1, 4) rupees; his brokerage is not charged.
    EXPECT_EQ(rows, QStringList({"C1 1 5 415010 0 15 2", "C1 2 -3 0 248994 15 2", "C2 3 1 90371.3 0 0 0"}));

    // Merging nets the quantity of C1, 5 - 3 = 2, but keeps the purchase and sale values side by
    // side. His tax stays 15: it belongs to the client and is not added up over the merged rows.
    ConfirmationRequest merged = week();
    merged.merge = true;
    auto m = TradeConfirmationQuery(session, merged).open(db());
    QStringList mergedRows;
    while (m.next())
        mergedRows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(m.text("CLNT"), m.text("RW"))
                          .arg(m.number("TRN_QTY"))
                          .arg(m.number("PVALUE"))
                          .arg(m.number("SVALUE"))
                          .arg(m.number("STAX"));
    mergedRows.sort();
    EXPECT_EQ(mergedRows, QStringList({"C1 1 2 415010 248994 15", "C2 1 1 90371.3 0 0"}));
}

TEST_F(TradeConfirmationTest, TheLayoutsPrintTheRangeAndBreakPagesPerClientWhenAsked) {
    const report::TextExport text{.linesPerPage = 60, .charactersPerInch = 15};
    // Takes all exchanges because the trades on NSE belong to C1 and C2 only, and the page count
    // below needs a third client.
    const QString byDate = showcoconf(session, week("All"), {true, false})->text(text);
    EXPECT_TRUE(byDate.contains(QStringLiteral("From 20-03-2024 To 26-03-2024"))) << byDate.toStdString();
    EXPECT_FALSE(byDate.contains(QLatin1Char('\f')));
    // The breaks stand between pages and none follows the last, so three clients give two.
    EXPECT_EQ(showcoconf(session, week("All"), {true, true})->text(text).count(QLatin1Char('\f')), 2)
        << "a page for each of three clients";
    const QString byContract = showcoconf(session, week("All"), {false, true})->text(text);
    EXPECT_TRUE(byContract.contains(QStringLiteral("Contract Total"))) << byContract.toStdString();
    EXPECT_FALSE(byContract.contains(QStringLiteral("From 20-03-2024")));
}

TEST_F(TradeConfirmationTest, TheTableClickedLastIsRead) {
    // Trade 21 is put in CUCTRNMAST alone, so finding it through the window's request proves which
    // table was read.
    trade(21, "C1", "NSE", kFrom, "12:00:00", "FUTCURUSDINR26MAR2024", 1000, 83, 1, "11", 0, nullptr,
          tables::CUCTRNMAST);
    session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
    session.currentExchange = QStringLiteral("MCX");
    COCONF w(session);
    EXPECT_EQ(w.Combo1->currentText(), "MCX");
    EXPECT_EQ(w.Combo1->itemText(w.Combo1->count() - 1), "All");
    // The window opens on the current exchange, MCX, while trade 21 is on NSE, so the exchange has
    // to be changed before the request is read.
    w.Combo1->setCurrentText(QStringLiteral("NSE"));
    w.Text4->setText(QStringLiteral("20-03-2024"));
    w.Text6->setText(QStringLiteral("26-03-2024"));
    w.Check10->click();
    EXPECT_EQ(w.request()->trades.text(), "CUTRNMAST_SUMM");
    w.Check9->click();
    EXPECT_EQ(w.request()->trades.text(), "CUCTRNMAST");
    EXPECT_TRUE(w.Check10->isChecked()) << "the summary box keeps its tick";
    EXPECT_EQ(serials(*w.request()), QStringList{"21"});
    // Unticking Check9 goes back to CUTRNMAST and not to the summary table, even though Check10 is
    // still ticked: the last click decides, not the set of ticks.
    w.Check9->click();
    EXPECT_EQ(w.request()->trades.text(), "CUTRNMAST");

    // View shows the confirmation beside the window.
    w.Command4_Click();
    // The viewer is found as a child of the window, and the click has returned while it is still
    // open, so it does not block the window.
    FrmMG13* viewer = w.findChild<FrmMG13*>();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Trade Confirmation");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    viewer->close();
}

}  // namespace
}  // namespace velto::contracts
