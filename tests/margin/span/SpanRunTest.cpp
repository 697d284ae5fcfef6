#include "TestDatabase.h"
#include "margin/span/SpanRun.h"
#include "platform/db/Dialect.h"

namespace velto::margin::span {
namespace {

const QDate kDay(2026, 12, 18);
const QDate kDec(2026, 12, 29), kJan(2027, 1, 27);

// A day's trade book, the exchange's risk rows and the masters, seeded
// directly; each figure below is worked out in the comment beside it.
class SpanRunTest : public test::DatabaseTest {
protected:
    SpanRunTest() {
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = 'OWN' WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
        for (const char* code : {"C1", "C2", "C3", "OWN"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Client %1").arg(code)}});
    }

    void trade(const QString& client, const QString& symbol, const QDate& expiry, double qty,
               const QString& instrument = QStringLiteral("FUTCUR"), double strike = 0, const QString& type = {},
               double price = 0, const QDate& on = kDay, const QString& status = QStringLiteral("11"),
               const QString& exchange = QStringLiteral("NSE")) {
        insert(tables::CUTRNMAST,
               {{"TRADE_DATE", on},
                {"EXCHANGE", exchange},
                {"TRADESTATUS", status},
                {"INSTRUMENT_TYPE", instrument},
                {"CLIENTCODE", client},
                {"SYMBOL", symbol},
                {"EXPIRYDATE", expiry},
                {"SECURITYNAME", QStringLiteral("%1%2%3").arg(instrument, symbol, expiry.toString(Qt::ISODate))},
                {"STRIKEPRICE", strike},
                {"OPTIONTYPE", type.isEmpty() ? QVariant() : QVariant(type)},
                {"TRN_QTY", qty},
                {"TRADEPRICE", price},
                {"MULTIPLIER", 1}});
    }
    void array(const QString& symbol, const QString& index, const QDate& expiry, double p1, double strike = 0,
               const QString& callPut = {}, double price = 0, double delta = 1, double spread = 0) {
        insert(tables::CUREPCAT_PARAM_FILE, {{"EXCHANGE", "NSE"},
                                             {"WDATE", kDay},
                                             {"SYMBOL", symbol},
                                             {"INDEXTYPE", index},
                                             {"EXPDATE", expiry},
                                             {"STRIKEPRICE", strike},
                                             {"CALLPUTFLAG", callPut.isEmpty() ? QVariant() : QVariant(callPut)},
                                             {"PARA01", p1},
                                             {"PRICE", price},
                                             {"DELTA", delta},
                                             {"SPREADVAL", spread}});
    }
    void futuresPrice(const QString& symbol, const QDate& expiry, double price) {
        insert(tables::CUREPCAT_PARAM_FILE, {{"EXCHANGE", "NSE"},
                                             {"WDATE", kDay},
                                             {"SYMBOL", symbol},
                                             {"INDEXTYPE", "FUT"},
                                             {"INSTRUMENT_TYPE", "C"},
                                             {"EXPDATE", expiry},
                                             {"PRICE", price}});
    }
    void contract(const QString& symbol, const QDate& expiry, int lot,
                  const QString& exchange = QStringLiteral("NSE")) {
        insert(tables::CUCONTRACTS,
               {{"EXCHANGE", exchange}, {"SYMBOL", symbol}, {"EXPIRYDATE", expiry}, {"MKTLOT", lot}});
    }

    RunResult calculate(SpanRunRequest r = {}) {
        if (r.exchange.isEmpty())
            r.exchange = QStringLiteral("NSE");
        if (r.asOnDate.isEmpty())
            r.asOnDate = kDay.toString(QStringLiteral("dd-MM-yyyy"));
        SpanRun run(session);
        run.prepare();
        return run.run(r);
    }
    // One client's future margined with its margin row: the last run a
    // refused one leaves as it was.
    SpanRunRequest runOnce() {
        array("USDINR", "FUT", kDec, 100);
        trade("C1", "USDINR", kDec, 1000);
        SpanRunRequest r;
        r.marginRows = true;
        EXPECT_EQ(calculate(r).outcome, Outcome::Done);
        return r;
    }
    QStringList margins() {
        return rows(QStringLiteral("SELECT CLIENTCD, SYMBOL, SPAN, MTMVALUE, PREM_MARGIN FROM %1 "
                                   "ORDER BY CLIENTCD, SYMBOL")
                        .arg(table(tables::SYMBOLMARGIN)));
    }
    QStringList marginRows() {
        return rows(QStringLiteral("SELECT CLIENTCD, MARGIN, TOTALMGN, MTMVALUE, INITMARGIN FROM %1 "
                                   "WHERE FILETYPE = 'RS13' ORDER BY CLIENTCD")
                        .arg(table(tables::CUMARGIN)));
    }
};

// USDINR: +5 lots of December at 1000 a lot in scenario 1: SPAN 5000.
// EURINR: +1 lot of December with a nought array beside +1000 bought
// calls priced 2: SPAN 0 - 2000 = -2000, kept since the future bears risk.
// His 'RS13' row: 5000 - 2000 = 3000 of SPAN, no exposure, no premium.
TEST_F(SpanRunTest, ANegativeSymbolLowersTheOthersInTheMarginRow) {
    array("USDINR", "FUT", kDec, 1000);
    array("EURINR", "FUT", kDec, 0);
    array("EURINR", "OPT", kDec, 0, 90, "C", 2);
    trade("C1", "USDINR", kDec, 5000);
    trade("C1", "EURINR", kDec, 1000);
    trade("C1", "EURINR", kDec, 1000, "OPTCUR", 90, "CE", 0, kDay.addDays(-1));
    SpanRunRequest r;
    r.marginRows = true;
    const RunResult result = calculate(r);
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.message.text, QStringLiteral("Margin Calculated Successfully"));
    EXPECT_EQ(result.message.title, QStringLiteral("Message"));
    EXPECT_EQ(margins(), (QStringList{"C1|EURINR|-2000|0|~", "C1|USDINR|5000|0|~"}));
    EXPECT_EQ(marginRows(), (QStringList{"C1|3000|3000|0|3000"}));
}

// One symbol: +1 lot of a nought array and +1000 bought calls priced 0.50
// give SPAN -500; exposure 1000 x 1 % x 80 / 100 = 800; the calls were
// bought today at 0.10, a premium of 100. MARGIN 0 + 800 + 100 = 900,
// INITMARGIN 0 since the SPAN is negative.
TEST_F(SpanRunTest, PremiumCountsInTheMarginButNotBesideANegativeSpan) {
    array("USDINR", "FUT", kDec, 0);
    array("USDINR", "OPT", kDec, 0, 84, "C", 0.5);
    futuresPrice("USDINR", kDec, 80);
    insert(tables::CUMTMPER, {{"INSTRUMENT", "USDINR"}, {"TYPE", "FUTCUR"}, {"MTMVALPER", 1}});
    trade("C1", "USDINR", kDec, 1000);
    trade("C1", "USDINR", kDec, 1000, "OPTCUR", 84, "CE", 0.1);
    SpanRunRequest r;
    r.marginRows = true;
    r.premium = true;
    ASSERT_EQ(calculate(r).outcome, Outcome::Done);
    EXPECT_EQ(margins(), (QStringList{"C1|USDINR|-500|800|100"}));
    EXPECT_EQ(marginRows(), (QStringList{"C1|900|900|800|0"}));
}

// C2 holds USDINR and EURINR futures and paid 600 of premium today for
// calls of a third symbol he no longer holds; C3 paid 300 and holds nothing
// open. The premium sits on C2's first symbol only, and C3 gets a row of
// his own: each 'RS13' row counts a premium once.
TEST_F(SpanRunTest, ADayPremiumIsCountedOncePerClient) {
    array("USDINR", "FUT", kDec, 100);
    array("EURINR", "FUT", kDec, 200);
    trade("C2", "USDINR", kDec, 1000);
    trade("C2", "EURINR", kDec, 1000);
    trade("C2", "GBPINR", kDec, 1000, "OPTCUR", 100, "CE", 0.6);
    trade("C2", "GBPINR", kDec, -1000, "OPTCUR", 100, "CE", 0);
    trade("C3", "GBPINR", kDec, 1000, "OPTCUR", 100, "PE", 0.3);
    trade("C3", "GBPINR", kDec, -1000, "OPTCUR", 100, "PE", 0);
    SpanRunRequest r;
    r.marginRows = true;
    r.premium = true;
    ASSERT_EQ(calculate(r).outcome, Outcome::Done);
    EXPECT_EQ(margins(), (QStringList{"C2|EURINR|200|0|600", "C2|USDINR|100|0|~", "C3|~|0|0|300"}));
    EXPECT_EQ(marginRows(), (QStringList{"C2|900|900|0|900", "C3|300|300|0|300"}));
}

// Only what is open on the day counts: a contract expiring on the day does;
// trades after the day, brought- and carried-forward rows, contracts expired
// before the day, another exchange's trades and the firm's own clearing code
// do not. "HINDALC0" is margined as "HINDALCO".
TEST_F(SpanRunTest, OnlyTheDaysOpenPositionsOfClientsAreMargined) {
    array("USDINR", "FUT", kDay, 10);
    array("HINDALCO", "FUT", kDec, 7);
    trade("C1", "USDINR", kDay, 1000);
    trade("C1", "USDINR", kDay, 1000, "FUTCUR", 0, {}, 0, kDay.addDays(1));
    trade("C1", "USDINR", kDay, 1000, "FUTCUR", 0, {}, 0, kDay, QStringLiteral("BF"));
    trade("C1", "USDINR", kDay, 1000, "FUTCUR", 0, {}, 0, kDay, QStringLiteral("CF"));
    trade("C1", "USDINR", kDay.addDays(-1), 1000, "FUTCUR", 0, {}, 0, kDay.addDays(-2));
    trade("C1", "USDINR", kDay, 1000, "FUTCUR", 0, {}, 0, kDay, QStringLiteral("11"), QStringLiteral("USE"));
    trade("OWN", "USDINR", kDay, 1000);
    trade("C2", "HINDALC0", kDec, 2000);
    ASSERT_EQ(calculate().outcome, Outcome::Done);
    EXPECT_EQ(margins(), (QStringList{"C1|USDINR|10|0|~", "C2|HINDALCO|14|0|~"}));
}

// Trades keyed before the trade book kept statuses have none; they are
// neither brought nor carried forward and count like any other: 2 lots at 10.
TEST_F(SpanRunTest, ATradeWithoutStatusIsOpen) {
    array("USDINR", "FUT", kDec, 10);
    trade("C1", "USDINR", kDec, 1000);
    trade("C1", "USDINR", kDec, 1000, "FUTCUR", 0, {}, 0, kDay, QStringLiteral("NONE"));
    db().execute(
        QStringLiteral("UPDATE %1 SET TRADESTATUS = NULL WHERE TRADESTATUS = 'NONE'").arg(table(tables::CUTRNMAST)));
    ASSERT_EQ(calculate().outcome, Outcome::Done);
    EXPECT_EQ(margins(), (QStringList{"C1|USDINR|20|0|~"}));
}

// A firm whose name begins "QOF" margins its contra clients the other way:
// C1's +2 lots bought are margined as 2 sold (scenario 1 of 50 a lot:
// -100, worst 0), C2's as bought (100).
TEST_F(SpanRunTest, ContraClientsOfOneFirmAreMarginedReversed) {
    insert(tables::ACGROUP, {{"CLIENTCD", "C1"}, {"GROUPID", "CONTRA"}});
    array("USDINR", "FUT", kDec, 50);
    trade("C1", "USDINR", kDec, 2000);
    trade("C2", "USDINR", kDec, 2000);
    SpanRunRequest r;
    r.companyName = QStringLiteral("QOF FOREX LTD");
    ASSERT_EQ(calculate(r).outcome, Outcome::Done);
    EXPECT_EQ(margins(), (QStringList{"C1|USDINR|0|0|~", "C2|USDINR|100|0|~"}));
    r.companyName = QStringLiteral("OTHER FOREX LTD");
    ASSERT_EQ(calculate(r).outcome, Outcome::Done);
    EXPECT_EQ(margins(), (QStringList{"C1|USDINR|100|0|~", "C2|USDINR|100|0|~"}));
}

// Lots come from the contract master: the scan's from the farthest
// contract on the exchange still open on the day, else 1000; the option
// value's from the farthest of any exchange. EURINR's contracts have all
// expired: +4000 at 1000 a lot in scenario 1 of 3 gives 12. USDINR's open
// contract has lots of 2000: +4000 is 2 lots of 3, 6; bought options alone
// (GBPINR) pay no SPAN.
TEST_F(SpanRunTest, LotsComeFromTheContractMaster) {
    contract("EURINR", kDay.addDays(-3), 500);
    contract("USDINR", kDec, 2000);
    contract("USDINR", kDay.addDays(-30), 4000);
    contract("USDINR", kJan.addMonths(5), 8000, QStringLiteral("USE"));
    array("EURINR", "FUT", kDec, 3);
    array("USDINR", "FUT", kDec, 3);
    array("GBPINR", "OPT", kDec, 5, 100, "C", 1);
    trade("C1", "EURINR", kDec, 4000);
    trade("C1", "USDINR", kDec, 4000);
    trade("C1", "GBPINR", kDec, 4000, "OPTCUR", 100, "CE");
    ASSERT_EQ(calculate().outcome, Outcome::Done);
    EXPECT_EQ(margins(), (QStringList{"C1|EURINR|12|0|~", "C1|GBPINR|0|0|~", "C1|USDINR|6|0|~"}));
}

// With a client in the box only his positions are margined and only his
// 'RS13' row of the day is replaced.
TEST_F(SpanRunTest, OneClientsRunReplacesHisMarginRowAlone) {
    array("USDINR", "FUT", kDec, 100);
    trade("C1", "USDINR", kDec, 1000);
    trade("C2", "USDINR", kDec, 2000);
    SpanRunRequest r;
    r.marginRows = true;
    ASSERT_EQ(calculate(r).outcome, Outcome::Done);
    trade("C1", "USDINR", kDec, 2000);
    trade("C2", "USDINR", kDec, 2000);
    r.client = QStringLiteral("C1");
    ASSERT_EQ(calculate(r).outcome, Outcome::Done);
    EXPECT_EQ(margins(), (QStringList{"C1|USDINR|300|0|~"}));
    EXPECT_EQ(marginRows(), (QStringList{"C1|300|300|0|300", "C2|200|200|0|200"}));
}

// A date that reads as none is refused before anything is touched: the
// last run's margins and margin rows stay as they were.
TEST_F(SpanRunTest, ABadDateLeavesEverythingAsItWas) {
    const SpanRunRequest r = runOnce();
    const QStringList before = margins(), rowsBefore = marginRows();
    const std::pair<QString, QString> bad[] = {
        {QStringLiteral(" "), {}},
        {QStringLiteral("31-02-2026"), {}},
        {QStringLiteral("18/12/26x"), {}},
        {kDay.toString(QStringLiteral("dd-MM-yyyy")), QStringLiteral("29-13-2026")}};
    for (const auto& [asOn, nearExpiry] : bad) {
        SpanRunRequest b = r;
        b.asOnDate = asOn;
        b.nearExpiry = nearExpiry;
        SpanRun run(session);
        run.prepare();
        const RunResult result = run.run(b);
        EXPECT_EQ(result.outcome, Outcome::Refused) << asOn.toStdString();
        EXPECT_EQ(result.message.text, QStringLiteral("Invalid Date"));
        EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(margins(), before);
        EXPECT_EQ(marginRows(), rowsBefore);
    }
}

// A failure part-way undoes the whole run: a margin wider than the stored
// margins' column (10^11 lots at 100) stops the write after SYMBOLMARGIN was
// emptied, and the last run's margins and margin rows are there as they were.
// An embedded database keeps the wider number, so only the server fails here.
TEST_F(SpanRunTest, AFailurePartWayLeavesTheLastRunAsItWas) {
    if (test::testEngine() == db::Engine::Sqlite)
        GTEST_SKIP() << "SQLite stores a number wider than its column";
    array("USDINR", "FUT", kDec, 100);
    trade("C1", "USDINR", kDec, 1000);
    SpanRunRequest r;
    r.marginRows = true;
    ASSERT_EQ(calculate(r).outcome, Outcome::Done);
    trade("C2", "USDINR", kDec, 1e14);
    const RunResult failed = calculate(r);
    EXPECT_EQ(failed.outcome, Outcome::Failed);
    EXPECT_NE(failed.message.text, QStringLiteral("Margin Calculated Successfully"));
    EXPECT_EQ(margins(), (QStringList{"C1|USDINR|100|0|~"}));
    EXPECT_EQ(marginRows(), (QStringList{"C1|100|100|0|100"}));
}

// The day is margined on the exchange's risk parameters of the day: with
// none of the exchange loaded the run is refused and the last run's margins
// stay; on an older file's it is done and says whose day it used.
TEST_F(SpanRunTest, TheRiskParametersOfTheDayAreChecked) {
    const SpanRunRequest r = runOnce();
    const QStringList before = margins(), rowsBefore = marginRows();
    const struct {
        const char* name;
        QString exchange;  // of the risk rows
        QDate fileDate;
        Outcome outcome;
        QString text;
        ui::Icon icon;
    } cases[] = {
        {"NoneOfTheExchange", QStringLiteral("BSE"), kDay, Outcome::Refused,
         QStringLiteral("No risk parameters of NSE are loaded: import its risk parameter file first."),
         ui::Icon::Information},
        {"TheDayBefores", QStringLiteral("NSE"), kDay.addDays(-1), Outcome::Done,
         QStringLiteral("Margin Calculated Successfully\n\nThe risk parameters of NSE used are those of 17-12-2026, "
                        "not of 18-12-2026."),
         ui::Icon::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("UPDATE %1 SET EXCHANGE = ?, WDATE = ?").arg(table(tables::CUREPCAT_PARAM_FILE)),
                     {c.exchange, c.fileDate});
        const RunResult result = calculate(r);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message.text, c.text);
        EXPECT_EQ(result.message.icon, c.icon);
        EXPECT_EQ(margins(), before);
        EXPECT_EQ(marginRows(), rowsBefore);
    }
}

// A contract the risk parameters leave out is not margined as no risk: the
// run names each client's position the file does not value and keeps the
// last run's margins. Here the file holds USDINR's January future and its
// December 84 call alone: C1's three December futures and C2's written
// December 85 calls have no risk array; C3's January future has one, and
// C1's December 84 call bought and sold again is no position. With the
// rows given, C1's 2 lots lose 300, C2's written calls gain in the one
// scenario and are worth -5000 x 0.20: 0 - (-1000) = 1000.
TEST_F(SpanRunTest, AnOpenPositionWithoutARiskArrayIsNamed) {
    const SpanRunRequest r = runOnce();
    const QStringList before = margins(), rowsBefore = marginRows();
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUREPCAT_PARAM_FILE)));
    array("USDINR", "FUT", kJan, 100);
    array("USDINR", "OPT", kDec, 50, 84, "C", 0.5);
    trade("C1", "USDINR", kDec, 2000);
    trade("C1", "USDINR", kDec, 84, "OPTCUR", 84, "CE");
    trade("C1", "USDINR", kDec, -84, "OPTCUR", 84, "CE");
    trade("C2", "USDINR", kDec, -5000, "OPTCUR", 85, "CE");
    trade("C3", "USDINR", kJan, 1000);
    const RunResult result = calculate(r);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(result.message.text,
              QStringLiteral("The risk parameters of NSE hold no risk array for these positions; import the "
                             "exchange's whole risk parameter file and calculate again:\n"
                             "C1 FUTCUR USDINR 29-12-2026\nC2 OPTCUR USDINR 29-12-2026 85.00 CE"));
    EXPECT_EQ(margins(), before);
    EXPECT_EQ(marginRows(), rowsBefore);

    array("USDINR", "FUT", kDec, 100);
    array("USDINR", "OPT", kDec, 30, 85, "C", 0.2);
    ASSERT_EQ(calculate(r).outcome, Outcome::Done);
    EXPECT_EQ(margins(), (QStringList{"C1|USDINR|300|0|~", "C2|USDINR|1000|0|~", "C3|USDINR|100|0|~"}));
}

