/*
 * Runs the expense module against a test database: the master of expense types, the schedule of
 * charges per client, and the posting that turns schedule rows into balanced party entries. The
 * fixture lays down tax rates, states, branches and two types; tests then add customers and
 * schedule rows, call post() and read the result back through lines(). A posting needs the
 * customer, the type and a schedule row valid on its date, so these come first. Later tests cover
 * what stops a posting: a month already posted, a locked date, or another workstation at work.
 */
#include "BillingTest.h"
#include "OtherWorkstation.h"
#include "billing/expenses/ExpenseMaster.h"
#include "billing/expenses/ExpensePosting.h"
#include "billing/expenses/ExpenseSchedule.h"
#include "common/DataLock.h"

using namespace velto;
using namespace velto::billing::expenses;

namespace {

// Seeds both exchanges with accounts and rates that differ by exchange, so a line posted with the
// wrong exchange's parameters shows up in the account name or the amount.
class ExpensesTest : public test::BillingTest {
protected:
    // Runs before each test. The checks at its end are EXPECT_ because the ASSERT_ macros return
    // from the function, which a constructor does not allow.
    ExpensesTest() {
        session.vars.loginName = QStringLiteral("Clerk");
        for (const char* exch : {"NSE", "MCX"}) {
            if (count(tables::CUPARA, "EXCHANGE = ?", {QString::fromLatin1(exch)}) == 0)
                insert(tables::CUPARA, {{"EXCHANGE", exch}});
            const QString e = QString::fromLatin1(exch);
            // service tax 14 % until GST came, with both cesses from mid-2016
            parameters({{"STAXPER", 0},
                        {"STAXPER_OLD", 14},
                        {"NEWSTAXDATE", QDate(2017, 7, 1)},
                        {"STAXCD", "STAX-" + e},
                        {"SBCCONTROLCODE", "SBC-" + e},
                        {"SBCAPPDATE", QDate(2016, 6, 1)},
                        {"KKCCONTROLCODE", "KKC-" + e},
                        {"KKCAPPDATE", QDate(2016, 6, 1)},
                        {"DEF_STCODE", "27"}},
                       e);
            // The cess rates differ by exchange: on a charge of 500, 0.5 % gives 2.5 for NSE and
            // 0.25 % gives 1.25 for MCX. These rows begin in January 2016, before the SBCAPPDATE
            // and KKCAPPDATE of June, which lets a test tell the two dates apart.
            insert(tables::SBCSTAXMST, {{"SBCTAXTYPE", "SBC-" + e},
                                        {"SBCTAXPER", e == "NSE" ? 0.5 : 0.25},
                                        {"DATEFROM", QDate(2016, 1, 1)},
                                        {"DATETO", QDate(2017, 6, 30)}});
            insert(tables::SBCSTAXMST, {{"SBCTAXTYPE", "KKC-" + e},
                                        {"SBCTAXPER", e == "NSE" ? 0.5 : 0.25},
                                        {"DATEFROM", QDate(2016, 1, 1)},
                                        {"DATETO", QDate(2017, 6, 30)}});
            for (const char* gst : {"CGST", "SGST", "UTT"})
                staxRate(gst, 9, QDate(2017, 7, 1), QDate(2050, 12, 31), e);
            staxRate("IGST", 18, QDate(2017, 7, 1), QDate(2050, 12, 31), e);
        }
        // One ordinary state and one union territory: the UT flag decides whether the second half
        // of the tax goes to SGST or UTT.
        insert(tables::STATEMST, {{"CODE", "MH"}, {"STATEID", "27"}, {"UT", "N"}});
        insert(tables::STATEMST, {{"CODE", "CH"}, {"STATEID", "04"}, {"UT", "Y"}});
        insert(tables::BRANCHMST, {{"CODE", "B27"}, {"STCODE", "27"}});
        insert(tables::BRANCHMST, {{"CODE", "B04"}, {"STCODE", "04"}});
        // A branch without a state code, for which posting falls back on DEF_STCODE, 27.
        insert(tables::BRANCHMST, {{"CODE", "BNONE"}});
        EXPECT_EQ(saveExpenseType(session, type("EXP-01", "500")), "");
        EXPECT_EQ(saveExpenseType(session, type("EXP-02", "100")), "");
    }
    // The control account takes the last two characters of the number, so EXP-01 credits ACC01 and
    // EXP-02 credits ACC02. The expected lines below rely on this.
    static ExpenseType type(const QString& no, const QString& amount) {
        return {no, "Monthly", "ACCOUNT CHARGES " + no, "ACC" + no.right(2), "ACCOUNT CHARGES", "Y", amount};
    }
    // The state is a QVariant so that an empty one can store NULL, a customer whose state is not
    // known.
    void customer(const QString& code, const QVariant& state, const QString& branch) {
        insert(tables::CUPARTYMST,
               {{"PAR_CODE", code}, {"PAR_NAME", code}, {"GSTSTATECODE", state}, {"BRANCHIND", branch}});
    }
    // Writes the row straight into the table, past saveSchedule and its checks. This allows rows
    // the tests need for edge cases: a NULL or lower-case tax flag, a negative charge, an unknown
    // type, or several rows of one type for one client.
    void scheduled(const QString& client, const QString& expType, const QVariant& charges, const QVariant& flag,
                   const QDate& from = kScheduleStart, const QDate& to = kScheduleEnd) {
        insert(tables::EXPENSES_SCHEDULE, {{"CLIENTCD", client},
                                           {"EXPTYPE", expType},
                                           {"EXPNO", 1},
                                           {"DATEFROM", from},
                                           {"DATETO", to},
                                           {"CHARGES", charges},
                                           {"STAXFLAG", flag}});
    }
    // A date is passed as dd-MM-yyyy text, as posting itself parses it; "31-04-2020" therefore
    // reaches the date check instead of failing here.
    RunResult post(const QString& date, const QString& exch = "NSE", bool deleteOnly = false) {
        return postExpenses(session, {exch, date, deleteOnly, false});
    }
    // Gives the client's own debit lines and the credit lines that name it in ETAX_CLIENT. A NULL
    // BROK reads as -1, which keeps it apart from a stored 0. The order is the largest debit
    // first, then the credits by account and amount. Neither exchange nor date is filtered, so a
    // test that posts twice must read the lines in between or clear the table.
    QStringList lines(const QString& client) {
        return rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, COALESCE(BROK, -1), TRN_TYPE FROM %1 "
                                   "WHERE PARTY_CD = ? OR ETAX_CLIENT = ? ORDER BY DEBIT DESC, PARTY_CD, CREDIT")
                        .arg(table(tables::PARTYTRN)),
                    {client, client});
    }
    // Counts entries whose debits and credits differ by half a paisa or more; the tolerance
    // absorbs floating-point noise in the sums. Grouping by exchange as well as number keeps
    // entries of two exchanges apart even if they shared a number.
    qint64 unbalanced() {
        return value(QStringLiteral("SELECT COUNT(*) FROM (SELECT CONTROLNO FROM %1 GROUP BY CONTROLNO, EXCHANGE "
                                    "HAVING ABS(SUM(DEBIT) - SUM(CREDIT)) >= 0.005) x")
                         .arg(table(tables::PARTYTRN)))
            .toLongLong();
    }
};

