#include "ComplianceFixture.h"
#include "SiblingOwners.h"
#include "platform/db/Dialect.h"

namespace velto::test {
namespace {

using ComplianceCalculationTest = ComplianceFixture;

TEST_F(ComplianceCalculationTest, EachMarginDayGetsTheBalanceRunUpToItWithoutTheDailyMarginPostings) {
    ledger("A", kBefore, 1000, 0);
    ledger("A", kDay1, 0, 200.55);
    ledger("A", kDay2, 50, 0, "CDSMarg");  // the daily margin posting, in any case
    ledger("A", kDay2, 30, 0);
    ledger("A", kDay3, 0, 5000, {}, "MCX");  // another exchange's money
    margin("A", kDay1, 100);
    margin("A", kDay1, 500, "MG17");  // the MG13 row is the day's margin
    margin("A", kDay2, 120, QVariant());
    margin("A", kDay3, QVariant());
    margin("B", kDay2, 300, "MG17");
    margin("B", kDay2, 400, "MG16");  // without an MG13 row, the largest
    margin("B", kDay3, 70, "MG13", "MCX");
    ledger("B", kDay2, 9, 0, {}, "MCX");
    // Earlier figures: a recalculated day is replaced, an MCX day and a day
    // outside the margins stay.
    for (const auto& [exchange, day] : {std::pair{"NSE", kDay1}, std::pair{"MCX", kDay3}, std::pair{"NSE", kBefore}})
        insert(tables::PCRTABLE, {{"EXCHANGE", exchange}, {"CODE", "B"}, {"TRADE_DATE", day}, {"FINBAL", 1}});
    insert(tables::PCRTABLE, {{"EXCHANGE", "NSE"}, {"CODE", "A"}, {"TRADE_DATE", kDay1}, {"FINBAL", 5}});
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const RunResult result = calculate(range());
        EXPECT_EQ(result.outcome, Outcome::Done);
        EXPECT_EQ(result.message.text, "Data Calculated Successfully");
        EXPECT_EQ(result.message.title, "Message");
        EXPECT_EQ(ledgerRows(),
                  (QStringList{"MCX|B|2024-06-05|1|~|~|~", "NSE|A|2024-06-03|799.45|100|~|0",
                               "NSE|A|2024-06-04|829.45|120|~|0", "NSE|A|2024-06-05|829.45|0|~|0",
                               "NSE|B|2024-05-31|1|~|~|~", "NSE|B|2024-06-03|1|~|~|~", "NSE|B|2024-06-04|0|400|~|0"}));
    }
}

TEST_F(ComplianceCalculationTest, OnlyABillNumberReadingCdsmargInAnyCaseIsLeftOut) {
    struct Case {
        const char* client;
        const char* bill;
        const char* finbal;
    };
    const Case cases[] = {{"A", "cdsmarg", "0"}, {"B", "CdSmArG", "0"},   {"C", "CDSMARG1", "10"},
                          {"D", "CDSMAR", "10"}, {"E", "XCDSMARG", "10"}, {"F", "CDSMARG ", "10"},
                          {"G", "DLYMTM", "10"}};
    QStringList expected;
    for (const Case& c : cases) {
        ledger(c.client, kDay1, 10, 0, c.bill);
        margin(c.client, kDay1, 100);
        expected
            << QStringLiteral("NSE|%1|2024-06-03|%2|100|~|0").arg(QLatin1String(c.client), QLatin1String(c.finbal));
    }
    EXPECT_EQ(calculate(range()).outcome, Outcome::Done);
    EXPECT_EQ(ledgerRows(), expected);
}

TEST_F(ComplianceCalculationTest, AMovementOnADayWithoutAMarginCountsFromTheNextMarginDayOn) {
    ledger("C", kBefore, 40, 0);
    ledger("C", kDay1, 1, 0);
    ledger("C", kDay2, 10, 0);  // no margin that day
    ledger("C", kDay3, 100, 0);
    margin("C", kDay1, 5);
    margin("C", kDay3, 7);
    ledger("D", kDay2, 3, 0);  // a margin on the first day only
    margin("D", kDay1, 2);
    ledger("E", kDay1, 8, 0);  // no margin at all
    EXPECT_EQ(calculate(range()).outcome, Outcome::Done);
    EXPECT_EQ(ledgerRows(),
              (QStringList{"NSE|C|2024-06-03|41|5|~|0", "NSE|C|2024-06-05|151|7|~|0", "NSE|D|2024-06-03|0|2|~|0"}));
}

TEST_F(ComplianceCalculationTest, EachClientCarriesItsOwnBalanceWhateverOrderTheCodesSortIn) {
    // Codes that sort apart from their numbers, each with movements
    // before, between and after its margin days, in cents that add up.
    for (const char* code : {"A1", "A2", "A10"}) {
        ledger(code, kBefore, 0.1, 0);
        ledger(code, kDay1, 0.2, 0);
        ledger(code, kDay2, 0, 0.05);
        ledger(code, kDay3, 7, 0);
    }
    margin("A10", kDay1, 1);
    margin("A10", kDay2, 2);
    margin("A2", kDay2, 3);
    margin("A1", kDay1, 4);
    margin("A1", kDay3, 5);
    EXPECT_EQ(calculate(range()).outcome, Outcome::Done);
    EXPECT_EQ(ledgerRows(), (QStringList{"NSE|A1|2024-06-03|0.3|4|~|0", "NSE|A1|2024-06-05|7.25|5|~|0",
                                         "NSE|A10|2024-06-03|0.3|1|~|0", "NSE|A10|2024-06-04|0.25|2|~|0",
                                         "NSE|A2|2024-06-04|0.25|3|~|0"}));
}

TEST_F(ComplianceCalculationTest, TheMarginColumnFollowsTheExchangeAndTheFirm) {
    struct Case {
        const char* firm;
        const char* exchange;
        const char* margin;
    };
    const Case cases[] = {
        {"VELTO BROKING", "NSE", "10"},    {"CORAL SECURITIES", "NSE", "25"}, {"VUDRA CAPITAL", "NSE", "25"},
        {"CORAL SECURITIES", "MCX", "10"}, {"VELTO BROKING", "USE", "10"},    {"VELTO BROKING", "XYZ", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.firm) + " " + c.exchange);
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUMARGIN)));
        margin("A", kDay1, 10, "MG13", c.exchange, 25);
        session.vars.companyName = QLatin1String(c.firm);
        session.vars.compPrefix = session.vars.companyName.left(3);
        ComplianceRequest r = range();
        r.exchange = QLatin1String(c.exchange);
        calculate(r);
        EXPECT_EQ(value(QStringLiteral("SELECT MARGIN FROM %1 WHERE EXCHANGE = ?").arg(table(tables::PCRTABLE)),
                        {QLatin1String(c.exchange)})
                      .toString(),
                  QLatin1String(c.margin));
    }
}

