/*
 * Runs the posting of securities transaction tax against a real test database and checks the
 * ledger lines, messages and outcomes that come back. Trades go in first, a calculation turns them
 * into tax records, and a posting then books those records as PARTYTRN lines under bill number
 * FSTT. The order matters throughout, because a day that is already posted refuses a new
 * calculation until its posting is removed. The fixture holds the exchange, the day and the flag
 * telling whether the re-post question was asked. The last test repeats the posting in a child
 * program that is killed at successive writes, to show that the ledger holds either the old
 * posting or the new one.
 */
#include "BillingTest.h"
#include "KillPoints.h"
#include "billing/taxes/SttPosting.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::billing::taxes;

namespace {

const QDate kDay{2024, 1, 5};  // a Friday

// A posting in a program of its own, killable at each of its writes.
const test::ChildBody dyingPosting("stt-posting", [] {
    // The child program has no fixture, so it builds its session by hand from the data source
    // named in its arguments.
    Session s;
    s.con3 = test::connectTo(test::childArgument("source"));
    s.user = s.vars.accUser = test::testCompany().owner;
    // Counting starts once the connection is open and before the posting runs, so the posting's
    // own writes are among those counted.
    test::countSqliteWrites();
    SttPostingRequest r{QStringLiteral("MCX"),  kDay, kDay, QStringLiteral("again"), QStringLiteral("BANK"), false,
                        QStringLiteral("CLERK")};
    // The question is answered yes without a look at it, since the parent has already posted the
    // day and a no would end in NotRun.
    const RunResult result = SttPosting(s).post(r, [](const ui::Message&) { return true; });
    // A refusal is turned into an exception, so a child that did not post cannot end like one that
    // did.
    if (result.outcome != Outcome::Done)
        throw std::runtime_error(result.message.text.toStdString());
});

// Each test starts with the bank BANK and the user CLERK on the books and COMCLGBANK set to BANK.
// Clients are left to the tests, as some need a particular brokerage method.
class SttPostingTest : public test::BillingTest {
protected:
    SttPostingTest() {
        exchange = QStringLiteral("MCX");
        day = kDay;
        insert(tables::USERFILE, {{"USERID", "CLERK"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "BANK"}, {"PAR_NAME", "Clearing bank"}});
        parameters({{"COMCLGBANK", "BANK"}});
    }

    // A sale of the commodity book worth `value` at price 1.
    void sale(const QString& client, double value, const QDate& on = kDay) {
        // At price 1 the quantity alone sets the turnover, so the expected tax can be read off the
        // call: a sale of 1060 at 1 percent gives 10.6. The quantity is stored negative because
        // this is a sale.
        insert(tables::COTRNMAST, {{"TRADE_DATE", on},
                                   {"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"INSTRUMENT_TYPE", "FUTCOM"},
                                   {"SYMBOL", "GOLD"},
                                   {"EXPIRYDATE", on.addMonths(1)},
                                   {"TRN_QTY", -value},
                                   {"TRADEPRICE", 1},
                                   {"TRADESTATUS", "11"}});
    }

    // The default of 1 percent keeps the sums easy: a sale of 1000 is taxed 10. The calculation
    // must come before a posting, which reads the records it leaves.
    RunResult calculate(double rate = 1) {
        SttCalculationRequest r;
        r.exchange = exchange;
        r.tradeDate = day;
        r.ratePercent = rate;
        r.userId = QStringLiteral("CLERK");
        return SttPosting(session).calculate(r);
    }
    SttPostingRequest request(const QString& narration = QStringLiteral("STT")) {
        // Three days after Friday 5 January is Monday 8 January, so the posting date differs from
        // the trade date and a mix-up of the two would show.
        return {exchange, day, day.addDays(3), narration, QStringLiteral("BANK"), false, QStringLiteral("CLERK")};
    }
    // Answers the re-post question with `yes`, recording that it was asked.
    RunResult post(const SttPostingRequest& r, bool yes = true) {
        // Cleared on each call, so the flag speaks for the latest posting only and not for an
        // earlier one that did ask.
        asked = false;
        return SttPosting(session).post(r, [&](const ui::Message& q) {
            asked = true;
            EXPECT_EQ(q.text, QStringLiteral("STT already Posted!,Do you Want to RePost?"));
            EXPECT_EQ(q.buttons, ui::Buttons::YesNo);
            return yes;
        });
    }
    // A removal is an ordinary request with deleteOnly set. It goes through post() too, so the
    // flag also shows whether a removal put the question.
    RunResult removePosting() {
        SttPostingRequest r = request();
        r.deleteOnly = true;
        return post(r);
    }

    // The posting's lines: account, debit, credit, narration, in side order.
    QStringList lines() {
        // The CASE sorts the bank after the clients whatever their codes, which lets the expected
        // lists end with the balancing line.
        return rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, NARR FROM %1 WHERE BILLNO = 'FSTT' "
                                   "ORDER BY CASE WHEN PARTY_CD = 'BANK' THEN 1 ELSE 0 END, PARTY_CD")
                        .arg(table(tables::PARTYTRN)));
    }
    // Each control number's debits less credits, in paise.
    QStringList outOfBalance() {
        // Both sums are rounded to whole paise before they are compared, so a binary remainder in
        // amounts such as 10.6 and 5.3 does not pass for a difference. No rows means that each
        // control number balances; it also means that when there are no lines, so lines() is
        // checked beside it.
        return rows(QStringLiteral("SELECT CONTROLNO FROM %1 WHERE BILLNO = 'FSTT' GROUP BY CONTROLNO "
                                   "HAVING ROUND(SUM(DEBIT) * 100) <> ROUND(SUM(CREDIT) * 100)")
                        .arg(table(tables::PARTYTRN)));
    }

