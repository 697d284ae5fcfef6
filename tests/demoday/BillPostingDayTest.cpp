#include "TestDatabase.h"
#include "billing/BillType.h"
#include "billing/MissingPostings.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"

#include <QMap>
#include <QTemporaryDir>

#include <cmath>

// The demo company's futures bills over two days, as the daily batch posts
// them: the daily bills of an ordinary day, then the daily and the expiry
// bills of the March expiry. Each bill is checked against the trades it
// is made of, each client's ledger line against his bill, and every bill's
// lines against each other.
namespace velto::test {
namespace {

using billing::BillType;

qint64 paise(double rupees) { return std::llround(rupees * 100); }

class BillPostingDayTest : public DatabaseTest {
protected:
    BillPostingDayTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        demo::seedCompany(session, demo::DemoDay(21, kTrades));
        // The demo company's financial year is its days'.
        db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ?").arg(table(tables::CUPARA)),
                     {QDate(2011, 4, 1), QDate(2012, 3, 31)});
    }

    static constexpr qint64 kTrades = 600;

    // The day's files through the importers and the brokerage, as the
    // batch's road takes them.
    demo::DayRoad takeIn(const demo::DemoDay& day) {
        const demo::DayFiles files = day.writeFiles(folder.filePath(day.day().toString(Qt::ISODate)));
        demo::DayRoad road(session, day, files, folder.filePath(QStringLiteral("work")));
        EXPECT_EQ(road.importContracts().outcome, Outcome::Done);
        EXPECT_EQ(road.importClosingPrices().outcome, Outcome::Done);
        EXPECT_EQ(road.importReferenceRates().outcome, Outcome::Done);
        EXPECT_EQ(road.importTrades().outcome, Outcome::Done);
        EXPECT_EQ(road.recalculateBrokerage().outcome, Outcome::Done);
        EXPECT_TRUE(road.schemeBrokerage().lotCalculated());
        return road;
    }

    // Each bill of the day and type against its trades, its client line and
    // its stock lines, to the paisa.
    void expectBooked(const QDate& day, BillType type) {
        const QString code = billing::billTypeCode(type);
        struct Sums {
            double gross = 0;
            double brok = 0;
        };
        QMap<QString, Sums> fromTrades;
        db::Query trades = db().query(
            QStringLiteral("SELECT CLIENTCODE, TRN_QTY, TRADEPRICE, REF_PRICE, MULTIPLIER, TRN_BROK FROM %1 WHERE "
                           "TRADE_DATE = ? AND EXCHANGE = 'NSE' AND INSTRUMENT_TYPE LIKE 'FUT%' AND EXPIRYDATE %2 "
                           "TRADE_DATE")
                .arg(table(tables::CUTRNMAST), type == BillType::DlyExp ? QStringLiteral("=") : QStringLiteral("<>")),
            {day});
        while (trades.next()) {
            const std::optional<double> ref = trades.isNull(3) ? std::nullopt : std::optional<double>(trades.number(3));
            Sums& s = fromTrades[trades.text(0)];
            s.gross -= trades.number(1) * billing::amountPrice(trades.number(2), ref) * trades.number(4);
            s.brok += trades.number(5);
        }
        QMap<QString, double> clientLines;  // by bill number
        db::Query lines = db().query(QStringLiteral("SELECT BILLNO, COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0) FROM %1 "
                                                    "WHERE TR_DATE = ? AND BILLNO LIKE ? AND ETAX_CLIENT IS NULL")
                                         .arg(table(tables::PARTYTRN)),
                                     {day, code + u'%'});
        while (lines.next())
            clientLines[lines.text(0)] += lines.number(1);
        db::Query bills =
            db().query(QStringLiteral("SELECT CLIENTID, BILLNO, GROSSAMT, BROK, NETAMT FROM %1 WHERE BDATE = ? AND "
                                      "EXCHANGE = 'NSE' AND BILLNO LIKE ?")
                           .arg(table(tables::CUBILL)),
                       {day, code + u'%'});
        int billed = 0;
        while (bills.next()) {
            ++billed;
            const QString client = bills.text(0);
            SCOPED_TRACE(bills.text(1).toStdString());
            EXPECT_EQ(paise(bills.number(2)), paise(fromTrades.value(client).gross));
            EXPECT_EQ(paise(bills.number(3)), paise(fromTrades.value(client).brok));
            EXPECT_EQ(paise(clientLines.value(bills.text(1))), paise(bills.number(4)));
        }
        EXPECT_GT(billed, 0);
        // Every bill's lines: credits equal debits, ledger and stock together.
        EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO FROM (SELECT BILLNO, CREDIT, DEBIT FROM %1 WHERE VALUE_DATE = ? "
                                      "AND BILLNO LIKE ? UNION ALL SELECT BILLNO, CREDIT, DEBIT FROM %2 WHERE "
                                      "VALUE_DATE = ? AND BILLNO LIKE ?) x GROUP BY BILLNO HAVING "
                                      "ROUND(SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)), 2) <> 0")
                           .arg(table(tables::PARTYTRN), table(tables::CUSTOCKTRN)),
                       {day, code + u'%', day, code + u'%'}),
                  QStringList());
    }

    // What a run writes, without the time it wrote it.
    QStringList books(const QDate& day) {
        return rows(QStringLiteral("SELECT BILLNO, GROSSAMT, BROK, NSETAX, STAMP, STAX, NETAMT FROM %1 WHERE BDATE = ? "
                                   "ORDER BY BILLNO")
                        .arg(table(tables::CUBILL)),
                    {day}) +
               rows(QStringLiteral("SELECT PARTY_CD, BILLNO, DEBIT, CREDIT, NARR FROM %1 WHERE TR_DATE = ? ORDER BY "
                                   "BILLNO, PARTY_CD, DEBIT, CREDIT")
                        .arg(table(tables::PARTYTRN)),
                    {day}) +
               rows(QStringLiteral(
                        "SELECT CLIENTCODE, BILLNO, SYMBOL, DEBIT, CREDIT FROM %1 WHERE VALUE_DATE = ? ORDER BY "
                        "BILLNO, CLIENTCODE, SYMBOL, EXPIRYDATE, DEBIT")
                        .arg(table(tables::CUSTOCKTRN)),
                    {day}) +
               rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, TRADESTATUS, TRN_QTY, TRADEPRICE FROM %1 WHERE "
                                   "TRADE_DATE = ? AND TRADESTATUS IN ('BF', 'CF', 'CL') ORDER BY 1, 2, 3")
                        .arg(table(tables::CUTRNMAST)),
                    {day});
    }

    QTemporaryDir folder;
};

