/*
 * Checks the top-up that lifts a client's brokerage of the day to his minimum and is charged on
 * one of his bills. A test sets up rates, clients with trades, and bills; topUp() then runs
 * UpdateBillTot for one bill type in a transaction of its own, and tops() reads the TOT column
 * back. The from field chooses where the day's brokerage is read, from the trades or from the
 * day's clients, which topUp() fills first. The same day of five clients is run through both
 * sources and must give the same amounts.
 */
#include "BillingTest.h"
#include "billing/BillRunChecks.h"
#include "billing/MinimumBrokerage.h"
#include "billing/WorkTables.h"

using namespace velto;
using namespace velto::billing;

namespace {

class MinimumBrokerageTest : public test::BillingTest {
protected:
    void SetUp() override { prepareWorkTables(session); }

    // A client under the minimum (TOT_APPLIED "Y" unless said) with trades of
    // that brokerage.
    void client(const QString& code, QList<double> brokerage, const QVariant& applied = QStringLiteral("Y"),
                const QString& instrument = QStringLiteral("FUTCUR")) {
        // The class name is needed: an unqualified call would find only this class's overload,
        // which wants a brokerage list, and would not compile.
        BillingTest::client(code);
        db().execute(QStringLiteral("UPDATE %1 SET TOT_APPLIED = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                     {applied, code});
        for (double brok : brokerage) {
            test::TestTrade t;
            t.client = code;
            t.brok = brok;
            t.instrument = instrument;
            trade(t);
        }
    }
    void bill(const QString& code, BillType type, double turnover) {
        insert(tables::CUBILL, {{"BDATE", day},
                                {"CLIENTID", code},
                                {"BILLNO", billNumber(type, code, day)},
                                {"EXCHANGE", exchange},
                                {"BILLTYPE", billTypeCode(type)},
                                {"TURNOVER", turnover}});
    }
    // Returns the number of bills changed. The transaction has to be open before MinimumBrokerage
    // is constructed, and the day's clients have to be filled before UpdateBillTot reads them. An
    // empty client takes in all clients of the day.
    int topUp(BillType type, const QString& client = {}) {
        db::Transaction work(db());
        if (from == MinimumBrokerage::DayBrokerage::DayClients)
            fillDayClients(session, day, exchange);
        const int changed = MinimumBrokerage(session).UpdateBillTot(day, client, exchange, type, from);
        work.commit();
        return changed;
    }
    // A day of five clients about the minimum, each on his own rule.
    void shortfallDay() {
        // The ZZZZZZ row is the default for clients without an amount of their own, so C4, who has
        // no row, is held to 300.
        rate(QStringLiteral("TOTMINBROK"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 300}});
        rate(QStringLiteral("TOTMINBROK"), QStringLiteral("C1"), {{"TAXPER", 500}, {"CODETYPE", "CLIENT"}});
        rate(QStringLiteral("TOTMINBROK"), QStringLiteral("C2"), {{"TAXPER", QVariant()}});
        rate(QStringLiteral("TOTMINBROK"), QStringLiteral("C5"), {{"TAXPER", 100}});
        client(QStringLiteral("C1"), {220});
        {
            test::TestTrade t;  // options' brokerage counts too, carried-forward rows do not
            t.client = QStringLiteral("C1");
            t.instrument = QStringLiteral("OPTCUR");
            t.brok = 100;
            trade(t);
            t.status = QStringLiteral("CF");
            // Were this row counted, C1 would stand at 1,320, above his minimum of 500, and would
            // get no top-up.
            t.brok = 1000;
            trade(t);
        }
        client(QStringLiteral("C2"), {100.10});                   // his own row has no amount: the default's 300
        client(QStringLiteral("C3"), {10}, QVariant());           // not under the minimum
        client(QStringLiteral("C4"), {10}, QStringLiteral("Y"));  // his futures bill has no turnover
        client(QStringLiteral("C5"), {60, 40});                   // at the minimum exactly
        for (const char* code : {"C1", "C2", "C3", "C5"})
            bill(QString::fromLatin1(code), BillType::DlyMtm, 1000);
        bill(QStringLiteral("C4"), BillType::DlyMtm, 0);
        for (const char* code : {"C1", "C2", "C3", "C4", "C5"})
            bill(QString::fromLatin1(code), BillType::OptDly, 1000);
    }
    void expectShortfallTopUps() {
        EXPECT_EQ(topUp(BillType::DlyMtm), 2);
        // C1 has 220 + 100 = 320 against 500 and gets 180. C2 has 100.10 against the default 300
        // and gets 199.9. C5's 60 + 40 just meets his 100, so nothing is short.
        EXPECT_EQ(tops(BillType::DlyMtm), (QStringList{"C1|180", "C2|199.9", "C3|~", "C4|~", "C5|~"}));
        // The futures pass has to come first, because this one counts the TOT it charged. C4 was
        // passed over there for want of turnover, so his 300 - 10 = 290 is still due.
        EXPECT_EQ(topUp(BillType::OptDly), 1);
        EXPECT_EQ(tops(BillType::OptDly), (QStringList{"C1|~", "C2|~", "C3|~", "C4|290", "C5|~"}))
            << "320 + 180 is no longer below 500; C4's shortfall falls to his option bill";
    }
    QStringList tops(BillType type) {
        return rows(QStringLiteral("SELECT CLIENTID, TOT FROM %1 WHERE BILLTYPE = ? ORDER BY CLIENTID")
                        .arg(table(tables::CUBILL)),
                    {billTypeCode(type)});
    }

    MinimumBrokerage::DayBrokerage from = MinimumBrokerage::DayBrokerage::Trades;
};

TEST_F(MinimumBrokerageTest, TheShortfallChargedOnceOnTheFirstBillWithTurnover) {
    shortfallDay();
    expectShortfallTopUps();
}

// The bill run reads each client's brokerage of the day once, with its
// checks: the top-ups are those the day's trades give.
TEST_F(MinimumBrokerageTest, TheDaysClientsGiveTheTopUpsTheTradesGive) {
    // Has to be set before the first topUp(), which looks at it to decide whether to fill the
    // day's clients.
    from = MinimumBrokerage::DayBrokerage::DayClients;
    shortfallDay();
    expectShortfallTopUps();
}

TEST_F(MinimumBrokerageTest, NoMinimumNoTopUpAndAGivenClientAlone) {
    client(QStringLiteral("C1"), {100});
    client(QStringLiteral("C2"), {100});
    bill(QStringLiteral("C1"), BillType::DlyMtm, 1000);
    bill(QStringLiteral("C2"), BillType::DlyMtm, 1000);
    EXPECT_EQ(topUp(BillType::DlyMtm), 0) << "no minimum of the client or the exchange";

    rate(QStringLiteral("TOTMINBROK"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 300}});
    // Both clients are 300 - 100 = 200 short, but only the one named is charged.
    EXPECT_EQ(topUp(BillType::DlyMtm, QStringLiteral("C2")), 1);
    EXPECT_EQ(tops(BillType::DlyMtm), (QStringList{"C1|~", "C2|200"}));
    // Once committed, the transaction no longer counts as open even though its object is still in
    // scope, so constructing MinimumBrokerage throws.
    db::Transaction finished(db());
    finished.commit();
    EXPECT_THROW(MinimumBrokerage{session}, std::logic_error);
}

}  // namespace
