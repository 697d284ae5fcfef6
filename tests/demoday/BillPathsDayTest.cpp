#include "BillFigures.h"
#include "DemoBillsTest.h"
#include "PostingWindows.h"
#include "UnattendedBatch.h"

#include <QDir>

// The generated days billed by the posting windows, as staff post them, and
// by the daily batch: the same bills, charges and ledger and stock lines,
// to the paisa, client by client.
namespace velto::test {
namespace {

class BillPathsDayTest : public DemoBillsTest {
protected:
    using Figures = BillFigures;

    explicit BillPathsDayTest(const QDate& firstDay = demo::DemoDay::kFirstDay)
        : DemoBillsTest(firstDay), firstDay_(firstDay) {
        session.applicationFolder = folder.filePath(QStringLiteral("app"));
        QDir().mkpath(session.applicationFolder);
        settleBatch(session, folder.filePath(QStringLiteral("batch")));
        // As the log-in leaves them: the windows open on the company's exchanges.
        session.exchanges = {QStringLiteral("NSE")};
        session.currentExchange = QStringLiteral("NSE");
    }

    Figures figures(const QDate& day) { return billFigures(session, day); }

    Figures byTheWindows(const QDate& day) {
        postByTheWindows(session, day);
        return figures(day);
    }

    // The daily batch with its bill steps alone.
    Figures byTheBatch(demo::DayRoad& road, const QDate& day) {
        batch::BatchPlan p = road.batchPlan();
        p.trades = p.closingPrices = p.margins = p.brokerage = p.schemeBrokerage = p.contractNumbers = p.marginPosting =
            p.htmlNotes = p.optionMtm = false;
        const Ran ran = runUnattended(session, p, folder.filePath(QStringLiteral("work")));
        EXPECT_EQ(ran.status, batch::RunStatus::Completed) << ran.report.toStdString();
        return figures(day);
    }

    // The first two days, each billed by the windows and by the batch: the
    // same figures to the paisa. Answers the batch's figures of both days.
    Figures billBothWays() {
        Figures all;
        for (const QDate& d : demo::tradingDays(2, firstDay_)) {
            const demo::DemoDay day(21, kTrades, d);
            SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
            demo::DayRoad road = takeIn(day);
            const Figures windows = byTheWindows(d);
            const Figures batch = byTheBatch(road, d);
            EXPECT_GT(batch.size(), 100);
            EXPECT_EQ(windows.keys(), batch.keys());
            for (auto it = batch.cbegin(); it != batch.cend(); ++it) {
                EXPECT_EQ(windows.value(it.key()), it.value()) << it.key().toStdString();
                all.insert(d.toString(Qt::ISODate) + u' ' + it.key(), it.value());
            }
        }
        return all;
    }

    // How many bills carry a figure other than 0 in `column`.
    static int carrying(const Figures& figures, const char* column) {
        int n = 0;
        for (auto it = figures.cbegin(); it != figures.cend(); ++it)
            n += it.key().endsWith(u'|' + QLatin1String(column)) && it.value() != QLatin1String("0.00");
        return n;
    }

    QDate firstDay_;
};

// The GST year's twin of the demo days, with every charge of its rate
// rows: stamp duty (with a maximum), turnover tax, TAX1 to TAX4, the
// minimum brokerage and GST.
class BillPathsGstDayTest : public BillPathsDayTest {
protected:
    BillPathsGstDayTest() : BillPathsDayTest(demo::DemoDay::kGstFirstDay) {}
};

TEST_F(BillPathsGstDayTest, TheWindowsAndTheBatchBillEveryChargeAlike) {
    const Figures figures = billBothWays();
    for (const char* column : {"STAMP", "NSETAX", "TAX1", "TAX2", "TAX3", "TAX4", "TOT", "CGST", "SGST", "IGST", "UTT",
                               "CONTROL_TRNX", "CONTROL_TAX4"})
        EXPECT_GT(carrying(figures, column), 0) << column;
}

// The 2012 days, before GST and the tax master: brokerage and its service
// tax, which the demo's clients, naming no service-tax method, are charged.
TEST_F(BillPathsDayTest, TheWindowsAndTheBatchBillTheGeneratedDaysAlike) {
    EXPECT_GT(carrying(billBothWays(), "STAX"), 0);
}

}  // namespace
}  // namespace velto::test
