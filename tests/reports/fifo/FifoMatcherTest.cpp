/*
 * Small positions are run through FifoMatcher, which flags each row as jobbing or delivery and
 * cuts a row that is matched in part. The table spells out the expected rows for both methods, a
 * second test looks at what a remainder inherits, and the last one checks sums that must hold for
 * generated positions. The matcher works in place on the vector it is given and appends the
 * remainders at its end, so a caller who needs the original rows has to copy them first.
 */
#include "reports/fifo/FifoMatcher.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace velto::reports::fifo;

namespace {

const QDate kDay1(2024, 6, 3), kDay2(2024, 6, 4), kDay3(2024, 6, 5);

// An empty time stands for a trade without one, which is walked after the timed rows of its day.
struct In {
    QDate day;
    qint64 qty;
    QString time;
};

// Each row as "quantity flag", a remainder marked "+", in the order the
// matcher leaves them (the rows given, then the remainders made).
QStringList matched(FifoMethod method, const std::vector<In>& in) {
    std::vector<MatchRow> rows;
    for (const In& i : in) {
        MatchRow r;
        // The size is read before the row is added, so keys run from 1 in the given order. The
        // three fields start out equal, and a remainder later differs from its source row in its
        // key.
        r.key = r.sourceKey = r.walkPlace = qint64(rows.size()) + 1;
        r.tradeDate = i.day;
        r.tradeTime = i.time;
        r.qty = i.qty;
        rows.push_back(r);
    }
    // Remainders take keys from 100 on, well above those of the given rows.
    FifoMatcher matcher(method, 100);
    matcher.match(rows);
    QStringList shown;
    // "--" makes a row without a flag visible, so that it can't be mistaken for one flagged with
    // nothing in the comparison.
    for (const MatchRow& r : rows)
        shown << QStringLiteral("%1 %2%3").arg(r.qty).arg(r.flag.isEmpty() ? QStringLiteral("--") : r.flag,
                                                          r.remainder ? QStringLiteral("+") : QString());
    return shown;
}

struct Case {
    const char* name;
    std::vector<In> rows;
    QStringList acrossDays, sameDayFirst;  // "FIFO-1", "FIFO-2"
};

TEST(FifoMatcherTest, EachCaseFlagsAndCutsAsFirstInFirstOut) {
    // Take the zero row beside a larger side. FIFO-1 sets 7 sold against 5 and then 2 of the
    // second 5, leaving 3 open. FIFO-2 first matches day 2 by itself, which cuts the sale into -5
    // and a rest of -2; that rest then takes 2 of the day-1 buy, whose own rest of 3 stays open.
    // Two remainders arise there, in the order in which the rows were cut.
    const Case cases[] = {
        {"buys and no sells are all open, a row of no quantity with them",
         {{kDay1, 5, "10:00"}, {kDay1, 3, "11:00"}, {kDay1, 0, {}}},
         {"5 DL", "3 DL", "0 DL"},
         {"5 DL", "3 DL", "0 DL"}},
        {"sells and no buys are all open", {{kDay1, -5, {}}, {kDay2, -3, {}}}, {"-5 DL", "-3 DL"}, {"-5 DL", "-3 DL"}},
        {"a position that nets to nothing is all jobbing, whatever its days",
         {{kDay1, 5, {}}, {kDay1, 3, {}}, {kDay2, -8, {}}, {kDay3, 0, {}}},
         {"5 NN", "3 NN", "-8 NN", "0 NN"},
         {"5 NN", "3 NN", "-8 NN", "0 NN"}},
        {"a day whose sides are equal is matched whole by the same-day pass",
         {{kDay1, 5, "10:00"}, {kDay1, 3, "10:05"}, {kDay1, -8, "10:10"}, {kDay2, 2, {}}},
         {"5 NN", "3 NN", "-8 NN", "2 DL"},
         {"5 NN", "3 NN", "-8 NN", "2 DL"}},
        {"the buy that crosses the sold quantity is cut, its rest open",
         {{kDay1, 5, {}}, {kDay2, 5, {}}, {kDay3, -7, {}}},
         {"5 NN", "2 NN", "-7 NN", "3 DL+"},
         {"5 NN", "2 NN", "-7 NN", "3 DL+"}},
        {"a buy that reaches the sold quantity exactly is not cut",
         {{kDay1, 4, {}}, {kDay1, 3, {}}, {kDay2, 5, {}}, {kDay3, -7, {}}},
         {"4 NN", "3 NN", "5 DL", "-7 NN"},
         {"4 NN", "3 NN", "5 DL", "-7 NN"}},
        {"the sell that crosses the bought quantity is cut, its rest open",
         {{kDay1, -6, {}}, {kDay2, -4, {}}, {kDay3, 8, {}}},
         {"-6 NN", "-2 NN", "8 NN", "-2 DL+"},
         {"-6 NN", "-2 NN", "8 NN", "-2 DL+"}},
        {"a row of no quantity beside a larger side stays unflagged",
         {{kDay1, 5, {}}, {kDay1, 0, {}}, {kDay2, 5, {}}, {kDay2, -7, {}}},
         {"5 NN", "0 --", "2 NN", "-7 NN", "3 DL+"},
         {"2 NN", "0 --", "5 NN", "-5 NN", "-2 NN+", "3 DL+"}},
        {"FIFO-1 sells against the oldest buy, FIFO-2 against the day's own",
         {{kDay1, 10, {}}, {kDay2, 10, {}}, {kDay2, -10, {}}},
         {"10 NN", "10 DL", "-10 NN"},
         {"10 DL", "10 NN", "-10 NN"}},
        {"timed rows of a day before untimed ones, then the given order",
         {{kDay1, 2, {}}, {kDay1, 3, "15:00"}, {kDay1, 4, "09:30"}, {kDay2, -5, {}}},
         {"2 DL", "1 NN", "4 NN", "-5 NN", "2 DL+"},
         {"2 DL", "1 NN", "4 NN", "-5 NN", "2 DL+"}},
        {"a remainder is walked after every row of its date",
         {{kDay1, 4, {}}, {kDay1, 5, "10:00"}, {kDay1, -3, "11:00"}, {kDay2, -4, {}}},
         {"2 NN", "5 NN", "-3 NN", "-4 NN", "2 DL+"},
         {"4 NN", "3 NN", "-3 NN", "-4 NN", "2 DL+"}},
        {"lots beyond 32 bits keep every unit",
         {{kDay1, 3'000'000'000, {}}, {kDay2, 3'000'000'000, {}}, {kDay3, -4'000'000'001, {}}},
         {"3000000000 NN", "1000000001 NN", "-4000000001 NN", "1999999999 DL+"},
         {"3000000000 NN", "1000000001 NN", "-4000000001 NN", "1999999999 DL+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both methods get the same rows, since matched builds its own vector from them at each
        // call.
        EXPECT_EQ(matched(FifoMethod::AcrossDays, c.rows), c.acrossDays);
        EXPECT_EQ(matched(FifoMethod::SameDayFirst, c.rows), c.sameDayFirst);
    }
}

TEST(FifoMatcherTest, RemaindersCopyTheirCutRowAndTakeFreshKeys) {
    std::vector<MatchRow> rows(3);
    // The 7 sold use up the first 5 and 2 of the second, so the row with key 2 is cut and its rest
    // of 3 becomes the fourth row.
    const qint64 qty[] = {5, 5, -7};
    for (int i = 0; i < 3; ++i) {
        rows[i].key = rows[i].sourceKey = rows[i].walkPlace = i + 1;
        rows[i].tradeDate = kDay1.addDays(i);
        rows[i].tradeTime = QStringLiteral("10:00");
        rows[i].qty = qty[i];
    }
    FifoMatcher matcher(FifoMethod::AcrossDays, 40);
    matcher.match(rows);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].key, 40);
    // The source key leads back to the cut row, while the key itself is new.
    EXPECT_EQ(rows[3].sourceKey, 2);
    EXPECT_EQ(rows[3].tradeDate, kDay2);
    // The date is kept but the time is dropped, which puts the remainder behind the timed rows of
    // its day.
    EXPECT_TRUE(rows[3].tradeTime.isEmpty());
    EXPECT_EQ(matcher.nextKey(), 41);
}

// On generated positions, counted apart from the matcher: what each method
// flags jobbing nets to nothing and what it leaves open nets to the whole
// position; every row keeps its units, split or not, so that realised and
// unrealised together value alike under both methods.
TEST(FifoMatcherTest, GeneratedPositionsKeepTheirUnitsUnderBothMethods) {
    // The fixed seed repeats the same positions on each run with one standard library. Another
    // library may draw others, as the distributions are not fixed by the standard, so the checks
    // rest on sums and not on particular rows.
    std::mt19937 random(20240603);
    // At least one row is drawn per position. Lots may be 0 and hour 0 means no time, so rows
    // without quantity or time are mixed in.
    std::uniform_int_distribution<int> days(0, 5), sizes(1, 12), lots(-9, 9), hours(0, 3);
    for (int position = 0; position < 400; ++position) {
        std::vector<MatchRow> given(size_t(sizes(random)));
        qint64 net = 0, units = 0;
        std::map<qint64, qint64> unitsOfRow;
        for (size_t i = 0; i < given.size(); ++i) {
            MatchRow& r = given[i];
            r.key = r.sourceKey = r.walkPlace = qint64(i) + 1;
            r.tradeDate = kDay1.addDays(days(random));
            const int hour = hours(random);
            r.tradeTime = hour ? QStringLiteral("%1:00").arg(9 + hour, 2, 10, QLatin1Char('0')) : QString();
            r.qty = qint64(lots(random)) * 100000;
            net += r.qty;
            units += std::abs(r.qty);
            unitsOfRow[r.key] = r.qty;
        }
        for (FifoMethod method : {FifoMethod::AcrossDays, FifoMethod::SameDayFirst}) {
            SCOPED_TRACE(position);
            // match changes its rows, so each method starts from a fresh copy.
            std::vector<MatchRow> rows = given;
            FifoMatcher(method, 1000).match(rows);
            qint64 jobbing = 0, delivery = 0, walked = 0;
            std::map<qint64, qint64> after;
            for (const MatchRow& r : rows) {
                if (r.flag == kJobbingFlag)
                    jobbing += r.qty;
                else if (r.flag == kDeliveryFlag)
                    delivery += r.qty;
                else
                    EXPECT_EQ(r.qty, 0) << "only rows of no quantity stay unflagged";
                // Absolute quantities catch a cut with a wrong sign: 5 split into 7 and -2 still
                // adds up to 5, but walks 9 units.
                walked += std::abs(r.qty);
                // The parts of a cut row meet again under its source key, for instance 2 + 3 = 5.
                // A remainder that is cut once more must keep the first row's key, or the map
                // would hold a key too many.
                after[r.sourceKey] += r.qty;
            }
            EXPECT_EQ(jobbing, 0);
            // As jobbing nets to zero, what is left open has to carry the whole net position.
            EXPECT_EQ(delivery, net);
            EXPECT_EQ(walked, units);
            EXPECT_EQ(after, unitsOfRow);
        }
    }
}

}  // namespace
