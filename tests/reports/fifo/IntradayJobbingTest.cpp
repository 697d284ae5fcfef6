/*
 * A constructor stores trades for four clients and runs DeliveryGainRun once; the tests then read
 * the jobbing lines by day from intradayJobbing and compare values, charges and totals. Each
 * client takes a block of lines, an empty row, a bold total and another empty row, and the grid is
 * filled up to 18 rows. A test that adds trades has to run the work again, while a changed tax
 * rate shows up in the next report without that.
 */
#include "DeliveryGainFixture.h"

namespace velto::test {
namespace {

const char* kOption = "OPTCUR USDINR 26JUN2024";

class IntradayJobbingTest : public DeliveryGainFixture {
protected:
    IntradayJobbingTest() {
        client("CM1");
        // The member's code is set here, which is why CM1 appears in no line although his trades
        // cancel out. The 18 % is charged on the transaction charges alone.
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = 'CM1', STAXPER = 18, NEWSTAXDATE = NULL WHERE "
                                    "EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARA)));
        trade("C1", kDay1, 100, 100, "10:00:00");
        trade("C1", kDay1, -100, 100, "11:00:00");
        trade("C1", kDay2, 1, 100, "10:00:00");
        trade("C1", kDay2, -1, 101, "11:00:00");
        // The option is sold first and bought back at the same price. Each amend changes the trade
        // just stored, so both sides carry the same type and strike and form one contract.
        for (qint64 qty : {-100, 100}) {
            trade("C3", kDay1, qty, 100, {}, kOption);
            amend("INSTRUMENT_TYPE", "OPTCUR");
            amend("OPTIONTYPE", "CE");
            amend("STRIKEPRICE", 83);
        }
        trade("CM1", kDay1, 1, 100);  // the member's own account
        trade("CM1", kDay1, -1, 100);
        trade("C2", kDay1, 5, 100);  // delivery only
        DeliveryGainRequest r = range();
        r.summary = false;
        // EXPECT and not ASSERT, since the latter returns from the function, which a constructor
        // does not allow.
        EXPECT_EQ(DeliveryGainRun(session, r).proceed().outcome, Outcome::Done);
    }
    ReportGrid jobbing(const std::function<void(DeliveryGainReportRequest&)>& select = {}) {
        DeliveryGainReportRequest r = shown();
        r.client.clear();
        // An empty std::function throws when called, so the default of no selection has to be
        // tested for.
        if (select)
            select(r);
        return reports::fifo::intradayJobbing(session, r);
    }
};

TEST_F(IntradayJobbingTest, EachDaysJobbingCarriesItsChargesPerCrore) {
    const ReportGrid grid = jobbing();
    ASSERT_EQ(grid.rows.size(), 18u);
    // 10,000,000 sold of a future: STT 1,000; both sides 20,000,000: transaction
    // charges 380 with 18 % tax 68.40, SEBI 40, stamp 400.
    EXPECT_EQ(grid.rows[0].cells,
              (QStringList{"03-06-2024", "B1", "C1-C1", "F", "USDINR", "26-06-2024", "0", "FX", "100", "10000000.00",
                           "100", "10000000.00", "0.00", "20000000.00", "10000000.00", "1888.40", "-1888.40"}));
    // The charges per crore scaled down: STT 10.10 on 101,000 sold, and on the 201,000 of both
    // sides 3.82 with tax 0.69, SEBI 0.40 and stamp 4.02, together 19.03. The result is 1,000 -
    // 19.03 = 980.97.
    EXPECT_EQ(grid.rows[1].cells.mid(8), (QStringList{"1", "100000.00", "1", "101000.00", "1000.00", "201000.00",
                                                      "101000.00", "19.03", "980.97"}));
    EXPECT_TRUE(grid.rows[2].cells.isEmpty());
    EXPECT_TRUE(grid.rows[3].bold);
    // The total adds both days: 1,888.40 + 19.03 = 1,907.43 of charges against a gain of 1,000.
    EXPECT_EQ(grid.rows[3].cells, (QStringList{"Total :", "", "", "", "", "", "", "", "101", "10100000", "101",
                                               "10101000", "1000", "20201000", "10101000", "1907.43", "-907.43"}));
    EXPECT_TRUE(grid.rows[4].cells.isEmpty());
    // An option's sale pays STT at 1,700 a crore.
    EXPECT_EQ(grid.rows[5].cells,
              (QStringList{"03-06-2024", "", "C3-C3", "O", "USDINR", "26-06-2024", "83", "CE", "100", "10000000.00",
                           "100", "10000000.00", "0.00", "20000000.00", "10000000.00", "2588.40", "-2588.40"}));
    // The other client's block starts afresh after the empty row, so his total holds his line
    // alone. Totals drop the trailing zero that the lines keep.
    EXPECT_EQ(grid.rows[7].cells.value(16), "-2588.4");
    for (size_t i = 8; i < 18; ++i)
        EXPECT_TRUE(grid.rows[i].cells.isEmpty()) << i;
    EXPECT_EQ(grid.headings.value(17), "Net Jobb. P/L");
}

TEST_F(IntradayJobbingTest, TheSelectionAndTheTaxRateOfTheFromDate) {
    struct Case {
        const char* name;
        std::function<void(DeliveryGainReportRequest&)> select;
        QString firstClient, firstCharges;
        // The total stands two rows below the last line: C3's one line puts it at 2, C1's two days
        // at 3. C3 shows no branch and so drops out when B1 is chosen.
        size_t totalRow;
    } cases[] = {
        {"one client", [](DeliveryGainReportRequest& r) { r.client = "C3"; }, "C3-C3", "2588.40", 2},
        {"one branch", [](DeliveryGainReportRequest& r) { r.branch = "B1"; }, "C1-C1", "1888.40", 3},
        {"at net prices",
         [](DeliveryGainReportRequest& r) {
             // Net prices of 100.01 raise both sides by one part in 10,000, and the charges with
             // them: 2,588.40 x 1.0001 = 2,588.66.
             r.tradePrice = false;
             r.client = "C3";
         },
         "C3-C3", "2588.66", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportGrid grid = jobbing(c.select);
        EXPECT_EQ(grid.rows[0].cells.value(2), c.firstClient);
        EXPECT_EQ(grid.rows[0].cells.value(15), c.firstCharges);
        EXPECT_EQ(grid.rows[c.totalRow].cells.value(0), "Total :");
        EXPECT_TRUE(grid.rows[c.totalRow + 1].cells.isEmpty());
        EXPECT_TRUE(grid.rows[c.totalRow + 2].cells.isEmpty()) << "no other client";
    }
    // A company of the GST period may leave the rate empty: it reads as 0,
    // in the report and in its clientwise export.
    for (const QVariant& rate : {QVariant(0), QVariant()}) {
        db().execute(QStringLiteral("UPDATE %1 SET STAXPER = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                     {rate});
        // Without tax the 68.40 falls away from 1,888.40.
        EXPECT_EQ(jobbing().rows[0].cells.value(15), "1820.00") << rate.isNull();
        DeliveryGainReportRequest all = shown();
        all.client.clear();
        EXPECT_FALSE(reports::fifo::intradayJobbingByClient(session, all).empty()) << rate.isNull();
    }
}

TEST_F(IntradayJobbingTest, ACrossCurrencyPairIsValuedInRupees) {
    // 80 x 1,000 x 1.1 gives 88,000 a side. No reference rate is stored for the day, so the value
    // rests on the trade's own REF_PRICE.
    for (qint64 qty : {1, -1}) {
        trade("C2", kDay2, qty, 80, {}, kYen);
        amend("REF_PRICE", 1.1);
    }
    // The constructor's run came before these trades, so the work has to be built again for them
    // to appear.
    ASSERT_EQ(DeliveryGainRun(session, range()).proceed().outcome, Outcome::Done);
    const ReportGrid grid = jobbing([](DeliveryGainReportRequest& r) { r.client = "C2"; });
    // Cells 8 to 14 are the quantities and values; the charges after them are left out of the
    // comparison.
    EXPECT_EQ(grid.rows[0].cells.mid(8, 7),
              (QStringList{"1", "88000.00", "1", "88000.00", "0.00", "176000.00", "88000.00"}));
}

}  // namespace
}  // namespace velto::test
