/*
 * Checks how a custodial run divides a client's day into same-day ("SD") and normal ("NN")
 * quantity, and that it cuts in two the trade on which the matched quantity ends. A case seeds its
 * trades in order, the run flags and splits them in the trade table, and the test reads that table
 * back in row order. Running twice on the same rows shows that the split is stable. A last test
 * covers a client whose same-day slab has lapsed.
 */
#include "CustodialTest.h"

using namespace velto;

namespace {

// The sign of qty is the side: positive buys, negative sells. A null flag is stored as NULL, which
// reads back as "~".
struct SeededTrade {
    double qty;
    const char* status = "11";
    double brok = 0;
    const char* flag = nullptr;
};

struct FlagCase {
    const char* name;
    std::vector<SeededTrade> trades;
    QStringList expected;  // TRN_QTY|BROKFLAG|BROKRECAL|TRN_BROK in the order stored
};

// The matched quantity is the smaller side's total. In the first case it is min(100, 70) = 70, so
// the buys give 60 and 10, and the other 30 becomes a new row stored last, marked "Y" in
// BROKRECAL.
const FlagCase kCases[] = {
    {"BuysLargerSplitTheStraddlingBuy", {{60}, {40}, {-70}}, {"60|SD|~|0", "10|SD|~|0", "-70|SD|~|0", "30|NN|Y|0"}},
    {"SalesLargerSplitTheStraddlingSale",
     {{30}, {-20}, {-25}},
     {"30|SD|~|0", "-20|SD|~|0", "-10|SD|~|0", "-15|NN|Y|0"}},
    {"MatchEndingOnARowSplitsNothing",
     {{100}, {-40}, {-60}, {-30}},
     {"100|SD|~|0", "-40|SD|~|0", "-60|SD|~|0", "-30|NN|~|0"}},
    {"EqualSidesAllSameDay", {{50}, {-20}, {-30}}, {"50|SD|~|0", "-20|SD|~|0", "-30|SD|~|0"}},
    // An earlier run's "SD" does not outlive the trades it was matched with.
    {"OneSideIsNormalAgain", {{50, "11", 0, "SD"}, {20}}, {"50|NN|~|0", "20|NN|~|0"}},
    // Positions brought forward stay out; a zero row is marked only when the sides are equal.
    {"PositionsLeftOutZeroRowMarked",
     {{50, "BF"}, {30}, {0}, {-30}},
     {"50|~|~|0", "30|SD|~|0", "0|SD|~|0", "-30|SD|~|0"}},
    // The import priced the custodial trades: a split shares their brokerage by quantity.
    {"SplitSharesTheBrokerage",
     {{60, "11", 6}, {40, "11", 4}, {-70, "11", 7}},
     {"60|SD|~|6", "10|SD|~|1", "-70|SD|~|7", "30|NN|Y|3"}},
};

class CustodialFlagsTest : public test::CustodialTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(CustodialFlagsTest, SameDayQuantityFlaggedAndSplitTheSameOnARerun) {
    const FlagCase& c = GetParam();
    customer("K1");
    // Both kinds of slab are in force, since without a same-day slab the run sets no flags.
    slab("K1", "SD", "AllTyp", "Value", {{"FIXEDBROK", 0.05}, {"FIXEDBROKSALE", 0.03}});
    slab("K1", "NN", "AllTyp", "Value", {{"FIXEDBROK", 0.1}});
    for (const SeededTrade& t : c.trades) {
        test::CustodialTrade trade;
        trade.qty = t.qty;
        trade.status = QLatin1String(t.status);
        trade.brok = t.brok;
        trade.flag = t.flag ? QVariant(QLatin1String(t.flag)) : QVariant();
        custodialTrade(trade);
    }
    billing::CustodialRequest r = request();
    r.noPosting = true;
    const QString flags = QStringLiteral("SELECT TRN_QTY, BROKFLAG, BROKRECAL, TRN_BROK FROM %1 ORDER BY ROW_ID")
                              .arg(table(tables::CUCTRNMAST));
    // The second pass starts from the rows the first one left. There 60 + 10 already ends on a row
    // boundary, so nothing more may be cut and the "Y" must stay.
    for (int pass = 1; pass <= 2; ++pass) {
        const billing::CustodialResult result = run(r);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(rows(flags), c.expected) << "pass " << pass;
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, CustodialFlagsTest, ::testing::ValuesIn(kCases),
                         [](const auto& walk) { return std::string(walk.param.name); });

using CustodialFlagTest = test::CustodialTest;

TEST_F(CustodialFlagTest, NoSameDaySlabInForceNoFlags) {
    customer("K1");
    // The slab ends the day before the trades, so the equal sides that would otherwise be "SD"
    // stay unflagged.
    slab("K1", "SD", "AllTyp", "Value", {{"FIXEDBROK", 0.05}}, day.addDays(-30), day.addDays(-1));
    slab("K1", "NN", "AllTyp", "Value", {{"FIXEDBROK", 0.1}});
    custodialTrade({.qty = 50});
    custodialTrade({.qty = -50});
    billing::CustodialRequest r = request();
    r.noPosting = true;
    ASSERT_EQ(run(r).outcome, Outcome::Done);
    EXPECT_EQ(count(tables::CUCTRNMAST, QStringLiteral("BROKFLAG IS NOT NULL")), 0);
    EXPECT_EQ(chargeRows().size(), 2) << "both sides priced as normal trades";
}

}  // namespace
