/*
 * Checks the wildcard match that compares a company name with a pattern, and the list form built
 * around it. Each PatternCase runs as a test of its own through CompanyPattern, so a failure names
 * its text and pattern. The list form is then tried on a ProgramVars filled by hand, with no
 * database.
 */
#include "common/CompanySwitch.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

struct PatternCase {
    const char* text;
    const char* pattern;
    bool matches;
};

class CompanyPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(CompanyPattern, MatchesAsTheCustomerSwitchesDo) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(matchesPattern(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)), c.matches)
        << c.text << " ~ " << c.pattern;
}

// In "A*B*C" each star takes one X of "AXBXC"; "AXBXD" fails because the text has to end where the
// pattern does.
INSTANTIATE_TEST_SUITE_P(Cases, CompanyPattern,
                         ::testing::Values(PatternCase{"COR FOREX LTD", "COR*", true},
                                           PatternCase{"COR", "COR*", true},          // "*" takes nothing too
                                           PatternCase{"cor forex", "COR*", false},   // case counts
                                           PatternCase{"ACOR FOREX", "COR*", false},  // only at the start
                                           PatternCase{"", "YKUT*", false},           // before any company
                                           PatternCase{"Q V JUBILEE", "Q V JUB*", true},
                                           PatternCase{"Q V JU", "Q V JUB*", false}, PatternCase{"QUTA", "QUTA", true},
                                           PatternCase{"QUTA X", "QUTA", false}, PatternCase{"AXBXC", "A*B*C", true},
                                           PatternCase{"AXBXD", "A*B*C", false},
                                           PatternCase{"A?B", "A?B", true},  // only "*" is special
                                           PatternCase{"AXB", "A?B", false}, PatternCase{"anything", "*", true}));

TEST(CompanySwitch, AnyPatternOfTheListMatchesTheCompanyName) {
    ProgramVars vars;
    vars.companyName = QStringLiteral("QUTAB SECURITIES");
    // The prefix is "QUT", too short for "QUTA*", so the match below shows that the full company
    // name is compared.
    vars.compPrefix = vars.companyName.left(3);
    EXPECT_TRUE(matchesCompany(vars, {QStringLiteral("COR*"), QStringLiteral("QUTA*")}));
    EXPECT_FALSE(matchesCompany(vars, {QStringLiteral("COR*"), QStringLiteral("QUTAX*")}));
    // An empty list matches no company.
    EXPECT_FALSE(matchesCompany(vars, {}));
}

}  // namespace
