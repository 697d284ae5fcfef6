/*
 * Runs a whole day's charge sequence and checks the bills it leaves, the conditions under which it
 * refuses, and how it behaves beside other runs. The fixture seeds rates, two clients and three
 * trades, so that one bill of each requested type results. request() gives the day's standard run,
 * which tests narrow to a client or move to another exchange. bills() takes a picture of the bill
 * table, which tests compare before and after a run to show that nothing changed.
 */
#include "BillingTest.h"
#include "billing/ChargesRun.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::billing;

namespace {

// The day's charge sequence as one run: what it refuses before changing
// anything, and that a rerun replaces.
class ChargesRunTest : public test::BillingTest {
protected:
    ChargesRunTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        parameters({{"STAXPER", 18}, {"MTMDAYS", 1}});
        rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.0019}});
        rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"),
             {{"TAXPER", 0.002}, {"OPTPER", 0.003}, {"SPFLAG", "P"}});
        client(QStringLiteral("C001"));
        client(QStringLiteral("C002"));
        // The three trades lead to three bill types: a future still running gives DLYMTM for C001,
        // while C002 gets DLYEXP for the future expiring today and OPTDLY for the option.
        trade({.price = 83.125, .qty = 10, .brok = 5});
        trade({.client = QStringLiteral("C002"), .expiry = day, .price = 83, .qty = -3, .brok = 2});
        trade({.client = QStringLiteral("C002"),
               .instrument = QStringLiteral("OPTCUR"),
               .price = 0.5,
               .qty = 100,
               .brok = 1,
               .strike = 83});
    }

    ChargesRequest request() const {
        ChargesRequest r;
        r.tradeDate = day;
        r.exchange = exchange;
        r.types = {BillType::DlyMtm, BillType::DlyExp, BillType::OptDly};
        return r;
    }
    // Selects every column, so two equal pictures mean equal bills and not just equal bill
    // numbers. A column that changed with each run would break the rerun test.
    QStringList bills() { return rows(QStringLiteral("SELECT * FROM %1 ORDER BY BILLNO").arg(table(tables::CUBILL))); }
};

TEST_F(ChargesRunTest, BuildsEachTypeAndARerunLeavesTheSameRows) {
    const ChargesResult first = ChargesRun(session, request()).run();
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString() << first.error.toStdString();
    // A bill of each type a client traded, none of a type he did not.
    EXPECT_EQ(first.billsByType.value(QStringLiteral("DLYMTM")), 1);
    EXPECT_EQ(first.billsByType.value(QStringLiteral("DLYEXP")), 1);
    EXPECT_EQ(first.billsByType.value(QStringLiteral("OPTDLY")), 1);
    // MTMDAYS is 1 and counts working days, so 2024-01-05 skips the weekend. The cut to ten
    // characters drops a time part, if the database returns one.
    EXPECT_EQ(
        value(QStringLiteral("SELECT BILLDATE FROM %1 WHERE BILLNO = 'DLYMTM/C001-0501'").arg(table(tables::CUBILL)))
            .toString()
            .left(10),
        QStringLiteral("2024-01-08"))
        << "settled a working day later: Friday's bills on Monday";
    // GST (seeded from July 2017) found no dealing branch for these clients.
    EXPECT_EQ(first.withoutGst.size(), 3) << first.withoutGst.join(u' ').toStdString();
    // A client's bill built again soon after is planned by the day's bills.
    expectCountedByThePlanner({tables::CUBILL, tables::SCRIPSUMCUR});
    const QStringList once = bills();

    const ChargesResult second = ChargesRun(session, request()).run();
    ASSERT_EQ(second.outcome, Outcome::Done) << second.message.text.toStdString();
    EXPECT_EQ(bills(), once);
}