TEST_F(ComplianceCalculationTest, DepositedSecuritiesAreHeldUpToTheDayAtTheirPriceAndHaircut) {
    margin("A", kDay1, 0);
    margin("A", kDay2, 0);
    margin("B", kDay2, 0);
    deposit("A", "S1", kBefore, 10, 0);
    deposit("A", "S1", kDay2, 0, 4);
    deposit("A", "S2", kDay1, 5, 0);    // no price: adds nothing
    deposit("A", "S3", kDay2, 2, 0);    // no haircut: the full value
    deposit("B", "S1", kDay3, 100, 0);  // after his day
    scrip("S1", 80);
    scrip("S2", 50);
    scrip("S3", QVariant());
    price("S1", 50.125);
    price("S3", 7);
    calculate(range());
    EXPECT_EQ(days(rows(QStringLiteral("SELECT CODE, TRADE_DATE, SEC_VAL FROM %1 ORDER BY CODE, TRADE_DATE")
                            .arg(table(tables::PCRTABLE)))),
              (QStringList{"A|2024-06-03|401", "A|2024-06-04|254.6", "B|2024-06-04|0"}));

    // One firm imports a price per day: only the day's price counts.
    session.vars.companyName = QStringLiteral("KWOLITY SHARES");
    session.vars.compPrefix = QStringLiteral("KWO");
    price("S1", 60, kDay2);
    calculate(range());
    EXPECT_EQ(days(rows(QStringLiteral("SELECT CODE, TRADE_DATE, SEC_VAL FROM %1 ORDER BY CODE, TRADE_DATE")
                            .arg(table(tables::PCRTABLE)))),
              (QStringList{"A|2024-06-03|401", "A|2024-06-04|288", "B|2024-06-04|0"}));

    // Any other firm keeps one price per scrip: a second would value every
    // holding twice, so the run is refused and nothing changes.
    session.vars.companyName = QStringLiteral("VELTO BROKING");
    session.vars.compPrefix = QStringLiteral("VEL");
    const RunResult twice = calculate(range());
    EXPECT_EQ(twice.outcome, Outcome::Refused);
    EXPECT_EQ(twice.message.text, "Scrip S1 has 2 prices in SECURITYVALUEPRICE");
    EXPECT_EQ(count(tables::PCRTABLE, QStringLiteral("SEC_VAL = 288")), 1);
}