// While another workstation calculates, a second run is refused and
// changes nothing.
TEST_F(SpanRunTest, ASecondRunIsRefused) {
    array("USDINR", "FUT", kDec, 100);
    trade("C1", "USDINR", kDec, 1000);
    ASSERT_EQ(calculate().outcome, Outcome::Done);
    trade("C1", "USDINR", kDec, 1000);
    const std::unique_ptr<db::Connection> other = database.connect();
    db::Transaction holding(*other);
    if (test::testEngine() == db::Engine::Sqlite)  // its writer's lock: no need to wait the half minute
        db().execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    ASSERT_TRUE(other->dialect().tryLock(*other, QStringLiteral("span:") + owner()));
    const RunResult result = calculate();
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.text, QStringLiteral("SPAN Margin is being calculated on another workstation!"));
    EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(margins(), (QStringList{"C1|USDINR|100|0|~"}));
}

// The run sends as many statements for many clients as for one.
TEST_F(SpanRunTest, StatementsDoNotGrowWithTheClients) {
    array("USDINR", "FUT", kDec, 100);
    array("USDINR", "OPT", kDec, 0, 84, "C", 0.5);
    SpanRunRequest r;
    r.marginRows = true;
    r.premium = true;
    const auto statements = [&] {
        const qint64 before = db().statementCount();
        EXPECT_EQ(calculate(r).outcome, Outcome::Done);
        return db().statementCount() - before;
    };
    trade("C1", "USDINR", kDec, 1000);
    trade("C1", "USDINR", kDec, 1000, "OPTCUR", 84, "CE", 0.1);
    statements();  // the session's position table is made once
    const qint64 one = statements();
    for (int i = 0; i < 30; ++i) {
        const QString code = QStringLiteral("K%1").arg(i);
        trade(code, "USDINR", kDec, 1000 * (i + 1));
        trade(code, "USDINR", kDec, 1000, "OPTCUR", 84, "CE", 0.1);
    }
    EXPECT_EQ(statements(), one);
    EXPECT_EQ(count(tables::SYMBOLMARGIN), 31);
}

}  // namespace
}  // namespace velto::margin::span
