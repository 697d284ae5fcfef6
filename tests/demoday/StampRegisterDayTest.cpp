#include "DemoBillsTest.h"
#include "billing/taxes/StampDutyRegister.h"
#include "common/Rounding.h"

#include <QHash>

// The stamp-duty register over a demo day's posted bills: each client's
// stamp duty is what his bills charged, his turnover what his trades were
// worth.
namespace velto::test {
namespace {

class StampRegisterDayTest : public DemoBillsTest {};

TEST_F(StampRegisterDayTest, EachClientsStampDutyIsHisBillsAndHisTurnoverHisTrades) {
    const QDate day = demo::DemoDay::kFirstDay;
    const demo::DemoDay demoDay(21, kTrades, day);
    demo::DayRoad road = takeIn(demoDay);
    const billing::BillRunResult posted = road.postBills();
    ASSERT_EQ(posted.end, billing::BillRunEnd::Committed) << posted.message.text.toStdString();

    const QString exchange = QStringLiteral("NSE");
    QHash<QString, double> stamp, turnover;
    // The member's own code is no client: its bill goes to the clearing
    // bank, its trades are left out.
    const QString own =
        db().scalar(QStringLiteral("SELECT COMCMID FROM %1 WHERE EXCHANGE = ?").arg(table(tables::CUPARA)), {exchange})
            .toString();
    db::Query bills = db().query(
        QStringLiteral("SELECT CLIENTID, SUM(STAMP) FROM %1 WHERE BDATE = ? AND EXCHANGE = ? GROUP BY CLIENTID")
            .arg(table(tables::CUBILL)),
        {day, exchange});
    while (bills.next())
        if (bills.text(0) != own)
            stamp.insert(bills.text(0), roundDecimal(bills.number(1), 2));
    db::Query trades =
        db().query(QStringLiteral("SELECT CLIENTCODE, TRN_QTY, TRADEPRICE, REF_PRICE, MULTIPLIER FROM %1 "
                                  "WHERE TRADE_DATE = ? AND EXCHANGE = ? AND TRADEPRICE <> 0 AND "
                                  "TRADESTATUS NOT IN ('BF', 'CF', 'EX', 'AS', 'CL')")
                       .arg(table(tables::CUTRNMAST)),
                   {day, exchange});
    while (trades.next())
        if (trades.text(0) != own)
            turnover[trades.text(0)] += std::abs(trades.number(1)) *
                                        roundDecimal(trades.number(2) * (trades.isNull(3) ? 1 : trades.number(3)), 4) *
                                        trades.number(4);
    ASSERT_FALSE(stamp.isEmpty());

    QSet<QString> listed;
    billing::taxes::stampDutyRegister(session, {.exchange = exchange, .from = day, .to = day})
        .open([&](const QVariantList& row) {
            const QString client = row[3].toString();
            listed << client;
            EXPECT_NEAR(row[6].toDouble(), stamp.value(client), 0.001) << client.toStdString();
            EXPECT_NEAR(row[5].toDouble(), turnover.value(client), 0.01) << client.toStdString();
        });
    QSet<QString> expected(stamp.keyBegin(), stamp.keyEnd());
    expected.unite(QSet<QString>(turnover.keyBegin(), turnover.keyEnd()));
    EXPECT_EQ(listed, expected);
}

}  // namespace
}  // namespace velto::test