TEST_F(ComplianceCalculationTest, ADepositOnADayWithoutAMarginCountsFromTheNextMarginDayOnAndTheDayRoundsAsAWhole) {
    margin("A", kDay1, 0);
    margin("A", kDay3, 0);
    deposit("A", "S1", kDay1, 1, 0);
    deposit("A", "S2", kDay2, 1, 0);  // no margin that day
    scrip("S1", 100);
    scrip("S2", 50);
    price("S1", 1.114);
    price("S2", 0.003);
    calculate(range());
    // 1.114 on the first day; 1.114 and 0.0015 on the third, 1.1155 together
    // where each scrip rounded alone would give 1.11.
    EXPECT_EQ(days(rows(QStringLiteral("SELECT CODE, TRADE_DATE, SEC_VAL FROM %1 ORDER BY CODE, TRADE_DATE")
                            .arg(table(tables::PCRTABLE)))),
              (QStringList{"A|2024-06-03|1.11", "A|2024-06-05|1.12"}));
}

TEST_F(ComplianceCalculationTest, WholePricesAndHaircutsKeepTheFractionOfTheValue) {
    struct Case {
        const char* client;
        double held, price, haircut;
        const char* value;
    };
    // 101 x 75 / 100 and 21 x 75 / 100, each a whole number divided.
    const Case cases[] = {{"A", 1, 101, 75, "75.75"}, {"B", 3, 7, 75, "15.75"}};
    for (const Case& c : cases) {
        const std::string code = std::string("S") + c.client;
        margin(c.client, kDay1, 0);
        deposit(c.client, code.c_str(), kBefore, c.held, 0);
        scrip(code.c_str(), c.haircut);
        price(code.c_str(), c.price);
    }
    ASSERT_EQ(calculate(range()).outcome, Outcome::Done);
    QStringList expected;
    for (const Case& c : cases)
        expected << QStringLiteral("%1|%2").arg(QLatin1String(c.client), QLatin1String(c.value));
    EXPECT_EQ(rows(QStringLiteral("SELECT CODE, SEC_VAL FROM %1 ORDER BY CODE").arg(table(tables::PCRTABLE))),
              expected);
}

// The firm with a price per day values each margin day by its own prices:
// a day without them values nothing, whatever the day before was worth.
TEST_F(ComplianceCalculationTest, ADayWithoutItsOwnPricesValuesNothingForTheFirmPricingEachDay) {
    session.vars.companyName = QStringLiteral("KWOLITY SHARES");
    session.vars.compPrefix = QStringLiteral("KWO");
    for (const QDate& day : {kDay1, kDay2, kDay3})
        margin("A", day, 0);
    deposit("A", "S1", kBefore, 10, 0);
    scrip("S1", 100);
    price("S1", 5, kDay1);
    price("S1", 6, kDay3);
    calculate(range());
    EXPECT_EQ(
        days(rows(
            QStringLiteral("SELECT TRADE_DATE, SEC_VAL FROM %1 ORDER BY TRADE_DATE").arg(table(tables::PCRTABLE)))),
        (QStringList{"2024-06-03|50", "2024-06-04|0", "2024-06-05|60"}));
}

TEST_F(ComplianceCalculationTest, TheClientBoxIsTakenApartAtItsCommasAsTyped) {
    for (const char* code : {"A", "B"})
        margin(code, kDay1, 1);
    // Each named client keeps his own ledger, before and within the range;
    // a client without a margin is never written, named or not.
    ledger("A", kBefore, 10, 0);
    ledger("A", kDay1, 0, 2.5);
    ledger("B", kDay1, 4, 0);
    ledger("C", kDay1, 8, 0);
    struct Case {
        const char* typed;
        QStringList written;
    };
    for (const Case& c : {Case{"A,B", {"A|7.5", "B|4"}}, Case{"A, B", {"A|7.5"}}, Case{"", {"A|7.5", "B|4"}},
                          Case{"B", {"B|4"}}, Case{"B,C", {"B|4"}}}) {
        SCOPED_TRACE(c.typed);
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::PCRTABLE)));
        calculate(range(QLatin1String(c.typed)));
        EXPECT_EQ(rows(QStringLiteral("SELECT CODE, FINBAL FROM %1 ORDER BY CODE").arg(table(tables::PCRTABLE))),
                  c.written);
    }
}

