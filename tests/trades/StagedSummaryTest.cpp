/*
 * Feeds rows into a StagedSummary by hand and checks what it tells afterwards. The first test pins
 * the order and the counts of the distinct keys and names. The second pins that one row which does
 * not fit the rest makes the whole summary unusable, not just smaller by a row.
 */
#include "trades/StagedSummary.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

using trades::StagedSummary;

const QDate kDay(2012, 3, 26);

StagedSummary::Row row(QStringView client, QStringView name = u"GOLD", QStringView user = u"777") {
    return {user, client, u"12345", {}, {}, {}, name, u"MCX", kDay, true};
}

TEST(StagedSummaryTest, CountsEachKeyAndNameOnceInTheOrderTheyCame) {
    StagedSummary summary;
    // User 777 comes twice with C2 and twice with C1, while C2 with an empty user makes a key of
    // its own, so five rows give three keys counted 2, 2 and 1.
    for (const StagedSummary::Row& each :
         {row(u"C2"), row(u"C1", u"SILVER"), row(u"C2"), row(u"C1", u""), row(u"C2", u"GOLD", u"")})
        summary.add(each);
    ASSERT_TRUE(summary.tells(QStringLiteral("MCX"), kDay));
    EXPECT_FALSE(summary.tells(QStringLiteral("NCDEX"), kDay));
    EXPECT_EQ(summary.rows(), 5);
    QStringList keys;
    for (const StagedSummary::Key& k : summary.keys())
        keys << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(k.userId, k.orgClientId, k.tmId, k.ctclId.isNull() ? "-" : "?")
                    .arg(k.rows);
    EXPECT_EQ(keys, (QStringList{"777|C2|12345|-|2", "777|C1|12345|-|2", "|C2|12345|-|1"}));
    // The joined text above reads the same for a null and an empty string, so the null is checked
    // by itself.
    EXPECT_TRUE(summary.keys().last().userId.isNull());
    ASSERT_EQ(summary.names().size(), 3);
    EXPECT_EQ(summary.names()[1], QStringLiteral("SILVER"));
    EXPECT_TRUE(summary.names()[2].isNull());
}

TEST(StagedSummaryTest, ARowOfAnotherDayExchangeOrStateLeavesNothingToTell) {
    const struct {
        const char* name;
        StagedSummary::Row other;
    } cases[] = {
        {"another day",
         [] {
             auto r = row(u"C1");
             r.tradeDate = kDay.addDays(1);
             return r;
         }()},
        {"another exchange",
         [] {
             auto r = row(u"C1");
             r.exchange = u"NCDEX";
             return r;
         }()},
        {"a row already marked",
         [] {
             auto r = row(u"C1");
             r.waiting = false;
             return r;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StagedSummary summary;
        // A fitting row goes in first, so the refusal can only come from the second.
        summary.add(row(u"C1"));
        summary.add(c.other);
        EXPECT_FALSE(summary.usable());
        EXPECT_FALSE(summary.tells(QStringLiteral("MCX"), kDay));
        EXPECT_TRUE(summary.keys().isEmpty());
    }
}

}  // namespace
}  // namespace velto::test