    bool posted() { return SttPosting(session).posted(exchange, day); }

    bool asked = false;
};

// Runs the whole path of calculation and posting for each way of rounding and each side a line can
// fall on. The bank's line always takes the net of the clients' lines, so the two sides agree.
TEST_F(SttPostingTest, EachClientDebitedAndTheNetCreditedToTheBank) {
    struct Case {
        const char* name;
        // Tax is kept to the paisa when this date is the trade date and rounded to the rupee when
        // it lies a day later or is null.
        QVariant onBill;  // FOSTTONBILLEFFECTDATE
        QList<std::pair<const char*, double>> sales;
        bool payClient;  // C002 paid his tax back
        QStringList lines;
    };
    // A null that still has the date type, so the parameter is written as an empty date and not as
    // an untyped value.
    const QVariant none(QMetaType(QMetaType::QDate));
    // Sales of 1060 and 530 at 1 percent give 10.6 and 5.3. Rounded, they are debits of 11 and 5
    // against a bank credit of 16. With C002 on Pay his 5 becomes a credit and the bank gets 11 -
    // 5 = 6. In the fourth case 1 - 5.3 = -4.3, and the bank's line changes side to a debit of 4.3
    // so that no negative amount is written.
    const Case cases[] = {
        {"rounded to the rupee before the tax goes on the bill",
         kDay.addDays(1),
         {{"C001", 1060}, {"C002", 530}},
         false,
         {"C001|11|0|STT", "C002|5|0|STT", "BANK|0|16|STT"}},
        {"kept to the paisa from the on-bill date",
         kDay,
         {{"C001", 1060}, {"C002", 530}},
         false,
         {"C001|10.6|0|STT", "C002|5.3|0|STT", "BANK|0|15.9|STT"}},
        {"a Pay client credited, the bank's credit lowered",
         none,
         {{"C001", 1060}, {"C002", 530}},
         true,
         {"C001|11|0|STT", "C002|0|5|STT", "BANK|0|6|STT"}},
        {"negative totals outweighing the rest make the bank's line a debit",
         kDay,
         {{"C001", 100}, {"C002", 530}},
         true,
         {"C001|1|0|STT", "C002|0|5.3|STT", "BANK|4.3|0|STT"}},
        {"a day without tax: the bank's line alone, at 0", none, {}, false, {"BANK|0|0|STT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so trades and client rows of the case before must go, or
        // its sales would be taxed again.
        db().execute("DELETE FROM " + table(tables::COTRNMAST));
        db().execute("DELETE FROM " + table(tables::CUPARTYMST_FIXES));
        client(QStringLiteral("C001"));
        client(QStringLiteral("C002"), {{"BROKERAGEMETHOD", c.payClient ? "Pay" : "Charge"}});
        parameters({{"FOSTTONBILLEFFECTDATE", c.onBill}});
        for (const auto& [code, value] : c.sales)
            sale(QString::fromLatin1(code), value);
        // The posting of the case before would make calculate() refuse the day. The first case has
        // none, hence the test. With it removed, the new posting has nothing to replace and must
        // not ask.
        if (posted()) {
            ASSERT_EQ(removePosting().outcome, Outcome::Done);
        }
        const RunResult calculated = calculate();
        ASSERT_EQ(calculated.outcome, Outcome::Done) << calculated.message.text.toStdString();
        EXPECT_EQ(calculated.message.text, QStringLiteral("STT Calculated Successfully for :05-Jan-2024"));
        const RunResult r = post(request());
        ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
        EXPECT_EQ(r.message.text, QStringLiteral("STT Posted Successfully"));
        EXPECT_FALSE(asked);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_TRUE(outOfBalance().isEmpty());
    }
    // The posting date goes to WDATE alone, while TR_DATE and VALUE_DATE keep the trade date. The
    // query counts lines that differ in one of them, and the table now holds the last case's
    // posting.
    EXPECT_EQ(
        count(tables::PARTYTRN, QStringLiteral("BILLNO = 'FSTT' AND (WDATE <> ? OR TR_DATE <> ? OR VALUE_DATE <> ?)"),
              {QDate(2024, 1, 8), kDay, kDay}),
        0);
    // DISTINCT folds equal lines together, so a single row back proves that the lines agree in
    // these columns.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT EXCHANGE, CHQNO, SCRIPCD, TRN_TYPE, "
                                  "QTY, RATE, MKT_RATE, BROK, STAX, POSTED, USERID, CBILLNO, SBILLNO, SEGMENT FROM %1 "
                                  "WHERE BILLNO = 'FSTT'")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"MCX|0|F&O|F|0|0|0|0|0|Y|CLERK|FSTT|FSTT|~"}));
}

