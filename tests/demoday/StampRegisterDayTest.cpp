#include "DemoBillsTest.h"
#include "billing/taxes/StampDutyRegister.h"
#include "common/Rounding.h"

#include <QHash>

#include <algorithm>

// The stamp-duty register over a demo day's posted bills: each client's
// stamp duty is what his bills charged, his turnover what his trades were
// worth.
namespace velto::test {
namespace {

class StampRegisterDayTest : public DemoBillsTest {
protected:
    const QDate day = demo::DemoDay::kFirstDay;
    const QString exchange = QStringLiteral("NSE");

    void postDay() {
        const demo::DemoDay demoDay(21, kTrades, day);
        demo::DayRoad road = takeIn(demoDay);
        const billing::BillRunResult posted = road.postBills();
        ASSERT_EQ(posted.end, billing::BillRunEnd::Committed) << posted.message.text.toStdString();
    }

    // The member's own code is no client: its bill goes to the clearing
    // bank, its trades are left out.
    QString ownCode() {
        return db()
            .scalar(QStringLiteral("SELECT COMCMID FROM %1 WHERE EXCHANGE = ?").arg(table(tables::CUPARA)), {exchange})
            .toString();
    }

    // Per client the sum of one charge over the day's bills.
    QHash<QString, double> billed(const QString& column) {
        QHash<QString, double> sums;
        const QString own = ownCode();
        db::Query bills = db().query(
            QStringLiteral("SELECT CLIENTID, SUM(%1) FROM %2 WHERE BDATE = ? AND EXCHANGE = ? GROUP BY CLIENTID")
                .arg(column, table(tables::CUBILL)),
            {day, exchange});
        while (bills.next())
            if (bills.text(0) != own)
                sums.insert(bills.text(0), roundDecimal(bills.number(1), 2));
        return sums;
    }

    // Per client his register row.
    QHash<QString, QVariantList> registerRows() {
        QHash<QString, QVariantList> rows;
        billing::taxes::stampDutyRegister(session, {.exchange = exchange, .from = day, .to = day})
            .open([&](const QVariantList& row) { rows.insert(row[3].toString(), row); });
        return rows;
    }
};

TEST_F(StampRegisterDayTest, EachClientsStampDutyIsHisBillsAndHisTurnoverHisTrades) {
    postDay();
    const QHash<QString, double> stamp = billed(QStringLiteral("STAMP"));
    QHash<QString, double> turnover;
    const QString own = ownCode();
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

    const QHash<QString, QVariantList> rows = registerRows();
    for (const auto& [client, row] : rows.asKeyValueRange()) {
        EXPECT_NEAR(row[6].toDouble(), stamp.value(client), 0.001) << client.toStdString();
        EXPECT_NEAR(row[5].toDouble(), turnover.value(client), 0.01) << client.toStdString();
    }
    QSet<QString> expected(stamp.keyBegin(), stamp.keyEnd());
    expected.unite(QSet<QString>(turnover.keyBegin(), turnover.keyEnd()));
    EXPECT_EQ(QSet<QString>(rows.keyBegin(), rows.keyEnd()), expected);
}

// The bills post the service tax on stamp duty to its own control account,
// not on the stamp line: the register must find it there.
TEST_F(StampRegisterDayTest, TaxOnStampDutyIsWhatHisBillsCharged) {
    db().execute(
        QStringLiteral("UPDATE %1 SET STAXSTAMP_CONTROL = 'STAXSTAMP' WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
        {exchange});
    db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, TAXTYPE, DATEFROM, DATETO, TAXPER) "
                                "VALUES (?, 'STAMPDUTY', ?, ?, 10.3)")
                     .arg(table(tables::STAXMST)),
                 {exchange, day.addYears(-1), day.addYears(1)});
    db().execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE = 'STAMP'").arg(table(tables::TAXMASTER)));
    db().execute(QStringLiteral("INSERT INTO %1 (CLIENTCD, EXCHANGE, TAXTYPE, DATEFROM, DATETO, TAXPER) "
                                "VALUES ('ZZZZZZ', ?, 'STAMP', ?, ?, 0.002)")
                     .arg(table(tables::TAXMASTER)),
                 {exchange, day.addYears(-1), day.addYears(1)});
    postDay();
    const QHash<QString, double> stamp = billed(QStringLiteral("STAMP"));
    const QHash<QString, double> tax = billed(QStringLiteral("STAX_STAMP"));
    ASSERT_TRUE(std::any_of(tax.cbegin(), tax.cend(), [](double t) { return t != 0; }));

    const QHash<QString, QVariantList> rows = registerRows();
    for (const auto& [client, charged] : tax.asKeyValueRange()) {
        ASSERT_TRUE(rows.contains(client)) << client.toStdString();
        EXPECT_NEAR(rows[client][7].toDouble(), charged, 0.001) << client.toStdString();
        // the register takes the stamp line's credit: a bill's negative stamp is a debit
        EXPECT_NEAR(rows[client][6].toDouble(), std::max(stamp.value(client), 0.0), 0.001) << client.toStdString();
    }
}

}  // namespace
}  // namespace velto::test