TEST_F(ChargesRunTest, RefusesBeforeChangingAnything) {
    // A finished run first, so that there are bills a refused run could damage; the comparison
    // would prove little on an empty table.
    ASSERT_EQ(ChargesRun(session, request()).run().outcome, Outcome::Done);
    const QStringList before = bills();
    // Each refusal is set up, checked and then undone before the next one. A condition left
    // standing could answer in place of the one being tested.
    const auto refused = [&](const QString& text) {
        const ChargesResult r = ChargesRun(session, request()).run();
        EXPECT_EQ(r.outcome, Outcome::Refused);
        EXPECT_EQ(r.message.text, text);
        EXPECT_EQ(bills(), before);
    };

    // The lock date is the trade date itself, so a day equal to it counts as locked. The fixture's
    // login is ADMIN, and the lock holds for it too.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {day});
    refused(QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = NULL").arg(table(tables::CUPARA)));

    // Two default stamp rows in force: every client's stamp would count twice.
    rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.001}});
    refused(
        QStringLiteral("Bills of 05-01-2024 NSE would read these rows twice; correct them first:\n"
                       "TAXMASTER NSE STAMP ZZZZZZ (CLIENT)"));
    // Picks out the added row by its rate; the fixture's default stamp row has 0.002 and must stay
    // for the steps that follow.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE TAXPER = 0.001").arg(table(tables::TAXMASTER)));

    // The trade alone brings in C999, with no row in the client master; the run names such clients
    // instead of leaving them out.
    trade({.client = QStringLiteral("C999"), .price = 83, .qty = 1});
    refused(QStringLiteral("Clients not in the client master: C999"));
    db().execute(QStringLiteral("DELETE FROM %1 WHERE CLIENTCODE = 'C999'").arg(table(tables::CUTRNMAST)));

    // One ledger line with a bill's number and the day as value date is enough to count the day as
    // posted.
    insert(tables::PARTYTRN,
           {{"PARTY_CD", "C001"}, {"BILLNO", "DLYMTM/C001-0501"}, {"VALUE_DATE", day}, {"DEBIT", 10}});
    refused(QStringLiteral("Bills of 05-01-2024 are posted: cancel the posting first."));
}

// From the buy-side start date a stamp type other than "C" reads the
// clearing corporation's stamp file, which this version does not import:
// without the day's file every bill would go out without its stamp duty.
TEST_F(ChargesRunTest, StampDutyFromTheStampFileRefusesADayWithoutTheFile) {
    const QString refusal = QStringLiteral(
        "Stamp duty of 05-01-2024 NSE comes from the stamp file (STAMP BUYSIDE TYPE \"I\"), and no stamp file of "
        "the day is imported. This version does not import it: set STAMP BUYSIDE TYPE to \"C\" to compute the "
        "stamp duty.");
    // A type that is not set behaves as I: the null case expects the very same text, with "I" in
    // it.
    for (const QVariant& type : {QVariant(QStringLiteral("I")), QVariant()}) {
        SCOPED_TRACE(type.toString().toStdString());
        parameters({{"STAMP_BUY_STARTDATE", day.addDays(-10)}, {"STAMP_BUY_TYPE", type}});
        const ChargesResult r = ChargesRun(session, request()).run();
        EXPECT_EQ(r.outcome, Outcome::Refused);
        EXPECT_EQ(r.message.text, refusal);
        EXPECT_TRUE(bills().isEmpty());
    }
    // Another day's file is not the day's.
    const auto stampFile = [&](const QDate& of) {
        insert(tables::CUSTAMPFILE, {{"RECORDTYPE", "30"},
                                     {"STAMPDATE", of},
                                     {"TYPE", "E"},
                                     {"EXCHANGE", exchange},
                                     {"CLIENTCODE", "C001"},
                                     {"TOTALSTAMP", 4}});
    };
    // The stamp date has to be the trade date; a file from the day before still ends in the same
    // refusal.
    stampFile(day.addDays(-1));
    EXPECT_EQ(ChargesRun(session, request()).run().message.text, refusal);
    stampFile(day);
    const ChargesResult filed = ChargesRun(session, request()).run();
    ASSERT_EQ(filed.outcome, Outcome::Done) << filed.message.text.toStdString();
    // The 4 is the file's TOTALSTAMP for C001, so the duty was read from the file and not computed
    // from the stamp rates. C002 has no row in the file, and the run is still Done.
    EXPECT_EQ(value(QStringLiteral("SELECT STAMP FROM %1 WHERE BILLNO = 'DLYMTM/C001-0501'").arg(table(tables::CUBILL)))
                  .toDouble(),
              4);
    // Before the start date the program computes it, file or none.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUSTAMPFILE)));
    // The start date is now the day after the trade date, which puts the day before the buy-side
    // rule.
    parameters({{"STAMP_BUY_STARTDATE", day.addDays(1)}});
    EXPECT_EQ(ChargesRun(session, request()).run().outcome, Outcome::Done);
}