TEST_F(ExpensesTest, TheMasterChecksItsEntriesInOrder) {
    const struct {
        // Each function clears one field of an otherwise complete type, so the message must come
        // from that field. A captureless lambda converts to this plain function pointer.
        void (*blank)(ExpenseType&);
        const char* message;
    } cases[] = {
        {[](ExpenseType& t) { t.expNo.clear(); }, "Exp Type is Mising"},
        {[](ExpenseType& t) { t.duration.clear(); }, "Exp Duration is Mising"},
        {[](ExpenseType& t) { t.name.clear(); }, "Exp Name is Mising"},
        {[](ExpenseType& t) { t.controlAccount.clear(); }, "Exp ControlAc is Mising"},
        {[](ExpenseType& t) { t.narration.clear(); }, "Exp Narration is Mising"},
        {[](ExpenseType& t) { t.staxFlag.clear(); }, "Exp Stax is Mising"},
        {[](ExpenseType& t) { t.amount.clear(); }, "Exp Amount is Mising"},
    };
    for (const auto& c : cases) {
        ExpenseType t = type("EXP-03", "10");
        c.blank(t);
        // Leaves an emptied name empty and turns a filled one into a single space. The cases after
        // the name then show that a space gets past the name check and the later field is the one
        // reported.
        t.name = t.name.isEmpty() ? t.name : QStringLiteral(" ");  // a blank passes
        EXPECT_EQ(saveExpenseType(session, t), c.message);
    }
    // Still the two types of the fixture: none of the refused entries reached the table.
    EXPECT_EQ(count(tables::EXPMST), 2);
    // a refused amount keeps the row before
    EXPECT_THROW(saveExpenseType(session, type("EXP-01", "12x")), std::invalid_argument);
    EXPECT_EQ(expenseTypeOf(session, "EXP-01")->amount, "500");
    // Saving a number that exists replaces its row; the count of types after the deletion below
    // shows that no second EXP-01 was added.
    ASSERT_EQ(saveExpenseType(session, type("EXP-01", "750.5")), "");
    EXPECT_EQ(expenseTypeOf(session, "EXP-01")->amount, "750.5");
    EXPECT_EQ(expenseTypeOf(session, "")->expNo, "EXP-01");  // the lowest stored
    EXPECT_FALSE(expenseTypeOf(session, "EXP-09"));
    deleteExpenseType(session, "EXP-01");
    EXPECT_EQ(expenseTypes(session).size(), 1);
}