// Follows one day through its life: posted, kept on a no, replaced on a yes, closed to
// calculation, removed and opened again.
TEST_F(SttPostingTest, RePostedOnlyOnYesAndRemovedByDeleteOnly) {
    client(QStringLiteral("C001"));
    sale(QStringLiteral("C001"), 1000);
    ASSERT_EQ(calculate().outcome, Outcome::Done);
    ASSERT_EQ(post(request(QStringLiteral("first"))).outcome, Outcome::Done);
    // Kept to show further down that the replacement is written under a control number of its own.
    const QString firstNumber = value("SELECT MAX(CONTROLNO) FROM " + table(tables::PARTYTRN)).toString();

    // A no gives NotRun, not Refused: the request was valid and the user chose to leave things as
    // they are.
    EXPECT_EQ(post(request(QStringLiteral("second")), false).outcome, Outcome::NotRun);
    EXPECT_TRUE(asked);
    EXPECT_EQ(lines(), (QStringList{"C001|10|0|first", "BANK|0|10|first"})) << "No keeps the posting";

    // Found by exchange, trade date and bill number: another posting date
    // and narration are replaced all the same.
    SttPostingRequest other = request(QStringLiteral("second"));
    // Tuesday 9 January in place of Monday 8 January. Had the old posting been looked up by
    // posting date, it would have been missed and both would stand.
    other.postingDate = kDay.addDays(4);
    EXPECT_EQ(post(other).outcome, Outcome::Done);
    EXPECT_TRUE(asked);
    EXPECT_EQ(lines(), (QStringList{"C001|10|0|second", "BANK|0|10|second"}));
    EXPECT_NE(value("SELECT MAX(CONTROLNO) FROM " + table(tables::PARTYTRN)).toString(), firstNumber);

    // New tax figures under a standing posting would no longer match the ledger, so the
    // calculation is refused until the posting is gone.
    const RunResult recalculated = calculate();
    EXPECT_EQ(recalculated.outcome, Outcome::Refused);
    EXPECT_EQ(recalculated.message.text, QStringLiteral("STT Posted for this Date!,Changes Not Allowed"));

    for (int time = 0; time < 2; ++time) {  // the second time there is nothing to remove
        // Removing nothing still counts as Done with the same text, and neither round asks the
        // question.
        const RunResult removed = removePosting();
        EXPECT_EQ(removed.outcome, Outcome::Done);
        EXPECT_EQ(removed.message.title, QStringLiteral("Message"));
        EXPECT_EQ(removed.message.text, QStringLiteral("STT Posting for 05-01-2024 Cancelled Successfully"));
        EXPECT_FALSE(asked);
        EXPECT_TRUE(lines().isEmpty());
    }
    EXPECT_EQ(calculate().outcome, Outcome::Done) << "a removed posting lets the day be calculated again";
}

