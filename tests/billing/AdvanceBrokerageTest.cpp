/*
 * Checks how a day's brokerage is charged against the advance a client has paid, as a pair of
 * entries in PARTYTRN. A test stores schemes, advances and trades, then calls run(), which removes
 * the day's earlier charge and posts it anew in one transaction, and reads the pair back with
 * charge(). The charge is the smaller of the day's brokerage and what is left of the advance in
 * the scheme's period, and nothing is posted when either is zero or less. The advance account is
 * the client's code with X in front.
 */
#include "BillingTest.h"
#include "billing/AdvanceBrokerage.h"

using namespace velto;
using namespace velto::billing;

namespace {

class AdvanceBrokerageTest : public test::BillingTest {
protected:
    // Worked out once, when the fixture is built. A test that moves day must set this again, or
    // the entries would keep the old date.
    QDate entryDay = day.addDays(1);

    // Without dates the scheme runs from 30 days before day to 30 days after, which takes in the
    // default date of advance(), 20 days before.
    void scheme(const QString& client, const Values& flags = {{"NSE", "Y"}}, const QDate& from = {},
                const QDate& to = {}) {
        Values row = {{"CODE", client},
                      {"FROM_DT", from.isValid() ? from : day.addDays(-30)},
                      {"TO_DT", to.isValid() ? to : day.addDays(30)},
                      {"AMOUNT", 0},
                      {"USERID", "ADMIN"}};
        row.insert(row.end(), flags.begin(), flags.end());
        insert(tables::ADV_BROK_MST, row);
    }
    // The advance paid into the client's advance account.
    void advance(const QString& client, double credit, double debit = 0, const QDate& on = {}) {
        insert(tables::PARTYTRN, {{"PARTY_CD", QStringLiteral("X") + client},
                                  {"WDATE", on.isValid() ? on : day.addDays(-20)},
                                  {"NARR", "Advance brokerage"},
                                  {"DEBIT", debit},
                                  {"CREDIT", credit},
                                  {"EXCHANGE", exchange}});
    }
    void brokerage(const QString& client, double brok) {
        test::TestTrade t;
        t.client = client;
        t.brok = brok;
        trade(t);
    }
    bool run(const QString& client = {}) {
        db::Transaction work(db());
        // This local hides the fixture's advance() for the rest of the function.
        AdvanceBrokerage advance(session, work);
        // The order matters: deleting after posting would remove the new entries. The && also
        // keeps the posting from running when the delete has failed, which could leave the day
        // charged twice.
        const bool ok = advance.DeleteAdvBrokCharge(exchange, day, entryDay, client) &&
                        advance.PostAdvBrokCharge(exchange, day, entryDay, client);
        EXPECT_TRUE(advance.lastError().isEmpty()) << advance.lastError().toStdString();
        work.commit();
        return ok;
    }
    // The charge of a client: advance-account debit and client credit.
    QStringList charge(const QString& client) {
        // Descending order puts the advance account, such as XC1, at index 0 and the client C1 at
        // index 1; the tests rely on these positions. The entry is dated entryDay, while its value
        // date is the day of the brokerage.
        return rows(QStringLiteral("SELECT PARTY_CD, NARR, DEBIT, CREDIT, BILLNO, TRN_TYPE, EXCHANGE FROM %1 "
                                   "WHERE BILLNO = ? AND WDATE = ? AND VALUE_DATE = ? ORDER BY PARTY_CD DESC")
                        .arg(table(tables::PARTYTRN)),
                    {QStringLiteral("ADV-%1-%2").arg(exchange, client), entryDay, day});
    }
};

TEST_F(AdvanceBrokerageTest, TheDaysBrokerageTakenFromWhatIsLeftOfTheAdvance) {
    struct Case {
        const char* client;
        double brok, credit, debit;
        double charged;  // 0: nothing posted
    };
    // C1 is charged its full 500 because 2000 is left, and C2 is capped at the 300 it has. C4 has
    // 100 - 200 = -100 left, and C5 and C6 have no positive brokerage, so none of them is charged.
    const Case cases[] = {
        {"C1", 500, 2000, 0, 500}, {"C2", 500, 300, 0, 300}, {"C3", 500, 0, 0, 0},  // no advance rows
        {"C4", 500, 100, 200, 0},                                                   // overdrawn
        {"C5", -50, 2000, 0, 0},   {"C6", 0, 2000, 0, 0},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.client);
        scheme(code);
        // Leaves C3 with no advance rows at all, which is a different case from a balance that
        // comes to zero.
        if (c.credit || c.debit)
            advance(code, c.credit, c.debit);
        brokerage(code, c.brok);
    }
    brokerage(QStringLiteral("C1"), 0);  // every trade of the day counts
    // Has brokerage but no scheme, so it must get no entries. The final count of four, two for C1
    // and two for C2, would reveal one.
    brokerage(QStringLiteral("NOADV"), 500);
    session.vars.loginName = QStringLiteral("Clerk1");
    ASSERT_TRUE(run());
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.client);
        const QStringList expected =
            c.charged == 0
                ? QStringList()
                : QStringList{
                      QStringLiteral("X%1|Advance Brok. Chrg.|%2|0|ADV-NSE-%1|V|NSE").arg(code).arg(c.charged),
                      QStringLiteral("%1|Advance Brok. Chrg. (%1)|0|%2|ADV-NSE-%1|V|NSE").arg(code).arg(c.charged)};
        EXPECT_EQ(charge(code), expected) << c.client;
    }
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'ADV-NSE-C1' AND USERID = 'Clerk1'")), 2)
        << "the user as he logged in";
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO), COUNT(*) FROM %1 WHERE BILLNO = 'ADV-NSE-C1' "
                                  "AND CONTROLNO IS NOT NULL")
                       .arg(table(tables::PARTYTRN))),
              QStringList{"1|2"})
        << "one control number for both lines";
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO LIKE 'ADV-%'")), 4);
}