// Older versions updated every row of the client in the same range, so a
// second type overwrote the first.
TEST_F(ExpensesTest, EachScheduleRowIsSavedByItsOwnIdentity) {
    // The defaults of a new schedule row: the type's amount as the charge, number 1 and the widest
    // range. The client is left for the caller to fill in.
    const std::optional<ScheduleRow> first = typeDefaults(session, "EXP-01");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->expNo, "1");
    EXPECT_EQ(first->dateFrom, "01-01-2000");
    EXPECT_EQ(first->dateTo, "31-12-2050");
    EXPECT_EQ(first->charges, "500");
    ScheduleRow a = *first, b = *typeDefaults(session, "EXP-02");
    a.client = b.client = "C1";
    saveSchedule(session, {a, b});
    QList<ScheduleRow> stored = scheduleRows(session, "C1");
    ASSERT_EQ(stored.size(), 2);
    // Changes one of two rows that share client and range. EXP-01 must keep its 500 while EXP-02
    // goes to 80.
    stored[1].charges = "80";
    stored[1].dateFrom = "01-05-2020";  // the dates are not saved from the grid
    saveSchedule(session, stored);
    // How a date column turns into text depends on the database driver. The expected "2000-01-01"
    // is therefore replaced by the text the same database gives for the earliest DATEFROM, and had
    // the edited 01-05-2020 been saved, the second row would no longer match.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT EXPTYPE, CHARGES, DATEFROM FROM %1 ORDER BY EXPTYPE")
                 .arg(table(tables::EXPENSES_SCHEDULE))),
        QStringList({"EXP-01|500|2000-01-01", "EXP-02|80|2000-01-01"})
            .replaceInStrings(
                "2000-01-01",
                rows(QStringLiteral("SELECT MIN(DATEFROM) FROM %1").arg(table(tables::EXPENSES_SCHEDULE))).value(0)));
    stored = scheduleRows(session, "C1");
    // Saving a marked row deletes it; the unmarked one stays.
    stored[0].marked = true;
    saveSchedule(session, stored);
    EXPECT_EQ(scheduleRows(session, "C1").size(), 1);
    // 31 February is no date: the save throws and C2 is left without a row.
    EXPECT_THROW(saveSchedule(session, {{false, "C2", "EXP-01", "1", "31-02-2020", "31-12-2050", "5", "Y", {}}}),
                 std::invalid_argument);
    EXPECT_EQ(scheduleRows(session, "C2").size(), 0);
}