// A posting stands before the cases run, so each request would have to ask about replacing it.
// That the flag stays false shows the checks come ahead of the question, and the unchanged lines
// show they come ahead of the removal.
TEST_F(SttPostingTest, RefusalsComeFirstAndLeaveTheEarlierPostingWhole) {
    client(QStringLiteral("C001"));
    sale(QStringLiteral("C001"), 1000);
    ASSERT_EQ(calculate().outcome, Outcome::Done);
    ASSERT_EQ(post(request()).outcome, Outcome::Done);
    const QStringList posting = lines();
    struct Case {
        const char* name;
        QString bank;
        // Carries its own quotes and goes into the statement as it is, because NULL has to be
        // written without them.
        const char* code;  // the client record's code, as SQL
        QString message;
    };
    const QString blank = QStringLiteral("Blank Client Codes Exist in STT Records!,Go to STT Edit to Change.");
    const Case cases[] = {
        {"no bank account", QString(), "'C001'", "Invalid Bank A/c!"},
        {"a bank account the books do not know", QStringLiteral("NOBANK"), "'C001'", "Invalid Bank A/c!"},
        // Older versions removed the posting before this test and left the day unposted.
        {"a client record without its code", QStringLiteral("BANK"), "NULL", blank},
        // An empty or blank text (SQLite and the server keep it apart from
        // NULL) is no code either: named here, not left to the books' door.
        {"a client record with an empty code", QStringLiteral("BANK"), "''", blank},
        {"a client record with a blank code", QStringLiteral("BANK"), "'  '", blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes the code it needs, so none depends on what the one before left. Type 20
        // marks the client records.
        db().execute(QStringLiteral("UPDATE %1 SET CLIENTCODE = %2 WHERE RECORDTYPE = '20'")
                         .arg(table(tables::STTFILECO), QLatin1String(c.code)));
        SttPostingRequest r = request(QStringLiteral("again"));
        r.bankAccount = c.bank;
        const RunResult refused = post(r);
        EXPECT_EQ(refused.outcome, Outcome::Refused);
        EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(refused.message.text, c.message);
        EXPECT_FALSE(asked) << "refused before the question";
        EXPECT_EQ(lines(), posting);
    }
}

// The day is posted before the lock is set, so that the refused removal and re-posting have
// something they could have damaged.
TEST_F(SttPostingTest, ALockedDateRefusesCalculationPostingAndRemoval) {
    client(QStringLiteral("C001"));
    sale(QStringLiteral("C001"), 1000);
    ASSERT_EQ(calculate().outcome, Outcome::Done);
    ASSERT_EQ(post(request()).outcome, Outcome::Done);
    // A lock date equal to the trade date already refuses it, so the locked period includes its
    // last day.
    parameters({{"DATABLOCKDATE", kDay}});
    SttPostingRequest again = request();
    // The three calls run in the order written, and the ledger is compared once after them all.
    const RunResult results[] = {calculate(), post(again), removePosting()};
    for (const RunResult& r : results) {
        EXPECT_EQ(r.outcome, Outcome::Refused);
        EXPECT_EQ(r.message.text, QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
        EXPECT_EQ(r.message.icon, ui::Icon::Critical);
    }
    EXPECT_EQ(lines(), (QStringList{"C001|10|0|STT", "BANK|0|10|STT"}));
}

TEST_F(SttPostingTest, ThePostingDateIsTheTradeDateMovedOnByTheMtmDays) {
    struct Case {
        const char* name;
        int mtmDays;
        bool mondayHoliday;
        QDate expected;
    };
    // With one MTM day, Friday the 5th moves over the weekend to Monday the 8th, and a holiday on
    // the 8th pushes it to Tuesday the 9th.
    const Case cases[] = {
        {"MTM days 0: a working trade date is its own", 0, false, kDay},
        {"a Friday with MTM days 1 gives the Monday", 1, false, QDate(2024, 1, 8)},
        {"a holiday Monday gives the Tuesday", 1, true, QDate(2024, 1, 9)},
    };
    for (const Case& c : cases) {
        parameters({{"MTMDAYS", c.mtmDays}});
        // Only the last case wants a holiday, so the table is emptied for each.
        db().execute("DELETE FROM " + table(tables::HOLIDAY));
        if (c.mondayHoliday)  // any exchange's holiday stops the posting
            insert(tables::HOLIDAY, {{"HDATE", QDate(2024, 1, 8)}, {"EXCHANGE", "NSE"}});
        EXPECT_EQ(SttPosting::postingDate(session, exchange, kDay), c.expected) << c.name;
    }
    EXPECT_EQ(SttPosting::narration(kDay), QStringLiteral("Security Transaction Tax(F&O)-05-01-2024"));
}

TEST_F(SttPostingTest, ASecondWorkstationIsRefused) {
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "an embedded company's transaction holds every lock";
    client(QStringLiteral("C001"));
    sale(QStringLiteral("C001"), 1000);
    ASSERT_EQ(calculate().outcome, Outcome::Done);
    auto other = database.connect();
    // Declared after the connection and therefore ended before it closes. Both live to the end of
    // the test, so the lock is still held during the two calls below.
    db::Transaction running(*other);
    // The lock name is built from the exchange. Taking it here by the same function stands in for
    // another workstation at work on MCX.
    ASSERT_TRUE(other->dialect().tryLock(*other, SttPosting::lockName(exchange)));
    // Posting and calculation share the one lock, so a calculation cannot change the records while
    // another workstation posts them.
    for (const RunResult& r : {post(request()), calculate()}) {
        EXPECT_EQ(r.outcome, Outcome::Refused);
        EXPECT_EQ(r.message.text, QStringLiteral("STT Posting of MCX is in progress on another workstation!"));
    }
    EXPECT_TRUE(lines().isEmpty());
}

// Replacing a posting removes old lines and writes new ones. A kill between the two must not leave
// the day empty, doubled or half written.
TEST_F(SttPostingTest, AKilledRePostingLeavesTheEarlierOneWhole) {
    client(QStringLiteral("C001"));
    client(QStringLiteral("C002"));
    sale(QStringLiteral("C001"), 1000);
    sale(QStringLiteral("C002"), 500);
    ASSERT_EQ(calculate().outcome, Outcome::Done);
    ASSERT_EQ(post(request()).outcome, Outcome::Done);
    const QStringList earlier = lines();
    // Each round kills the child one write later than the last. The loop ends when the child
    // outruns its kill point and finishes; the limit of 500 stops a run that never gets there.
    for (int point = 1;; ++point) {
        ASSERT_LT(point, 500) << "the posting never ran to its end";
        const bool killed =
            test::runKilledAt("stt-posting", point, {{QStringLiteral("source"), database.dataSourceText()}});
        const QStringList now = lines();
        const QStringList reposted{"C001|10|0|again", "C002|5|0|again", "BANK|0|15|again"};
        if (!killed) {
            EXPECT_EQ(now, reposted);
            break;
        }
        // Both results are allowed, because a kill can fall before the change takes effect or just
        // after it. If it fell after, the next round replaces lines that already read again, and
        // the end result is the same.
        ASSERT_TRUE(now == earlier || now == reposted) << "killed at write " << point;
        ASSERT_TRUE(outOfBalance().isEmpty()) << "killed at write " << point;
    }
}

}  // namespace