TEST_F(BillPostingDayTest, TwoDaysOfBillsBalanceToThePaisaOnBothPaths) {
    const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
    const demo::DemoDay first(21, kTrades, days[0]), second(21, kTrades, days[1]);  // the roads hold them
    {
        demo::DayRoad road = takeIn(first);
        const billing::BillRunResult r = road.postBills();
        ASSERT_EQ(r.end, billing::BillRunEnd::Committed) << r.message.text.toStdString();
        EXPECT_EQ(r.trialDifference, 0);
        ASSERT_NO_FATAL_FAILURE(expectBooked(days[0], BillType::DlyMtm));
    }
    demo::DayRoad road = takeIn(second);
    const billing::BillRunResult r = road.postBills();
    ASSERT_EQ(r.end, billing::BillRunEnd::Committed) << r.message.text.toStdString();
    ASSERT_EQ(count(tables::CUBILL, QStringLiteral("BDATE = ? AND BILLTYPE = 'DLYEXP'"), {days[1]}) > 0, true);
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::DlyMtm));
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::DlyExp));

    // The month expiring ends flat; every brought-forward position is the
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME FROM %1 WHERE TRADE_DATE = ? AND EXPIRYDATE = "
                                  "TRADE_DATE AND INSTRUMENT_TYPE LIKE 'FUT%' GROUP BY CLIENTCODE, SECURITYNAME "
                                  "HAVING SUM(TRN_QTY) <> 0")
                       .arg(table(tables::CUTRNMAST)),
                   {days[1]}),
              QStringList());
    // open one of the day before (options are not carried).
    for (const billing::MissingPostings::BfMismatch& m : billing::MissingPostings::bfMismatches(session, days[1]))
        EXPECT_FALSE(m.contract.startsWith(QLatin1String("FUT")))
            << m.client.toStdString() << " " << m.contract.toStdString();

    // Posted again, and client by client, the day comes out the same.
    const QStringList once = books(days[1]);
    const billing::BillRunResult again = road.postBills();
    ASSERT_EQ(again.end, billing::BillRunEnd::Committed) << again.message.text.toStdString();
    EXPECT_EQ(books(days[1]), once);
    // Client by client the engine charges service tax only where the
    // client's settings name a method (a listed difference of its paths):
    // the trades' figures are the same, and the books balance as well.
    const QStringList figures =
        rows(QStringLiteral("SELECT BILLNO, GROSSAMT, BROK FROM %1 WHERE BDATE = ? ORDER BY BILLNO")
                 .arg(table(tables::CUBILL)),
             {days[1]});
    const billing::BillRunResult perClient = road.postBills(false);
    ASSERT_EQ(perClient.end, billing::BillRunEnd::Committed) << perClient.message.text.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO, GROSSAMT, BROK FROM %1 WHERE BDATE = ? ORDER BY BILLNO")
                       .arg(table(tables::CUBILL)),
                   {days[1]}),
              figures);
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::DlyMtm));
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::DlyExp));
}

}  // namespace
}  // namespace velto::test