TEST_F(ExpensesTest, ANewRangeCarriesTheLatestOne) {
    // Without any schedule row the client is still offered the widest range, but that range does
    // not count as the latest, since nothing is stored under it.
    EXPECT_FALSE(isLatestRange(session, "C1", "01-01-2000-31-12-2050")) << "Latest Date Range Must Be Selected";
    EXPECT_EQ(scheduleRanges(session, "C1"), QStringList({"01-01-2000-31-12-2050"}));
    scheduled("C1", "EXP-01", 500, "N");
    scheduled("C1", "EXP-02", 100, "Y");
    EXPECT_TRUE(isLatestRange(session, "C1", "01-01-2000-31-12-2050"));
    // The flag given to openRange goes into STAXFLAG of the new rows, whatever the old rows held.
    // "N" carries the charges over (500 and 100), "Y" starts them at 0.
    for (const char* flag : {"N", "Y"}) {
        SCOPED_TRACE(flag);
        // Undoes the range opened in the round before: the new rows go, and the old ones get back
        // the end date that opening had cut short. Without this the second round would not start
        // from one open range.
        db().execute(QStringLiteral("DELETE FROM %1 WHERE DATEFROM > ?").arg(table(tables::EXPENSES_SCHEDULE)),
                     {kScheduleStart});
        db().execute(QStringLiteral("UPDATE %1 SET DATETO = ?").arg(table(tables::EXPENSES_SCHEDULE)), {kScheduleEnd});
        EXPECT_EQ(openRange(session, "C1", "01-01-2000-31-12-2050", "", flag), "");  // no new range yet
        EXPECT_EQ(openRange(session, "C1", "01-01-2000-31-12-2050", "01-01-2000", flag),
                  "The new range must begin after the selected range does.");
        // Two entries for one range, because the list has one per schedule row and the client has
        // two types. The refused call opened nothing.
        EXPECT_EQ(scheduleRanges(session, "C1").size(), 2);
        ASSERT_EQ(openRange(session, "C1", "01-01-2000-31-12-2050", "01-04-2020", flag), "");
        const bool zero = QLatin1String(flag) == QLatin1String("Y");
        // The old range now ends on 31-03-2020, the day before the new one begins, so no day falls
        // in both and none is left out.
        EXPECT_EQ(scheduleRanges(session, "C1"), QStringList({"01-01-2000-31-03-2020", "01-01-2000-31-03-2020",
                                                              "01-04-2020-31-12-2050", "01-04-2020-31-12-2050"}));
        EXPECT_EQ(rows(QStringLiteral("SELECT EXPTYPE, CHARGES, STAXFLAG FROM %1 WHERE DATEFROM = ? ORDER BY EXPTYPE")
                           .arg(table(tables::EXPENSES_SCHEDULE)),
                       {QDate(2020, 4, 1)}),
                  zero ? QStringList({"EXP-01|0|Y", "EXP-02|0|Y"}) : QStringList({"EXP-01|500|N", "EXP-02|100|N"}));
        EXPECT_FALSE(isLatestRange(session, "C1", "01-01-2000-31-03-2020"));
        EXPECT_TRUE(isLatestRange(session, "C1", "01-04-2020-31-12-2050"));
    }
}

