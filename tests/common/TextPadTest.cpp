/*
 * Runs tables of short texts through the padding functions and the date box formatter and compares
 * the results exactly.
 */
#include "QtPrinters.h"
#include "common/TextPad.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

// LPAD keeps the text at the left and adds blanks after it; RPAD adds them before it. A width at
// or below the text's length changes nothing.
TEST(TextPadTest, PadsToTheWidthAndNeverCuts) {
    struct Case {
        const char* text;
        int width;
        const char* left;
        const char* right;
    } const cases[] = {
        {"AB", 5, "AB   ", "   AB"},
        {"AB", 0, "AB", "AB"},
        {"ABCDEF", 3, "ABCDEF", "ABCDEF"},
        {"", 2, "  ", "  "},
    };
    for (const Case& c : cases) {
        // Each function gets its own copy, because both change the text they are given as well as
        // returning it.
        QString left = QString::fromLatin1(c.text);
        QString right = left;
        EXPECT_EQ(LPAD(left, c.width), QLatin1String(c.left)) << c.text << " " << c.width;
        EXPECT_EQ(left, QLatin1String(c.left)) << "the caller's text is padded as well";
        EXPECT_EQ(RPAD(right, c.width), QLatin1String(c.right)) << c.text << " " << c.width;
        EXPECT_EQ(right, QLatin1String(c.right));
    }
}

// Dashes go in after the second and fourth digits and a two-digit year gains 20 in front: 150314
// gives 15-03-2014. With four digits there is no year to add, so 1114 ends in a dash, and a text
// already dashed stays as it is.
TEST(TextPadTest, PutsTheDashesIntoADateBoxText) {
    const std::pair<const char*, const char*> cases[] = {
        {"150314", "15-03-2014"},     {"010114", "01-01-2014"}, {"01012014", "01-01-2014"},
        {"01-01-2014", "01-01-2014"}, {"1114", "11-14-"},       {"", ""},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(setdateformat(QString::fromLatin1(typed)), QLatin1String(shown)) << typed;
}

}  // namespace
}  // namespace velto
