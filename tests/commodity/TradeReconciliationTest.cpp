/*
 * Tests the check that looks for trades whose values do not cancel, going from dates to symbols to
 * trade numbers to single trades. The upper three levels add up quantity times price and leave out
 * groups that come to zero, while the last lists the trades as they are. The same expected lines
 * are compared first with the results of the functions and then with the grids of the four nested
 * windows, so both must agree.
 */
#include "CommodityFixture.h"
#include "Modal.h"
#include "commodity/screens/TrdRecon.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

namespace velto::test {
namespace {

using namespace commodity;

// Two days of MCX trades: on the first, gold of April with a trade that
// cancels and one that does not, gold of May whose value cancels only when
// rounded (3 x 0.1 against 1 x 0.3), and silver that cancels whole; on the
// second, only trades that cancel.
class TradeReconciliationTest : public CommodityFixture {
protected:
    // Trade 1 gives 200 - 200 = 0, and trade 2 leaves 3 x 100.1 = 300.3, the one value that
    // survives. In floating point 3 x 0.1 - 0.3 is a tiny remainder, not zero, so a plain
    // comparison with zero would show trade 3. Trades 4 and 5 cancel only when added together as
    // SILVER. Trade 7 would add 900 if the exchange were ignored.
    TradeReconciliationTest() {
        const QDate april(2012, 4, 5), may(2012, 5, 5);
        trade(1, kDay, "GOLD", april, 2, 100);
        trade(1, kDay, "GOLD", april, -2, 100);
        trade(2, kDay, "GOLD", april, 3, 100.1);
        trade(3, kDay, "GOLD", may, 3, 0.1);
        trade(3, kDay, "GOLD", may, -1, 0.3);
        trade(4, kDay, "SILVER", may, 5, 60000);
        trade(5, kDay, "SILVER", may, -5, 60000);
        trade(6, kDay.addDays(1), "GOLD", april, 1, 100);
        trade(6, kDay.addDays(1), "GOLD", april, -1, 100);
        trade(7, kDay, "GOLD", april, 9, 100, "NCDEX");
    }
    void trade(qint64 tradeNo, const QDate& date, const char* symbol, const QDate& expiry, double qty, double price,
               const char* exchange = "MCX") {
        // The serial is counted separately because the two sides of a trade share one trade
        // number.
        insert(tables::COTRNMAST, {{"TRN_SLNO", ++serial_},
                                   {"TRADENO", tradeNo},
                                   {"TRADE_DATE", date},
                                   {"EXCHANGE", QString::fromLatin1(exchange)},
                                   {"SYMBOL", QString::fromLatin1(symbol)},
                                   {"EXPIRYDATE", expiry},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", price}});
    }
    // Puts the headings first, as row 0 of a grid does, so that both overloads give the same shape
    // and can be compared with the same constants.
    static QStringList lines(const ReconLevel& level) {
        QStringList out{level.headings.join(QLatin1Char('|'))};
        for (const QStringList& row : level.rows)
            out << row.join(QLatin1Char('|'));
        return out;
    }
    // The grid's text from the first column after the drill column.
    static QStringList lines(const grid::Grid& grid) {
        QStringList out;
        for (int row = 0; row < grid.rows(); ++row) {
            QStringList cells;
            for (int col = 2; col < grid.cols(); ++col)
                cells << grid.text(row, col);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Initialised before the constructor body runs, although it is declared below it, so the
    // trades booked there are numbered from 1.
    qint64 serial_ = 0;
};

const QStringList kDates{"Date|Value", "26-mar-2012|300.3"};
const QStringList kSymbols{"Date|Symbol|Exp. Date|Value", "26-mar-2012|GOLD|05-04-2012|300.3"};
const QStringList kNumbers{"Date|Trade No|Exp Date|Value", "26-mar-2012|2|05-04-2012|300.3"};
// Both expiries of GOLD are here, with trades 1 and 3 that the levels above leave out. SILVER is
// missing because the level is asked for one symbol.
const QStringList kTrades{"Date|Trade No|Qty|Mkt. Rate|Exp.Date", "26-mar-2012|1|2|100|05-04-2012",
                          "26-mar-2012|1|-2|100|05-04-2012",      "26-mar-2012|2|3|100.1|05-04-2012",
                          "26-mar-2012|3|3|0.1|05-05-2012",       "26-mar-2012|3|-1|0.3|05-05-2012"};

TEST_F(TradeReconciliationTest, EachLevelLeavesOutWhatCancels) {
    const QString mcx = QStringLiteral("MCX");
    const struct {
        const char* name;
        // Filled while the array is built, so the five queries have run before the first
        // comparison. The range that starts on the second day holds only trade 6, whose sides
        // cancel, and leaves just the headings.
        ReconLevel level;
        QStringList expected;
    } cases[] = {
        {"dates", reconDates(session, mcx, kDay, kDay.addDays(5)), kDates},
        {"a range of trades that cancel", reconDates(session, mcx, kDay.addDays(1), kDay.addDays(5)), {"Date|Value"}},
        {"symbols", reconSymbols(session, mcx, kDay), kSymbols},
        {"trade numbers", reconTradeNumbers(session, mcx, kDay, QStringLiteral("GOLD")), kNumbers},
        {"trades, those that cancel too", reconTrades(session, mcx, kDay, QStringLiteral("GOLD")), kTrades},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lines(c.level), c.expected);
    }
}

TEST_F(TradeReconciliationTest, DrillsDownFourLevelsByTheirFirstColumn) {
    // Set before the window is created, which takes its first choice of exchange from the session.
    session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NCDEX")};
    session.currentExchange = QStringLiteral("MCX");
    TrdRecon w(session);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("MCX"));
    w.DTP1->setDate(kDay);
    w.DTP2->setDate(kDay.addDays(5));
    w.Command1->click();
    EXPECT_EQ(lines(*w.Grid1), kDates);
    w.Grid1_Click(1, 2);  // a click beside the drill column opens nothing

    // Set in the innermost handler. Without it the test would pass even if no window opened,
    // because the checks inside the handlers would never run.
    bool reached = false;
    // Each handler is registered before the click that opens its window, so they are nested from
    // the outside in. The checks run while the windows are open.
    auto onDate = onModal<TrdRecon1>([&](TrdRecon1& date) {
        EXPECT_EQ(date.Label2->text(), QStringLiteral("MCX"));
        EXPECT_EQ(date.Label4->text(), QStringLiteral("26-Mar-2012"));
        EXPECT_EQ(lines(*date.Grid1), kSymbols);
        auto onSymbol = onModal<TrdRecon2>([&](TrdRecon2& symbol) {
            EXPECT_EQ(symbol.Label5->text(), QStringLiteral("GOLD"));
            EXPECT_EQ(lines(*symbol.Grid1), kNumbers);
            auto onTrades = onModal<TrdRecon3>([&](TrdRecon3& trades) {
                EXPECT_EQ(trades.windowTitle(), QStringLiteral("Trade Checking (Symbol Detail)"));
                // Although the way here led through the row of trade 2, the last window lists the
                // day's trades of the symbol, including those that cancel.
                EXPECT_EQ(lines(*trades.Grid1), kTrades);
                reached = true;
            });
            symbol.Grid1->cellClicked(1, 1);
        });
        date.Grid1->cellClicked(1, 1);
    });
    // Row 1 is the first below the headings and column 1 is the drill column. This click sets off
    // the whole chain and returns when the windows have closed.
    w.Grid1->cellClicked(1, 1);
    EXPECT_TRUE(reached);
}

}  // namespace
}  // namespace velto::test