// Covers the choice of tax by comparing the customer's state with the branch's: equal states split
// 18 % into two halves of 9 %, different ones take IGST whole. On 500 that is 45 + 45 or 90, and
// the client owes 590 either way. The account's suffix is the branch's state, not the customer's.
TEST_F(ExpensesTest, TheLinesOfAMonth) {
    customer("INTRA", "27", "B27");
    customer("UT", "04", "B04");
    customer("INTER", "29", "B27");
    customer("NOBRANCH", "29", "BNONE");
    // No state at all is treated as the branch's own state, hence CGST and SGST.
    customer("NOSTATE", {}, "B27");
    customer("FLAGS", "27", "B27");
    customer("ZERO", "27", "B27");
    scheduled("INTRA", "EXP-01", 500, "Y");
    scheduled("UT", "EXP-01", 500, "Y");
    scheduled("INTER", "EXP-01", 500, "Y");
    scheduled("NOBRANCH", "EXP-01", 100, "Y");
    scheduled("NOSTATE", "EXP-01", 100.05, "Y");  // 9.0045 of each tax: 9.00, and a debit of 118.05
    // Only a capital "Y" brings tax: the rows with "N", "y" and NULL post their bare 10, 20 and
    // 30, while the 40 becomes 40 + 3.6 + 3.6 = 47.2.
    scheduled("FLAGS", "EXP-01", 10, "N");
    scheduled("FLAGS", "EXP-02", 20, "y");
    scheduled("FLAGS", "EXP-02", 30, {});
    scheduled("FLAGS", "EXP-01", 40, "Y", QDate(2020, 4, 30), QDate(2020, 4, 30));  // valid on its only day
    scheduled("FLAGS", "EXP-01", 50, "Y", QDate(2020, 1, 1), QDate(2020, 4, 29));   // ended the day before
    scheduled("FLAGS", "EXP-01", 60, "Y", QDate(2020, 5, 1));                       // not yet
    // A charge of zero or less posts no entry.
    scheduled("ZERO", "EXP-01", 0, "Y");
    scheduled("ZERO", "EXP-02", -5, "Y");
    // There is no customer row for this client, so the run passes it over and still ends as Done.
    scheduled("NOMASTER", "EXP-01", 70, "Y");
    scheduled("INTRA", "EXP-09", 70, "Y");  // a type the master lacks
    const RunResult r = post("30-04-2020");
    ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
    EXPECT_EQ(r.message.text, "Successfully Update");
    const struct {
        const char* client;
        QStringList lines;
    } cases[] = {
        {"INTRA", {"INTRA|590|0|-1|G", "ACC01|0|500|-1|G", "CGST-27|0|45|500|G", "SGST-27|0|45|500|G"}},
        {"UT", {"UT|590|0|-1|G", "ACC01|0|500|-1|G", "CGST-04|0|45|500|G", "UTT-04|0|45|500|G"}},
        {"INTER", {"INTER|590|0|-1|G", "ACC01|0|500|-1|G", "IGST-27|0|90|500|G"}},
        {"NOBRANCH", {"NOBRANCH|118|0|-1|G", "ACC01|0|100|-1|G", "IGST-27|0|18|100|G"}},
        {"NOSTATE", {"NOSTATE|118.05|0|-1|G", "ACC01|0|100.05|-1|G", "CGST-27|0|9|100.05|G", "SGST-27|0|9|100.05|G"}},
        {"FLAGS",
         {"FLAGS|47.2|0|-1|G", "FLAGS|30|0|-1|G", "FLAGS|20|0|-1|G", "FLAGS|10|0|-1|G", "ACC01|0|10|-1|G",
          "ACC01|0|40|-1|G", "ACC02|0|20|-1|G", "ACC02|0|30|-1|G", "CGST-27|0|3.6|40|G", "SGST-27|0|3.6|40|G"}},
        {"ZERO", {}},
        {"NOMASTER", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines(c.client), c.lines) << c.client;
    // The bill number joins the type and the date as ddMMyyyy, the narration comes from the type,
    // and the user is the session's login name.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT DISTINCT BILLNO, NARR, USERID, CASE WHEN VALUE_DATE = WDATE THEN 1 END FROM %1 "
                            "WHERE PARTY_CD = 'INTRA'")
                 .arg(table(tables::PARTYTRN))),
        QStringList({"EXP-01-30042020|ACCOUNT CHARGES|Clerk|1"}));
    EXPECT_EQ(unbalanced(), 0);
    // One control number per schedule row posted: five for the clients with a single valid row and
    // four for FLAGS.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO) FROM %1").arg(table(tables::PARTYTRN))).toInt(),
              9);
}