TEST_F(AdvanceBrokerageTest, ARerunReplacesTheDayAndEarlierDaysCapLaterOnes) {
    scheme(QStringLiteral("C1"));
    advance(QStringLiteral("C1"), 2000);
    brokerage(QStringLiteral("C1"), 500);
    ASSERT_TRUE(run());
    ASSERT_TRUE(run());
    EXPECT_EQ(charge(QStringLiteral("C1")).size(), 2) << "the day's entries removed first, then written again";

    // The next day: 500 of the advance is gone.
    day = day.addDays(1);
    entryDay = day.addDays(1);
    // The first day used 500 of the 2000, so 1500 is left and the brokerage of 1800 is capped
    // there.
    brokerage(QStringLiteral("C1"), 1800);
    ASSERT_TRUE(run(QStringLiteral("C1")));
    EXPECT_EQ(charge(QStringLiteral("C1")).value(0), QStringLiteral("XC1|Advance Brok. Chrg.|1500|0|ADV-NSE-C1|V|NSE"));
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'ADV-NSE-C1'")), 4) << "the earlier day's entries stay";

    db::Transaction work(db());
    // An empty exchange is treated as nothing to do: the call returns true and must not fall back
    // to deleting for every exchange.
    EXPECT_TRUE(AdvanceBrokerage(session, work).DeleteAdvBrokCharge(QString(), day, entryDay, {}));
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'ADV-NSE-C1'")), 4) << "no exchange, nothing deleted";
}

TEST_F(AdvanceBrokerageTest, TheSchemeOfTheExchangeAndTheFirstOfTwo) {
    // MCX: only schemes marked for it; BSE: no column, every scheme counts.
    scheme(QStringLiteral("C1"), {{"NSE", "Y"}, {"MCX", "N"}});
    advance(QStringLiteral("C1"), 1000);
    brokerage(QStringLiteral("C1"), 100);
    for (const char* other : {"MCX", "BSE"}) {
        // This is fixture state that advance(), run() and charge() read, so it has to change
        // before they are called. Each exchange gets its own advance, so a missing charge cannot
        // be put down to an empty balance.
        exchange = QString::fromLatin1(other);
        advance(QStringLiteral("C1"), 1000);
        brokerage(QStringLiteral("C1"), 100);
        // True for MCX as well: a client whose scheme is not marked for the exchange is passed
        // over, and that is no error.
        ASSERT_TRUE(run());
    }
    exchange = QStringLiteral("MCX");
    EXPECT_TRUE(charge(QStringLiteral("C1")).isEmpty());
    exchange = QStringLiteral("BSE");
    EXPECT_EQ(charge(QStringLiteral("C1")).size(), 2);

    // Two schemes cover the day: the one starting first counts, with the
    // advance of its own period.
    exchange = QStringLiteral("NSE");
    // The shorter scheme is stored first, so picking by order of insertion would give the wrong
    // one.
    scheme(QStringLiteral("C2"), {{"NSE", "Y"}}, day.addDays(-5), day.addDays(5));
    scheme(QStringLiteral("C2"), {{"NSE", "Y"}}, day.addDays(-40), day.addDays(40));
    advance(QStringLiteral("C2"), 300, 0, day.addDays(-30));  // only in the longer scheme
    advance(QStringLiteral("C2"), 50, 0, day.addDays(-1));
    brokerage(QStringLiteral("C2"), 500);
    ASSERT_TRUE(run(QStringLiteral("C2")));
    // The longer scheme started first and its period holds both advances, so 300 + 50 = 350 is
    // left and caps the brokerage of 500. The shorter scheme would have given 50.
    EXPECT_EQ(charge(QStringLiteral("C2")).value(1),
              QStringLiteral("C2|Advance Brok. Chrg. (C2)|0|350|ADV-NSE-C2|V|NSE"));
}

}  // namespace
