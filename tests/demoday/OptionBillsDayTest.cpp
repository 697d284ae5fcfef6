#include "DemoBillsTest.h"

// The demo company's option bills and option MTM over two days, as the
// daily batch posts them: the premium bills of an ordinary day, then the
// premium and the exercise and assignment bills of the March expiry, with
// their brokerage ("Brokerage on Expiry", as the batch ticks it). Each
// bill is checked against the trades it is made of and its client line,
// each client's option MTM against the day's files.
namespace velto::test {
namespace {

using billing::BillType;

class OptionBillsDayTest : public DemoBillsTest {
protected:
    // Each client's option MTM of the day worked out from the trade book
    // and the day's closing premiums: every net short series at its close,
    // times the multiplier.
    QMap<QString, qint64> mtmFromFiles(const QDate& day) {
        QMap<QString, double> prices;
        db::Query p = db().query(QStringLiteral("SELECT CONTNAME, STRIKEPRICE, OPTIONTYPE, CLOSPRICE FROM %1 WHERE "
                                                "WDATE = ? AND EXCHANGE = 'NSE' AND CONTNAME LIKE 'OPT%'")
                                     .arg(table(tables::CUDAILYPRICE)),
                                 {day});
        while (p.next())
            prices[p.text(0) + u'|' + QString::number(p.number(1)) + u'|' + p.text(2)] = p.number(3);
        QMap<QString, double> value;
        db::Query q = db().query(
            QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, STRIKEPRICE, OPTIONTYPE, MULTIPLIER, SUM(TRN_QTY) FROM %1 "
                           "WHERE EXCHANGE = 'NSE' AND INSTRUMENT_TYPE LIKE 'OPT%' AND EXPIRYDATE >= ? AND "
                           "TRADE_DATE <= ? AND TRADESTATUS NOT IN ('BF', 'CF') AND CLIENTCODE <> ? GROUP BY "
                           "CLIENTCODE, SECURITYNAME, STRIKEPRICE, OPTIONTYPE, MULTIPLIER HAVING SUM(TRN_QTY) < 0")
                .arg(table(tables::CUTRNMAST)),
            {day, day, demo::DemoDay::kBroker});
        while (q.next()) {
            const QString key = q.text(1) + u'|' + QString::number(q.number(2)) + u'|' + q.text(3);
            if (prices.contains(key))
                value[q.text(0)] += q.number(5) * billing::amountPrice(prices.value(key), std::nullopt) * q.number(4);
        }
        QMap<QString, qint64> out;
        for (auto it = value.cbegin(); it != value.cend(); ++it)
            if (paise(it.value()) < 0)
                out[it.key()] = -paise(it.value());
        return out;
    }
    QMap<QString, qint64> mtmPosted(const QDate& day) {
        QMap<QString, qint64> out;
        db::Query q = db().query(QStringLiteral("SELECT PARTY_CD, DEBIT FROM %1 WHERE WDATE = ? AND BILLNO LIKE "
                                                "'OPTMTM%' AND NARR NOT LIKE '%(Rev%)' AND DEBIT > 0")
                                     .arg(table(tables::PARTYTRN)),
                                 {day});
        while (q.next())
            out[q.text(0)] = paise(q.number(1));
        return out;
    }

    QStringList books(const QDate& day) {
        return rows(QStringLiteral("SELECT BILLNO, GROSSAMT, BROK, NSETAX, STAMP, STAX, NETAMT FROM %1 WHERE BDATE = ? "
                                   "AND BILLNO LIKE 'OPT%' ORDER BY BILLNO")
                        .arg(table(tables::CUBILL)),
                    {day}) +
               rows(QStringLiteral("SELECT PARTY_CD, BILLNO, DEBIT, CREDIT, NARR FROM %1 WHERE TR_DATE = ? AND BILLNO "
                                   "LIKE 'OPT%' ORDER BY BILLNO, PARTY_CD, DEBIT, CREDIT")
                        .arg(table(tables::PARTYTRN)),
                    {day}) +
               rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, STRIKEPRICE, OPTIONTYPE, TRADESTATUS, TRN_QTY, "
                                   "TRADEPRICE FROM %1 WHERE TRADE_DATE = ? AND TRADESTATUS IN ('EX', 'AS') "
                                   "ORDER BY 1, 2, 3, 4, 5")
                        .arg(table(tables::CUTRNMAST)),
                    {day});
    }
};

TEST_F(OptionBillsDayTest, TwoDaysOfOptionBillsAndMtmToThePaisa) {
    const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
    const demo::DemoDay first(21, kTrades, days[0]), second(21, kTrades, days[1]);
    {
        demo::DayRoad road = takeIn(first);
        const billing::BillRunResult r = road.postOptionBills();
        ASSERT_EQ(r.end, billing::BillRunEnd::Committed) << r.message.text.toStdString();
        ASSERT_NO_FATAL_FAILURE(expectBooked(days[0], BillType::OptDly));
        ASSERT_EQ(road.postOptionMtm().outcome, Outcome::Done);
        EXPECT_EQ(mtmPosted(days[0]), mtmFromFiles(days[0]));
        EXPECT_FALSE(mtmPosted(days[0]).isEmpty());
    }
    demo::DayRoad road = takeIn(second);
    const billing::BillRunResult r = road.postOptionBills();
    ASSERT_EQ(r.end, billing::BillRunEnd::Committed) << r.message.text.toStdString();
    ASSERT_GT(count(tables::CUBILL, QStringLiteral("BDATE = ? AND BILLTYPE = 'OPTEXP'"), {days[1]}), 0);
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::OptDly));
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::OptExp));
    EXPECT_GT(expectExpiryBrokerage(second, {QStringLiteral("EX"), QStringLiteral("AS")}), 0);
    // Every option position expiring on the day ends flat.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, STRIKEPRICE, OPTIONTYPE FROM %1 WHERE EXPIRYDATE = "
                                  "? AND INSTRUMENT_TYPE LIKE 'OPT%' GROUP BY CLIENTCODE, SECURITYNAME, STRIKEPRICE, "
                                  "OPTIONTYPE, MULTIPLIER HAVING SUM(TRN_QTY) <> 0")
                       .arg(table(tables::CUTRNMAST)),
                   {days[1]}),
              QStringList());
    // The next day's MTM takes the first day's back and holds its own.
    ASSERT_EQ(road.postOptionMtm().outcome, Outcome::Done);
    EXPECT_EQ(mtmPosted(days[1]), mtmFromFiles(days[1]));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE WDATE = ? AND NARR = 'Option MTM Posting(Reversal)'")
                        .arg(table(tables::PARTYTRN)),
                    {days[1]})
                  .toInt(),
              2 * mtmFromFiles(days[0]).size());

    // Posted again the day comes out the same, each bill again booked and
    // balanced.
    const QStringList once = books(days[1]);
    ASSERT_EQ(road.postOptionBills().end, billing::BillRunEnd::Committed);
    EXPECT_EQ(books(days[1]), once);
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::OptDly));
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::OptExp));
    EXPECT_GT(expectExpiryBrokerage(second, {QStringLiteral("EX"), QStringLiteral("AS")}), 0);
}

}  // namespace
}  // namespace velto::test