// The cesses of service-tax days: each exchange's own accounts and rates,
// where older versions took the MCX row's accounts for every exchange.
TEST_F(ExpensesTest, ServiceTaxAndTheCessesOfTheRunsExchange) {
    customer("OLD", "27", "B27");
    scheduled("OLD", "EXP-01", 500, "Y");
    ASSERT_EQ(post("15-03-2017", "NSE").outcome, Outcome::Done);
    // 500 at 14 % = 70, and two cesses at 0.5 % = 2.5 each: 575 in all. Tax lines of service-tax
    // days leave BROK empty, unlike those of GST.
    EXPECT_EQ(lines("OLD"), QStringList({"OLD|575|0|-1|G", "ACC01|0|500|-1|G", "KKC-NSE|0|2.5|-1|G",
                                         "SBC-NSE|0|2.5|-1|G", "STAX-NSE|0|70|-1|G"}));
    ASSERT_EQ(post("15-03-2017", "MCX").outcome, Outcome::Done);
    EXPECT_EQ(count(tables::PARTYTRN, "EXCHANGE = 'MCX' AND PARTY_CD IN ('SBC-MCX', 'KKC-MCX') AND CREDIT = 1.25"), 2);
    // before the cesses began
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::PARTYTRN)));
    // The cess rates are already in force on this day, but SBCAPPDATE and KKCAPPDATE are not
    // reached, and that decides: 500 + 70 = 570.
    ASSERT_EQ(post("15-05-2016", "NSE").outcome, Outcome::Done);
    EXPECT_EQ(lines("OLD"), QStringList({"OLD|570|0|-1|G", "ACC01|0|500|-1|G", "STAX-NSE|0|70|-1|G"}));
    EXPECT_EQ(unbalanced(), 0);
}

TEST_F(ExpensesTest, OncePerExchangeAndMonth) {
    customer("INTRA", "27", "B27");
    scheduled("INTRA", "EXP-01", 500, "Y");
    ASSERT_EQ(post("10-04-2020").outcome, Outcome::Done);
    // The check goes by calendar month, not by day; the message names the date of the first
    // posting.
    const RunResult again = post("30-04-2020");
    EXPECT_EQ(again.outcome, Outcome::AlreadyDone);
    EXPECT_EQ(again.message.text, "Expense Charge Already Posted in this Month: 10-04-2020");
    EXPECT_EQ(again.message.title, "Validate");
    ASSERT_EQ(post("30-04-2020", "MCX").outcome, Outcome::Done) << "another exchange's month";
    // Deleting goes by the exact day, unlike the check for a repeated posting: the rows of
    // 10-04-2020 survive, all four of them (client, ACC01, CGST and SGST).
    EXPECT_EQ(post("30-04-2020", "NSE", true).outcome, Outcome::Done);  // no rows of that day
    EXPECT_EQ(count(tables::PARTYTRN, "EXCHANGE = 'NSE'"), 4);
    EXPECT_EQ(post("10-04-2020", "NSE", true).message.text, "Successfully Update");
    EXPECT_EQ(count(tables::PARTYTRN, "EXCHANGE = 'NSE'"), 0);
    EXPECT_EQ(count(tables::PARTYTRN, "EXCHANGE = 'MCX'"), 4);
    // With the rows of the 10th gone the month is open again.
    ASSERT_EQ(post("30-04-2020").outcome, Outcome::Done);
    EXPECT_EQ(count(tables::PARTYTRN, "EXCHANGE = 'NSE' AND VALUE_DATE = ?", {QDate(2020, 4, 30)}), 4);
    EXPECT_EQ(post("31-04-2020").message.text, "Invalid Date");
    EXPECT_EQ(unbalanced(), 0);
}

// A month whose posting date is locked is neither posted nor deleted.
TEST_F(ExpensesTest, NothingGoesInOrOutOnALockedDate) {
    customer("INTRA", "27", "B27");
    scheduled("INTRA", "EXP-01", 500, "Y");
    ASSERT_EQ(post("10-04-2020").outcome, Outcome::Done);
    // The lock includes its own day: 10-05-2020 is refused and 11-05-2020 goes through.
    parameters({{"DATABLOCKDATE", QDate(2020, 5, 10)}});
    // Read before the loop, because both calls in the braced list run before its first pass.
    const QStringList before = lines("INTRA");
    for (const RunResult& refused : {post("10-04-2020", "NSE", true), post("10-05-2020")}) {
        EXPECT_EQ(refused.outcome, Outcome::Refused);
        EXPECT_EQ(refused.message.title, "Validate");
        EXPECT_EQ(refused.message.text, QLatin1String(kDataLockedMessage));
        EXPECT_EQ(refused.message.icon, ui::Icon::Critical);
        EXPECT_EQ(lines("INTRA"), before);
    }
    EXPECT_EQ(post("11-05-2020").outcome, Outcome::Done) << "the day after the lock";
}

