/*
 * Trades, closing prices, rates and bills go into the database, DeliveryGainRun turns them into
 * flagged work, and deliveryGainSummary reads that work into a ReportGrid whose cells are compared
 * as text. The run has to come after the last change to the trades and before the grid is asked
 * for. One contract counts 1,000 units a lot, so a price move of 0.0015 on one lot is worth 1.50.
 */
#include "DeliveryGainFixture.h"

namespace velto::test {
namespace {

class DeliveryGainSummaryTest : public DeliveryGainFixture {
protected:
    // The three names are headings for charge columns: they come back in cells 4 to 6 of the
    // charge heading row, between "Stamp" and "CGST".
    ReportGrid summary(const DeliveryGainReportRequest& r) {
        return reports::fifo::deliveryGainSummary(session, r, {"Clearing", "Sebi Fee", "Other"});
    }
};

TEST_F(DeliveryGainSummaryTest, LinesValueJobbingAndStockAndTheTotalsRoundOnce) {
    // C1 sells his day-1 lot for 1.50 more than he paid and keeps 3 lots bought at 101. At the
    // closing price of 102 these show 303,000 against 306,000. His turnover adds the three trades:
    // 100,000 + 100,001.50 + 303,000 = 503,001.50.
    trade("C1", kDay1, 1, 100);
    trade("C1", kDay2, -1, 100.0015);
    trade("C1", kDay3, 3, 101);
    trade("C2", kDay1, 1, 100);
    trade("C2", kDay2, -1, 100.0015);
    trade("C3", kDay1, 1, 80, {}, kYen);
    // This belongs straight after the yen trade, whose turnover it sets: 80 x 1,000 x 1.1 =
    // 88,000.
    amend("REF_PRICE", 1.1);
    closing(kDay3, kFuture, 102);
    closing(kDay3, kYen, 81);
    // The open yen lot takes this rate on both sides: 80 x 1,000 x 1.2 = 96,000 and 81 x 1,000 x
    // 1.2 = 97,200, a result of 1,200.
    insert(tables::RBIREFRATE, {{"TRDATE", kDay3}, {"SYMB", "JPYINR"}, {"REF_RATE", 1.2}});
    insert(tables::CUBILL, {{"CLIENTID", "C1"},
                            {"EXCHANGE", "NSE"},
                            {"BDATE", kDay2},
                            {"BROK", 10},
                            {"STAX", 1},
                            {"CGST", 0.9},
                            {"SGST", 0.9}});
    // A bill dated outside the range: its 500 must not reach the charges, where the brokerage
    // stays 10.00.
    insert(tables::CUBILL, {{"CLIENTID", "C1"}, {"EXCHANGE", "NSE"}, {"BDATE", kBefore}, {"BROK", 500}});
    ASSERT_EQ(DeliveryGainRun(session, range()).proceed().outcome, Outcome::Done);

    const ReportGrid grid = summary(shown());
    ASSERT_EQ(grid.rows.size(), 22u);
    EXPECT_EQ(grid.rows[0].cells,
              (QStringList{"C1", kFuture, "FX", "0", "1.00", "100000.00", "100001.50", "1.50", "3.00", "303000.00",
                           "306000.00", "2", "3000.00", "503001.50", "0.00", "3001.50", "0.00"}));
    EXPECT_EQ(grid.rows[1].cells,
              (QStringList{"C2", kFuture, "FX", "0", "1.00", "100000.00", "100001.50", "1.50", "0.00", "0.00", "0.00",
                           "2", "0.00", "200001.50", "0.00", "1.50", "0.00"}));
    // A cross-currency trade in rupees at its own rate; the open lot at the closing day's.
    EXPECT_EQ(grid.rows[2].cells,
              (QStringList{"C3", kYen, "FX", "0", "0.00", "0.00", "0.00", "0.00", "1.00", "96000.00", "97200.00", "0",
                           "1200.00", "88000.00", "0.00", "1200.00", "0.00"}));
    for (size_t i = 3; i < 18; ++i)
        EXPECT_TRUE(grid.rows[i].cells.isEmpty()) << i;
    const auto& totals = grid.rows[18];
    EXPECT_TRUE(totals.bold);
    // Two lines of 1.5 total 3, not the 4 of rounding at every line.
    EXPECT_EQ(totals.cells, (QStringList{"", "", "", "", "2.00", "200000.00", "200003.00", "3", "4", "399000.00",
                                         "403200.00", "3", "4200", "791003.00", "0.00", "4203.00", "0.00"}));
    EXPECT_TRUE(grid.rows[19].cells.isEmpty());
    EXPECT_TRUE(grid.rows[20].bold && grid.rows[20].plainText);
    EXPECT_EQ(grid.rows[20].cells, (QStringList{"Brok", "STAX", "Nsetax", "Stamp", "Clearing", "Sebi Fee", "Other",
                                                "CGST", "SGST", "IGST", "UTT", "Net Amount"}));
    // The last cell is the total result less the charges: 4,203.00 - (10 + 1 + 0.90 + 0.90) =
    // 4,190.20.
    const QStringList charges{"10.00", "1.00", "0.00", "0.00", "0.00", "0.00",
                              "0.00",  "0.90", "0.90", "0.00", "0.00", "4190.20"};
    EXPECT_EQ(grid.charges, charges);
    EXPECT_EQ(grid.rows[21].cells, charges);
    EXPECT_EQ(grid.headings.value(12), "Realized P/L ");

    DeliveryGainReportRequest other = shown();
    other.tradePrice = false;  // "MktRate": the net price
    // The two client fields disagree on purpose: the line that comes back has a buy value, which
    // C3's has not, so selectiveClient wins over client.
    other.selectiveClient = QStringLiteral("C1");
    other.client = QStringLiteral("C3");
    const ReportGrid market = summary(other);
    // A net price 0.01 above the trade price adds 10 to a lot of 1,000 units.
    EXPECT_EQ(market.rows[0].cells.value(5), "100010.00");
    EXPECT_TRUE(market.rows[1].cells.isEmpty());
    EXPECT_TRUE(market.charges.isEmpty());
    EXPECT_TRUE(market.rows[21].cells.isEmpty());
}

TEST_F(DeliveryGainSummaryTest, TheTotalsRowStandsBelowAnEmptyRow) {
    // totalsRow counts from 1, hence the "- 1" at each index below. Lines are padded with empty
    // rows to 18, and at least one empty row follows the last line: 17 lines still put the totals
    // in row 19, 18 lines push them to row 20.
    struct Case {
        int lines;
        size_t totalsRow;
    } cases[] = {{0, 19}, {17, 19}, {18, 20}};
    for (int i = 0; i < 18; ++i)
        client(QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // Without this the trades of the case before would be counted again in the open quantity.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
        for (int i = 0; i < c.lines; ++i) {
            // The byte array needs a name here, because constData() points into it and must stay
            // valid through the call to trade.
            const QByteArray code = QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
            trade(code.constData(), kDay1, 1, 100);
        }
        ASSERT_EQ(DeliveryGainRun(session, range()).proceed().outcome, Outcome::Done);
        const ReportGrid grid = summary(shown());
        ASSERT_EQ(grid.rows.size(), c.totalsRow + 3);
        EXPECT_TRUE(grid.rows[c.totalsRow - 1].bold);
        EXPECT_TRUE(grid.rows[c.totalsRow - 2].cells.isEmpty());
        // Each client holds one unsold lot, so the total open quantity equals the number of lines,
        // and reads "0" when there are none.
        EXPECT_EQ(grid.rows[c.totalsRow - 1].cells.value(8), QString::number(c.lines));
        EXPECT_EQ(grid.headings.value(12), "Realized P/L ");
    }
}

// A strike of five digits and more shows whole.
TEST_F(DeliveryGainSummaryTest, AStrikeShowsEveryDigit) {
    // Six significant digits, the default of QString::number, would turn 1500000 into "1.5e+06"
    // and lose the last digit of 54321.25.
    const struct {
        const char* client;
        double strike;
        const char* shown;
    } cases[] = {{"C1", 54321.25, "54321.25"}, {"C2", 1500000, "1500000"}, {"C3", 82.5, "82.5"}};
    for (const auto& c : cases) {
        trade(c.client, kDay1, 1, 100);
        // Buy and sale both get the strike, so that they are one contract and each client has a
        // single line, found at his own index.
        amend("STRIKEPRICE", c.strike);
        trade(c.client, kDay2, -1, 101);
        amend("STRIKEPRICE", c.strike);
    }
    ASSERT_EQ(DeliveryGainRun(session, range()).proceed().outcome, Outcome::Done);
    const ReportGrid grid = summary(shown());
    for (size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_LT(i, grid.rows.size());
        EXPECT_EQ(grid.rows[i].cells.value(0), QString::fromLatin1(cases[i].client)) << i;
        EXPECT_EQ(grid.rows[i].cells.value(3), QString::fromLatin1(cases[i].shown)) << i;
    }
}

}  // namespace
}  // namespace velto::test