TEST_F(ComplianceCalculationTest, TheCapitalMarketBalanceComesFromTheRegisteredBackOfficeOnly) {
    margin("A", kDay1, 10);
    margin("A", kDay2, 10);
    ComplianceRequest r = range();
    r.includeCapital = true;
    const RunResult unregistered = calculate(r);
    EXPECT_EQ(unregistered.outcome, Outcome::Refused);
    EXPECT_EQ(unregistered.message.title, "Validate");
    EXPECT_EQ(unregistered.message.text,
              "\"Include Capital Financial\" needs the NSE back office, which is not registered");
    EXPECT_EQ(count(tables::PCRTABLE), 0);

    makeSiblingOwner(db(), SiblingKind::CapitalMarket, QStringLiteral("CAPMKT"));
    registerSibling(db(), QStringLiteral("NSE"), QStringLiteral("NSE"), QStringLiteral("CAPMKT"));
    session.siblings = SiblingDatabases::read(session);
    test::insertInto(db(), QStringLiteral("CAPMKT"), QStringLiteral("PARTYTRN"),
                     {{"WDATE", kBefore}, {"PARTY_CD", "A"}, {"CREDIT", 300}, {"DEBIT", 0}, {"BILLNO", "CDSMARG"}});
    test::insertInto(db(), QStringLiteral("CAPMKT"), QStringLiteral("PARTYTRN"),
                     {{"WDATE", kDay2}, {"PARTY_CD", "A"}, {"CREDIT", 0}, {"DEBIT", 100}});
    // A capital-market movement on a day without a margin counts from the
    // next margin day on, beside the day's own movement here; one of a
    // client without a margin is nobody's.
    margin("B", kDay1, 10);
    margin("B", kDay3, 10);
    ledger("B", kDay2, 7, 0);
    for (const auto& [client, day, credit] : {std::tuple{"B", kDay2, 50}, std::tuple{"C", kDay1, 60}})
        test::insertInto(db(), QStringLiteral("CAPMKT"), QStringLiteral("PARTYTRN"),
                         {{"WDATE", day}, {"PARTY_CD", client}, {"CREDIT", credit}, {"DEBIT", 0}});
    ASSERT_EQ(calculate(r).outcome, Outcome::Done);
    EXPECT_EQ(days(rows(QStringLiteral("SELECT CODE, TRADE_DATE, FINBAL, CMFINBAL FROM %1 ORDER BY CODE, TRADE_DATE")
                            .arg(table(tables::PCRTABLE)))),
              (QStringList{"A|2024-06-03|0|300", "A|2024-06-04|0|200", "B|2024-06-03|0|0", "B|2024-06-05|7|50"}));
    // Calculated again without it, the days hold no capital-market figure.
    calculate(range());
    EXPECT_EQ(count(tables::PCRTABLE, QStringLiteral("CMFINBAL IS NULL")), 4);
}

TEST_F(ComplianceCalculationTest, ARunElsewhereOrAFailurePartWayLeavesTheTableAsItWas) {
    // An embedded database lets one writer in at a time: there the lock is
    // its own write lock.
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "needs a server's row locks and number widths";
    margin("A", kDay1, 10);
    insert(tables::PCRTABLE, {{"EXCHANGE", "NSE"}, {"CODE", "A"}, {"TRADE_DATE", kDay1}, {"FINBAL", 5}});
    {
        auto other = database.connect();
        db::Transaction running(*other);
        ASSERT_TRUE(other->dialect().tryLock(*other, QStringLiteral("compliance:NSE")));
        const RunResult held = calculate(range());
        EXPECT_EQ(held.outcome, Outcome::Refused);
        EXPECT_EQ(held.message.text, "Compliance Calculation of NSE is in progress on another workstation!");
    }
    // A balance too large for the table fails the insert after the deletion.
    ledger("A", kBefore, 600000000000, 0);
    ledger("A", kBefore, 600000000000, 0);
    EXPECT_ANY_THROW(calculate(range()));
    EXPECT_EQ(ledgerRows(), QStringList{"NSE|A|2024-06-03|5|~|~|~"});
}

}  // namespace
}  // namespace velto::test