// A client's bills read his own master rows: another client's twin row
// refuses the day's bills, not his.
TEST_F(ChargesRunTest, AClientsRunLooksAtHisOwnMasterRows) {
    // The second master row for C002 would make each join on the client return his trades twice.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C002"}, {"PAR_NAME", "C002 again"}});
    const ChargesResult all = ChargesRun(session, request()).run();
    EXPECT_EQ(all.outcome, Outcome::Refused);
    EXPECT_EQ(all.message.text, QStringLiteral("Bills of 05-01-2024 NSE would read these rows twice; correct them "
                                               "first:\nCUPARTYMST C002"));
    ChargesRequest one = request();
    one.client = QStringLiteral("C001");
    const ChargesResult his = ChargesRun(session, one).run();
    ASSERT_EQ(his.outcome, Outcome::Done) << his.message.text.toStdString() << his.error.toStdString();
    // Just C001's bill is there: his own run built it, and the refused run for all clients left
    // nothing behind.
    EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO FROM %1 ORDER BY BILLNO").arg(table(tables::CUBILL))),
              QStringList{QStringLiteral("DLYMTM/C001-0501")});
    // Narrowing the run to a client does not skip the check; it limits it to that client's rows,
    // and C002's are the doubled ones.
    one.client = QStringLiteral("C002");
    EXPECT_EQ(ChargesRun(session, one).run().outcome, Outcome::Refused);
}

TEST_F(ChargesRunTest, ASecondRunOfTheExchangeIsRefused) {
    std::unique_ptr<db::Connection> other = database.connect();
    // The lock is taken inside a transaction on a second connection, which stays open until the
    // test ends and so plays the other workstation.
    db::Transaction holding(*other);
    if (test::testEngine() == db::Engine::Sqlite)  // its writer's lock: no need to wait the half minute
        db().execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    // The lock's name contains the exchange, so it holds back a second run for NSE but not one for
    // BSE.
    ASSERT_TRUE(other->dialect().tryLock(*other, QStringLiteral("bills:NSE")));
    const ChargesResult r = ChargesRun(session, request()).run();
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(r.message.text, QStringLiteral("Bill Posting of NSE is in progress on another workstation!"));
    EXPECT_EQ(count(tables::CUBILL), 0);
}

// Two workstations billing two exchanges at once: each run's work rows are
// its own session's, so each builds exactly its own clients' bills.
TEST_F(ChargesRunTest, TwoExchangesBilledAtOnceKeepTheirWorkApart) {
    // BSE gets its own parameters, client row and trade. C001 trades on both exchanges, so mixed
    // work rows would show in his bills.
    parameters({{"STAXPER", 18}}, QStringLiteral("BSE"));
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C001"}, {"EXCHANGE", "BSE"}});
    insert(tables::CUTRNMAST, {{"TRN_SLNO", 900},
                               {"TRADENO", 900},
                               {"TRADE_DATE", day},
                               {"EXCHANGE", "BSE"},
                               {"CLIENTCODE", "C001"},
                               {"INSTRUMENT_TYPE", "FUTCUR"},
                               {"SYMBOL", "USDINR"},
                               {"EXPIRYDATE", day.addMonths(1)},
                               {"TRADEPRICE", 83},
                               {"TRN_QTY", 2},
                               {"MULTIPLIER", 1000},
                               {"TRADESTATUS", "11"},
                               {"TRN_BROK", 4}});
    // Each worker gets a session of its own and has to use s, not the fixture's session; the login
    // is set again because these sessions do not take it from the fixture. The index decides the
    // exchange.
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        s.vars.loginUserId = QStringLiteral("ADMIN");
        ChargesRequest r = request();
        r.exchange = i == 0 ? QStringLiteral("NSE") : QStringLiteral("BSE");
        const ChargesResult result = ChargesRun(s, r).run();
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString() << result.error.toStdString();
    });
    // Both exchanges give the bill the same number, DLYMTM/C001-0501, so a bill is identified by
    // number and exchange together. Brokerage of 4 and 5 shows that neither run picked up the
    // other's trade.
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE, BILLNO, BROK FROM %1 WHERE BILLTYPE = 'DLYMTM' ORDER BY EXCHANGE, "
                                  "BILLNO")
                       .arg(table(tables::CUBILL))),
              (QStringList{QStringLiteral("BSE|DLYMTM/C001-0501|4"), QStringLiteral("NSE|DLYMTM/C001-0501|5")}));
}

}  // namespace