// While another workstation posts the exchange's month, this one is
// refused and changes nothing, then finds the month posted; two at one
// moment post it once.
TEST_F(ExpensesTest, TwoWorkstationsPostTheMonthOnce) {
    customer("INTRA", "27", "B27");
    scheduled("INTRA", "EXP-01", 500, "Y");
    {
        // Holds the lock that posting takes for this exchange; its key carries the exchange's
        // name. The block ends the hold, after which the same call succeeds.
        const test::OtherWorkstation other(database, db(), QStringLiteral("expenses:NSE"));
        // If the lock were not held, the refusals below would prove nothing.
        ASSERT_TRUE(other.holds);
        for (const bool deleteOnly : {false, true}) {
            const RunResult refused = post("30-04-2020", "NSE", deleteOnly);
            EXPECT_EQ(refused.outcome, Outcome::Refused);
            EXPECT_EQ(refused.message.title, "Validate");
            EXPECT_EQ(refused.message.text, "Expense Posting of NSE is in progress on another workstation!");
        }
        EXPECT_EQ(count(tables::PARTYTRN), 0);
    }
    ASSERT_EQ(post("30-04-2020").outcome, Outcome::Done);
    EXPECT_EQ(post("30-04-2020").outcome, Outcome::AlreadyDone);
    EXPECT_EQ(count(tables::PARTYTRN), 4);

    // Two workstations posting the next month at one moment: one posts it.
    Outcome outcomes[2];
    // Each run writes its own element of outcomes, so the two threads share no slot. May is used
    // because April is already posted.
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        s.vars.loginName = QStringLiteral("Clerk");
        outcomes[i] = postExpenses(s, {"NSE", "30-05-2020", false, false}).outcome;
    });
    EXPECT_EQ(std::count(std::begin(outcomes), std::end(outcomes), Outcome::Done), 1);
    // The loser may be refused or may find the month done, depending on timing; both are right, an
    // error is not.
    EXPECT_NE(outcomes[0], Outcome::Failed);
    EXPECT_NE(outcomes[1], Outcome::Failed);
    EXPECT_EQ(count(tables::PARTYTRN, "VALUE_DATE = ?", {QDate(2020, 5, 30)}), 4);
}

// Every exchange's expense entries draw their control numbers from the one
// general series: a month of MCX numbers on after NSE's, and a day posted
// again after "Delete Only" takes new numbers, never one another entry holds.
TEST_F(ExpensesTest, TwoExchangesNumberTheirEntriesInOneSeries) {
    customer("INTRA", "27", "B27");
    customer("INTER", "29", "B27");
    scheduled("INTRA", "EXP-01", 500, "Y");
    scheduled("INTRA", "EXP-02", 100, "N");
    scheduled("INTER", "EXP-01", 500, "Y");
    // Lists each entry's exchange with its number counted from the lowest in the table, so the
    // test does not depend on where the series starts. Both %1 are filled by the one arg().
    const auto series = [&] {
        return rows(QStringLiteral("SELECT EXCHANGE, CONTROLNO - (SELECT MIN(CONTROLNO) FROM %1) FROM %1 "
                                   "GROUP BY EXCHANGE, CONTROLNO ORDER BY CONTROLNO, EXCHANGE")
                        .arg(table(tables::PARTYTRN)));
    };
    ASSERT_EQ(post("30-04-2020", "NSE").outcome, Outcome::Done);
    ASSERT_EQ(post("30-04-2020", "MCX").outcome, Outcome::Done);
    EXPECT_EQ(series(), QStringList({"NSE|0", "NSE|1", "NSE|2", "MCX|3", "MCX|4", "MCX|5"}));
    ASSERT_EQ(post("30-04-2020", "NSE", true).outcome, Outcome::Done);
    ASSERT_EQ(post("30-04-2020", "NSE").outcome, Outcome::Done);
    // The lowest number is now MCX's first, so MCX moves down to 0 to 2. NSE's 3 to 5 are new
    // numbers, 6 to 8 on the scale of the first listing; its old 0 to 2 are not used again.
    EXPECT_EQ(series(), QStringList({"MCX|0", "MCX|1", "MCX|2", "NSE|3", "NSE|4", "NSE|5"}));
    EXPECT_EQ(unbalanced(), 0);
}

}  // namespace
