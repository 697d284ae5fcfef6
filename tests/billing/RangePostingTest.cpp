/*
 * Posts a range of days through RangePosting with a real FuturesBillRun and checks which days are
 * billed, what the books then hold and what the user is told. The fixture fills the database with
 * one position and three priced days, postRange runs the range on it, and posted turns the result
 * into short strings the tests compare. Database changes a test needs must be in place before
 * postRange, since the run reads them as it goes. A range whose first and last day are equal
 * follows different rules and has its own test at the end.
 */
#include "FuturesBillRunTest.h"
#include "billing/RangePosting.h"

using namespace velto;
using namespace velto::billing;

namespace {

// This Saturday and the Sunday after it get no closing price, so a range starting here has days to
// pass over before its first bill.
const QDate kSaturday{2024, 6, 1};
const QDate kMonday{2024, 6, 3};
const QDate kTuesday{2024, 6, 4};
const QDate kWednesday{2024, 6, 5};

// A long of 1000 bought on Monday and carried through Wednesday, its
// closing price 10 paise up each day.
class RangePostingTest : public test::FuturesBillRunTest {
protected:
    RangePostingTest() {
        // The trade price of 83.0 stands in for a previous close on Monday: 1000 x (83.1 - 83.0)
        // gives the same 100 that each later day earns from one close to the next.
        futures("C001", 1000, 83.0, 0, "11", kMonday);
        closing(83.1, "USDINR", {}, kMonday);
        closing(83.2, "USDINR", {}, kTuesday);
        closing(83.3, "USDINR", {}, kWednesday);
        for (const QDate& d : {kMonday, kTuesday})
            insert(tables::RBIREFRATE, {{"TRDATE", d}, {"SYMB", "EURUSD"}, {"REF_RATE", 90.1}});
    }
    // The first day travels in the request and the last day beside it. The run must outlive the
    // post call, which drives it once for each day it posts.
    RangePostingResult postRange(const QDate& from, const QDate& to, bool batch = false) {
        BillRunRequest first = request();
        first.tradeDate = from;
        first.batchMode = batch;
        FuturesBillRun run(session);
        return RangePosting(session, run, answers).post(first, to);
    }
    // One string per day that was tried, "03-06 posted" or "04-06 " followed by the reason. Days
    // passed over for want of prices do not appear, nor do days left unrun after a stop.
    QStringList posted(const RangePostingResult& r) {
        QStringList out;
        for (const PostedDay& d : r.days)
            out << d.tradeDate.toString(QStringLiteral("dd-MM")) + (d.posted() ? " posted" : " " + d.reason);
        return out;
    }
    QStringList grossAmounts() {
        return rows(QStringLiteral("SELECT BDATE, GROSSAMT FROM %1 ORDER BY BDATE").arg(table(tables::CUBILL)));
    }
};

// The range runs from Saturday 1 June to Saturday 8 June, eight calendar days of which only the
// three with closing prices are posted.
TEST_F(RangePostingTest, AWeekendRangePostsThePriceDaysEachFromTheDayBefore) {
    const RangePostingResult r = postRange(kSaturday, kWednesday.addDays(3));
    EXPECT_TRUE(r.inRange);
    EXPECT_EQ(posted(r), QStringList({"03-06 posted", "04-06 posted", "05-06 posted"}));
    EXPECT_EQ(r.outcome, Outcome::Done);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Bills Posted Successfully"));
    EXPECT_TRUE(answers.trialDifferences.isEmpty()) << "a range commits each day unasked";
    // Each day's gain of 100 from the price a day before it.
    EXPECT_EQ(grossAmounts().size(), 3);
    // The size is checked first because this loop would pass on an empty list. Tuesday measured
    // from the trade price instead of Monday's close would show 200, and the leading bar keeps an
    // amount such as 1100 from matching.
    for (const QString& bill : grossAmounts())
        EXPECT_TRUE(bill.endsWith(QStringLiteral("|100"))) << bill.toStdString();
    // Tuesday's single brought-forward row carries Monday as its value date, which ties it to the
    // day it was carried from.
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADESTATUS = 'BF' AND TRADE_DATE = ? AND VALUE_DATE = ?", {kTuesday, kMonday}),
              1);
    ASSERT_TRUE(r.last.has_value());
    EXPECT_EQ(r.last->previousDay, kTuesday);
}

// Cases are created before any fixture exists, so they cannot touch the database; they name their
// preparation and the test body carries it out.
enum class Arrange { Nothing, LockMonday, HolidayTuesday };

struct MessageCase {
    const char* name;
    Arrange arrange;
    QDate from, to;
    bool batch;
    // Expected output of posted(), so an empty list means that no day was even tried.
    QStringList days;
    QString message;  // empty: none shown
    Outcome outcome;
};

