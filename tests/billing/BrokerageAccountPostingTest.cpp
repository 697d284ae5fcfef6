/*
 * Posts brokerage transfers over a range of dates, then checks both the message returned and the
 * transfer lines left in the ledger. The fixture seeds one bill line a day, post() runs the
 * posting over a range, and transfers() reads back the lines whose bill number is Brok.Trf. Both
 * tests build on what their earlier postings left behind, so the order of their steps matters.
 */
#include "BillingTest.h"
#include "billing/BrokerageAccountPosting.h"
#include "common/DataLock.h"

using namespace velto;
using namespace velto::billing;

namespace {

// Three days of bill lines carrying brokerage, earned on the first and the
// third, paid back on the second.
class BrokerageAccountPostingTest : public test::BillingTest {
protected:
    BrokerageAccountPostingTest() {
        parameters({{"BROKACCOUNT", "BROKAC"}, {"COMBROKCODE", "COMBROK"}});
        insert(tables::USERFILE, {{"USERID", "CLERK"}});
        for (const auto& [offset, brok] : {std::pair{0, 600.0}, {1, -250.0}, {2, 400.0}})
            insert(tables::PARTYTRN, {{"PARTY_CD", "C001"},
                                      {"WDATE", day.addDays(offset)},
                                      {"VALUE_DATE", day.addDays(offset)},
                                      {"NARR", "Bill"},
                                      {"DEBIT", 1000},
                                      {"CREDIT", 0},
                                      {"BROK", brok},
                                      {"EXCHANGE", exchange}});
    }
    // An empty ofExchange stands for the fixture's exchange; another one is passed to reach an
    // exchange without account codes.
    RunResult post(const QDate& from, const QDate& to, bool deleteOnly = false, const QString& ofExchange = {}) {
        return postBrokerageAccounts(
            session, {ofExchange.isEmpty() ? exchange : ofExchange, from, to, deleteOnly, QStringLiteral("CLERK")});
    }
    // The transfer lines: account, value date offset, debit, credit.
    QStringList transfers() {
        // The value date is turned into days from the fixture's day, so 250 of brokerage paid on
        // the second day reads COMBROK|1|250|0.
        QStringList out;
        auto q = db().query(QStringLiteral("SELECT PARTY_CD, VALUE_DATE, DEBIT, CREDIT FROM %1 WHERE BILLNO = "
                                           "'Brok.Trf' ORDER BY VALUE_DATE, PARTY_CD")
                                .arg(table(tables::PARTYTRN)));
        while (q.next())
            out << QStringLiteral("%1|%2|%3|%4").arg(q.text(0)).arg(day.daysTo(q.date(1))).arg(q.text(2), q.text(3));
        return out;
    }
};

TEST_F(BrokerageAccountPostingTest, EveryCalendarDayOfTheRangeInOrder) {
    // The sign picks both account and side: 600 and 400 earned are credited to BROKAC, while -250
    // is debited to COMBROK as 250.
    const QStringList all{"BROKAC|0|0|600", "COMBROK|1|250|0", "BROKAC|2|0|400"};
    struct Case {
        const char* what;
        QDate from, to;
        bool deleteOnly;
        QString message;
        QStringList after;
    };
    // The cases run in this order on one ledger. A reversed range posts and removes nothing yet
    // reports completion, delete-only takes away days 1 and 2, and the null date must leave the
    // remaining line of day 0 alone.
    const Case cases[] = {
        {"one day", day, day, false, "Brokerage A/c Posting Completed", {"BROKAC|0|0|600"}},
        {"the range", day, day.addDays(2), false, "Brokerage A/c Posting Completed", all},
        {"the range again", day, day.addDays(2), false, "Brokerage A/c Posting Completed", all},
        {"reversed: no day", day.addDays(2), day, false, "Brokerage A/c Posting Completed", all},
        {"delete only", day.addDays(1), day.addDays(2), true, "Brokerage A/c Posting Cancelled ", {"BROKAC|0|0|600"}},
        {"an empty box", {}, day, false, "Invalid Date!", {"BROKAC|0|0|600"}},
    };
    for (const Case& c : cases) {
        const RunResult r = post(c.from, c.to, c.deleteOnly);
        EXPECT_EQ(r.message.text, c.message) << c.what;
        EXPECT_EQ(transfers(), c.after) << c.what;
    }
    EXPECT_EQ(post(day, day, false, QStringLiteral("XYZ")).message.text,
              QStringLiteral("Brokerage Account Code is Missing in Parameters!"));
    // The lock date is the first day only; days 1 and 2 lie after it and still get no line.
    parameters({{"DATABLOCKDATE", day}});
    const RunResult locked = post(day, day.addDays(2));
    EXPECT_EQ(locked.message.text, QString::fromLatin1(kDataLockedMessage));
    EXPECT_EQ(transfers(), QStringList{"BROKAC|0|0|600"}) << "a locked first day refuses the whole range";
}

TEST_F(BrokerageAccountPostingTest, AFailingDayNamesItselfAndLeavesTheDaysBeforeItPosted) {
    ASSERT_EQ(post(day, day.addDays(2)).outcome, Outcome::Done);
    // The account of paid brokerage gone from the parameters: the second
    // day cannot be transferred, and is not carried over from the last run.
    parameters({{"COMBROKCODE", QVariant()}});
    // Without this delete the expected lines would be the same whether or not the first day was
    // posted again.
    db().execute(
        QStringLiteral("DELETE FROM %1 WHERE BILLNO = 'Brok.Trf' AND VALUE_DATE = ?").arg(table(tables::PARTYTRN)),
        {day});
    const RunResult r = post(day, day.addDays(2));
    EXPECT_EQ(r.outcome, Outcome::Failed);
    // The message opens with the failing day, here 06-01-2024, and a colon.
    EXPECT_TRUE(r.message.text.startsWith(day.addDays(1).toString(QStringLiteral("dd-MM-yyyy")) + ": "))
        << r.message.text.toStdString();
    EXPECT_EQ(transfers(), (QStringList{"BROKAC|0|0|600", "COMBROK|1|250|0", "BROKAC|2|0|400"}))
        << "the first day posted again, the second and third as they were";
}

}  // namespace
