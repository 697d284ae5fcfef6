/*
 * Covers the dated introducer percentages of a client, kept per exchange as ranges of from date,
 * to date and percent, all handled as text. addRange and followingRange work on values in memory
 * and need no database; load, save and remove work on INTROBROK. save returns nothing when it has
 * written and a message when it refuses, so an empty result means success.
 */
#include "TestDatabase.h"
#include "clients/IntroBrokRanges.h"

using namespace velto;
using namespace velto::clients;

namespace {

using IntroBrokRangesTest = test::DatabaseTest;

// The end date that marks a range as still running. followingRange gives nothing after it, since
// no later range can follow.
const QString kOpen = QStringLiteral("31-12-2050");

TEST(IntroRanges, AddRowClosesTheRunningRangeOnlyWhenItBeganBeforeToday) {
    const QDate today(2024, 6, 15);
    QList<IntroRange> ranges{{"01-01-2000", kOpen, "1.5"}};
    // The running range is ended on the day before today, 14-06-2024, and a new one starts today
    // with its percent left empty for the user.
    EXPECT_TRUE(IntroBrokRanges::addRange(ranges, today));
    EXPECT_EQ(ranges, (QList<IntroRange>{{"01-01-2000", "14-06-2024", "1.5"}, {"15-06-2024", kOpen, ""}}));
    // The running range now begins today. Closing it would end it on 14-06-2024, before its own
    // start, so nothing is added.
    EXPECT_FALSE(IntroBrokRanges::addRange(ranges, today)) << "pressed twice on one day: the new range stays";
    EXPECT_EQ(ranges.size(), 2);
    QList<IntroRange> future{{"01-07-2024", kOpen, "1"}};
    EXPECT_FALSE(IntroBrokRanges::addRange(future, today)) << "a running range that begins later";
    QList<IntroRange> cleared{{"", "", ""}, {"", "", ""}};
    EXPECT_FALSE(IntroBrokRanges::addRange(cleared, today)) << "no running range after Refresh";

    EXPECT_EQ(IntroBrokRanges::followingRange("30-06-2024"), (IntroRange{"01-07-2024", kOpen, ""}));
    EXPECT_FALSE(IntroBrokRanges::followingRange(kOpen));
    EXPECT_FALSE(IntroBrokRanges::followingRange(""));
}

TEST_F(IntroBrokRangesTest, SaveReplacesTheExchangesRangesOrRefusesWritingNothing) {
    IntroBrokRanges ranges(session);
    EXPECT_EQ(ranges.load("AB01", "NSE"), (QList<IntroRange>{{"01-01-2000", kOpen, ""}})) << "no ranges: the default";
    // A range on another exchange, put in directly, that the saves and the removal on NSE must
    // leave alone.
    insert(tables::INTROBROK, {{"CLIENTCD", "AB01"},
                               {"EXCHANGE", "BSE"},
                               {"DATEFR", QDate(2000, 1, 1)},
                               {"DATETO", QDate(2050, 12, 31)},
                               {"INTROPER", 3}});
    ASSERT_FALSE(ranges.save("AB01", "NSE", {{"01-01-2000", "14-06-2024", "1.5"}, {"15-06-2024", kOpen, "2.25"}}));
    // The same dates with 2.5 for 2.25. Loading gives two ranges afterwards and not four, so a
    // save replaces the stored ranges and does not add to them.
    ASSERT_FALSE(ranges.save("AB01", "NSE", {{"01-01-2000", "14-06-2024", "1.5"}, {"15-06-2024", kOpen, "2.5"}}));
    EXPECT_EQ(ranges.load("AB01", "NSE"),
              (QList<IntroRange>{{"01-01-2000", "14-06-2024", "1.5"}, {"15-06-2024", kOpen, "2.5"}}));
    EXPECT_EQ(count(tables::INTROBROK, "EXCHANGE = 'BSE'"), 1) << "another exchange's ranges stay";

    struct Case {
        const char* client;
        QList<IntroRange> rows;
        const char* refusal;
    };
    // Wholly empty rows count as missing fields, not as bad dates. 31-02-2024 has the right shape
    // but is no real day. In the last case the first range ends on 30 June, after the second has
    // begun on 15 June; ranges that meet on consecutive days, as saved above, are accepted.
    const Case cases[] = {
        {"", {{"01-01-2000", kOpen, "1"}}, "Client Code is Missing!"},
        {"AB01", {{"01-01-2000", kOpen, ""}}, "All Fields are Mandatory!"},
        {"AB01", {{"", "", ""}}, "All Fields are Mandatory!"},
        {"AB01", {{"01-01-2000", kOpen, "1.5x"}}, "Invalid Intro % Defined!"},
        {"AB01", {{"01-01-2000", "31-02-2024", "1"}}, "Invalid Date!"},
        {"AB01", {{"15-06-2024", "14-06-2024", "1"}, {"15-06-2024", kOpen, "2"}}, "Date To is before Date From!"},
        {"AB01", {{"01-01-2000", "30-06-2024", "1"}, {"15-06-2024", kOpen, "2"}}, "Date Ranges Overlap!"},
    };
    for (const Case& c : cases) {
        const auto refused = ranges.save(c.client, "NSE", c.rows);
        ASSERT_TRUE(refused) << c.refusal;
        EXPECT_EQ(refused->text, QString::fromLatin1(c.refusal));
        EXPECT_EQ(refused->title, QStringLiteral("Validate"));
    }
    // The two rows are those of the second save, so a refusal also leaves the earlier ranges in
    // place and does not delete them first.
    EXPECT_EQ(count(tables::INTROBROK, "EXCHANGE = 'NSE'"), 2) << "nothing written by a refusal";

    // remove tells whether there was anything to delete, so the same call gives true once and then
    // false.
    EXPECT_TRUE(ranges.remove("AB01", "NSE"));
    EXPECT_FALSE(ranges.remove("AB01", "NSE")) << "nothing left: Record Not Found";
    EXPECT_FALSE(ranges.remove("", "NSE"));
    EXPECT_EQ(count(tables::INTROBROK), 1);
}

}  // namespace