class RangeMessageTest : public RangePostingTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(RangeMessageTest, ClosingMessageNamesWhatWasNotPosted) {
    const MessageCase& c = GetParam();
    if (c.arrange == Arrange::LockMonday)
        parameters({{"DATABLOCKDATE", kMonday}});
    // Tuesday keeps its closing price from the fixture. It therefore still counts as a day to post
    // and is refused by the run, where a day without a price would be silently passed over.
    if (c.arrange == Arrange::HolidayTuesday)
        insert(tables::HOLIDAY, {{"HDATE", kTuesday}, {"EXCHANGE", exchange}, {"REASON", "closed"}});
    const RangePostingResult r = postRange(c.from, c.to, c.batch);
    EXPECT_EQ(posted(r), c.days);
    EXPECT_EQ(r.outcome, c.outcome);
    // Other dialogs may come up during the run, so the closing message is recognised by its title
    // and not by the mere presence of a dialog.
    const bool shown = !dialogs.messages.empty() && dialogs.last().title == QLatin1String("Message");
    if (c.message.isEmpty()) {
        EXPECT_FALSE(shown);
        EXPECT_EQ(r.message.text, QStringLiteral("Bills Posted Successfully")) << "the batch logs it";
    } else {
        ASSERT_TRUE(shown);
        EXPECT_EQ(dialogs.last().text, c.message);
        EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
    }
}

// A locked day and a refused day end differently: after the lock on Monday the range goes on to
// Tuesday and Wednesday, while the refusal on Tuesday leaves Wednesday under "Not Run". The name
// function feeds GoogleTest, which accepts only unique names of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Days, RangeMessageTest,
    ::testing::Values(MessageCase{"NoPriceDay",
                                  Arrange::Nothing,
                                  kSaturday,
                                  kSaturday.addDays(1),
                                  false,
                                  {},
                                  "No Closing Rates found from 01-06-2024 to 02-06-2024: nothing posted",
                                  Outcome::NotRun},
                      MessageCase{"LastDayBeforeFirst",
                                  Arrange::Nothing,
                                  kWednesday,
                                  kMonday,
                                  false,
                                  {},
                                  "No Closing Rates found from 05-06-2024 to 03-06-2024: nothing posted",
                                  Outcome::NotRun},
                      MessageCase{"LockedFirstDay",
                                  Arrange::LockMonday,
                                  kMonday,
                                  kWednesday,
                                  false,
                                  {"03-06 Data is Locked for this date! Contact ADMIN to Release Lock", "04-06 posted",
                                   "05-06 posted"},
                                  "Bills Posted for: 04-06-2024, 05-06-2024\nLocked: 03-06-2024",
                                  Outcome::Failed},
                      MessageCase{
                          "RefusalStopsTheRange",
                          Arrange::HolidayTuesday,
                          kMonday,
                          kWednesday,
                          false,
                          {"03-06 posted", "04-06 Billing Not Allowed on Sunday or Holiday!"},
                          "Bills Posted for: 03-06-2024\nNot Posted: 04-06-2024 (Billing Not Allowed on Sunday or "
                          "Holiday!)\nNot Run: 05-06-2024",
                          Outcome::Refused},
                      MessageCase{"BatchIsToldNotShown",
                                  Arrange::Nothing,
                                  kMonday,
                                  kTuesday,
                                  true,
                                  {"03-06 posted", "04-06 posted"},
                                  QString(),
                                  Outcome::Done}),
    [](const ::testing::TestParamInfo<MessageCase>& param) { return std::string(param.param.name); });

// The request is built by hand because postRange offers no posting date. The date ten days on, 13
// June, must reach BILLDATE unchanged.
TEST_F(RangePostingTest, OneDayRunsWithItsDatesAsGivenAndNoClosingMessage) {
    BillRunRequest one = request();
    one.tradeDate = kMonday;
    one.postingDate = kMonday.addDays(10);
    FuturesBillRun run(session);
    const RangePostingResult r = RangePosting(session, run, answers).post(one, kMonday);
    EXPECT_FALSE(r.inRange);
    EXPECT_EQ(posted(r), QStringList({"03-06 posted"}));
    EXPECT_EQ(answers.trialDifferences.size(), 1) << "a single day asks for the trial difference";
    EXPECT_EQ(count(tables::CUBILL, "BILLDATE = ?", {kMonday.addDays(10)}), 1);
    for (const ui::Message& m : dialogs.messages)
        EXPECT_NE(m.title, QStringLiteral("Message"));
}

}  // namespace
