#include "DeliveryGainFixture.h"

namespace velto::test {
namespace {

class DeliveryGainDetailTest : public DeliveryGainFixture {
protected:
    DeliveryGainDetailTest() {
        closing(kBefore, kFuture, 83.5);
        closing(kDay3, kFuture, 102);
        closing(kDay3, kYen, 81);
        insert(tables::RBIREFRATE, {{"TRDATE", kDay3}, {"SYMB", "JPYINR"}, {"REF_RATE", 1.2}});
        trade("C1", QDate(2024, 5, 20), 2, 80);
        trade("C1", kDay2, -3, 90);
        trade("C1", kDay3, 2, 95);
        trade("C3", kDay1, 1, 80, {}, kYen);
        amend("REF_PRICE", 1.1);
        insert(tables::CUBILL, {{"CLIENTID", "C1"},
                                {"EXCHANGE", "NSE"},
                                {"BDATE", kDay2},
                                {"BROK", 10},
                                {"STAX", 1},
                                {"CGST", 0.9},
                                {"SGST", 0.9},
                                {"NSETAX", 2},
                                {"STAMP", 3}});
    }
    void proceed(bool firstBf, const QDate& from = kDay1) {
        DeliveryGainRequest r = range();
        r.firstBf = firstBf;
        r.dateFrom = from;
        ASSERT_EQ(DeliveryGainRun(session, r).proceed().outcome, Outcome::Done);
    }
    static QStringList cells(const ReportGrid& g, size_t row) { return g.rows.at(row).cells; }
};

TEST_F(DeliveryGainDetailTest, EachClientsBlockCarriesItsTotalsAndItsBillsWithTheirGst) {
    proceed(true);
    const ReportGrid grid = reports::fifo::deliveryGainDetail(session, shown());
    ASSERT_EQ(grid.rows.size(), 18u);
    const QString yen = QString::fromLatin1(kYen), usd = QString::fromLatin1(kFuture);
    EXPECT_EQ(cells(grid, 0), (QStringList{"B1", "C1-C1", usd, "FX", "0", "2", "3", "262000", "270000", "8000", "1",
                                           "95000", "102000", "8000", "7000"}));
    EXPECT_TRUE(cells(grid, 1).isEmpty());
    EXPECT_EQ(cells(grid, 2), (QStringList{"", "", "", "", "", "2", "3", "262000", "270000", "8000", "1", "95000",
                                           "102000", "8000", "7000", "2.8", "7997.2"}));
    EXPECT_TRUE(grid.rows[2].bold);
    // Brokerage 10, service tax with its GST 2.8, turnover charge 2, stamp 3.
    EXPECT_EQ(cells(grid, 3), (QStringList{"Brok :", "10", "Stax :", "2.8", "Nsetax :", "2", "", "", "Stamp :", "3",
                                           "Tax1 :", "0", "TAx2 :", "0", "Net Amount :", "14982.2", ""}));
    EXPECT_TRUE(cells(grid, 4).isEmpty());
    // A cross-currency lot in rupees, as the summary values it; no bills, no charges row.
    EXPECT_EQ(cells(grid, 5),
              (QStringList{"", "C3-C3", yen, "FX", "0", "0", "0", "0", "0", "0", "1", "96000", "97200", "0", "1200"}));
    EXPECT_EQ(cells(grid, 7),
              (QStringList{"", "", "", "", "", "0", "0", "0", "0", "0", "1", "96000", "97200", "0", "1200", "", ""}));
    EXPECT_TRUE(cells(grid, 8).isEmpty());
    EXPECT_EQ(cells(grid, 9), (QStringList{"Total Brok :", "10", "Stax :", "2.8", "Nsetax :", "2", "", "", "Stamp :",
                                           "3", "Tax1 :", "0", "TAx2 :", "0", "Net Amount :", "14982.2", ""}));
    EXPECT_EQ(grid.headings.value(6), "BF qty");

    DeliveryGainReportRequest market = shown();
    market.tradePrice = false;  // the net price holds the brokerage: none deducted
    market.selectiveClient = QStringLiteral("C1");
    const ReportGrid one = reports::fifo::deliveryGainDetail(session, market);
    EXPECT_EQ(cells(one, 3).mid(0, 2), (QStringList{"Brok :", "0"}));
    // One client: the grand total repeats his charges.
    EXPECT_EQ(cells(one, 6).value(0), "Total Brok :");
    EXPECT_EQ(cells(one, 6).mid(1), cells(one, 3).mid(1));
}

TEST_F(DeliveryGainDetailTest, OnlyTheWorksOwnOpeningRowsCountAsBroughtIn) {
    proceed(true);
    trade("C2", kBefore, 4, 83);  // on the day an earlier run's opening rows carried
    proceed(false, kBefore);
    QStringList broughtIn;  // client: "BF qty" of each line
    for (const auto& row : reports::fifo::deliveryGainDetail(session, shown()).rows) {
        if (!row.bold && row.cells.size() > 5)
            broughtIn << row.cells[1] + QLatin1Char(':') + row.cells[5];
    }
    EXPECT_EQ(broughtIn, (QStringList{"C1-C1:0", "C2-C2:0", "C3-C3:0"}));
}

}  // namespace
}  // namespace velto::test
