/*
 * Checks that a loosely typed QVariant comes out as the same date, time and text whatever type it
 * holds. Two tests run tables of values through the db conversions, and the one between them sends
 * stored text through format::formatValue with a date pattern. In the date table an empty QDate
 * stands for a value that must not be read as a date.
 */
#include "platform/db/Values.h"
#include "platform/format/Format.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(Values, DatesReadBackAlikeWhicheverWayTheyAreAskedFor) {
    const QDate day(2024, 4, 5);
    struct Case {
        QVariant value;
        QDate date;
        QTime time;
    };
    // The first two rows are an untyped null and a null that still carries the string type; both
    // must give an invalid date. A value without a time of day reads as midnight, while an
    // impossible time such as 25:00:00 invalidates the date too.
    for (const Case& c : {
             Case{QVariant(), {}, {}},
             Case{QVariant(QMetaType(QMetaType::QString)), {}, {}},
             Case{day, day, QTime(0, 0)},
             Case{QDateTime(day, QTime(13, 14, 15)), day, QTime(13, 14, 15)},
             Case{QStringLiteral("2024-04-05 13:14:15"), day, QTime(13, 14, 15)},  // as both engines store it
             Case{QStringLiteral(" 2024-04-05 "), day, QTime(0, 0)},
             Case{QStringLiteral("2024-04-05T13:14:15"), day, QTime(13, 14, 15)},
             Case{QStringLiteral("2024-02-30 00:00:00"), {}, {}},
             Case{QStringLiteral("2024-04-05 25:00:00"), {}, {}},
             Case{QStringLiteral("05-04-2024"), {}, {}},
             Case{QStringLiteral("garbage"), {}, {}},
         }) {
        SCOPED_TRACE(c.value.toString().toStdString());
        const auto [date, time] = db::toDateAndTime(c.value);
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(db::toDate(c.value), c.date);
        const QDateTime dt = db::toDateTime(c.value);
        EXPECT_EQ(dt.date(), c.date);
        // The time is compared only for a valid date, so what time accompanies a refused value is
        // left open.
        if (c.date.isValid()) {
            EXPECT_EQ(time, c.time);
            EXPECT_EQ(dt.time(), c.time);
        }
    }
}

TEST(Values, DateFormatsShowTheTimeOnlyWhenTheyAskForIt) {
    const QVariant stored = QStringLiteral("2024-04-05 13:14:15");
    EXPECT_EQ(format::formatValue(stored, QStringLiteral("dd-MM-yyyy")), "05-04-2024");
    EXPECT_EQ(format::formatValue(stored, QStringLiteral("dd MMM yyyy 'at' hh:mm")), "05 Apr 2024 at 13:14");
    // The quoted word contains d and y, which are pattern letters themselves, so it survives only
    // if quoted text is copied as it is.
    EXPECT_EQ(format::formatValue(stored, QStringLiteral("'day' dd")), "day 05");
    EXPECT_EQ(format::formatValue(QStringLiteral("not a date"), QStringLiteral("dd-MM-yyyy")), "not a date");
}

// A server hands NUMBER columns over as doubles, an embedded database as
// integers: a whole number reads as its digits either way, never in an exponent.
TEST(Values, ANumberReadAsTextIsItsDigits) {
    // The two long cases pull against each other: 0.1 + 0.2 is 0.30000000000000004 as a double and
    // must read 0.3, while 1100000000000019 needs all 16 of its digits. Sixteen significant digits
    // satisfy both; 15 would lose the final 9 and 17 would show the stray 4.
    const std::pair<QVariant, const char*> cases[] = {
        {1000000.0, "1000000"},
        {1100000000000019.0, "1100000000000019"},
        {1100000000000000.0, "1100000000000000"},
        {qint64(1100000000000019), "1100000000000019"},
        {-25.0, "-25"},
        {1234.5, "1234.5"},
        {0.1 + 0.2, "0.3"},
        {QVariant(), ""},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(db::readText(value).toStdString(), text) << value.toString().toStdString();
}
