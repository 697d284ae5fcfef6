/*
 * Checks two ways of cutting a client's name into parts, each as a table of names with the parts
 * expected. One cut takes the last blank and puts a dot where a part has nothing to hold; the
 * other takes blanks from the front and leaves missing parts empty.
 */
#include "clients/NameSplit.h"

#include <gtest/gtest.h>

using namespace velto::clients;

TEST(NameSplit, TheNameIsCutAtItsLastBlank) {
    struct Case {
        const char* name;
        const char* first;
        const char* last;
    };
    // A name without a blank gets "." as its last part, but one ending in a blank gets an empty
    // one. A tab is no blank, so "RAM\tSHARMA" stays whole.
    const Case cases[] = {
        {"RAM KUMAR SHARMA", "RAM KUMAR", "SHARMA"},
        {"RAM", "RAM", "."},
        {"", ".", "."},
        {" RAM", "RAM", "RAM"},
        {"RAM ", "RAM", ""},
        {"   ", "", ""},
        {"RAM  SHARMA", "RAM", "SHARMA"},
        {"RAM\tSHARMA", "RAM\tSHARMA", "."},
    };
    for (const Case& c : cases) {
        const SplitName split = splitName(QString::fromLatin1(c.name));
        EXPECT_EQ(split.first, QString::fromLatin1(c.first)) << '"' << c.name << '"';
        EXPECT_EQ(split.last, QString::fromLatin1(c.last)) << '"' << c.name << '"';
    }
}

TEST(NameSplit, TheFullNameIsCutAtItsFirstBlanks) {
    struct Case {
        const char* name;
        const char* first;
        const char* middle;
        const char* last;
    };
    // What follows the second cut stays together: "A B C D" ends in "C D". A run of blanks cuts
    // once, yet a leading blank makes the first part empty.
    const Case cases[] = {
        {"RAM", "RAM", "", ""},
        {"RAM SHARMA", "RAM", "", "SHARMA"},
        {"RAM KUMAR SHARMA", "RAM", "KUMAR", "SHARMA"},
        {"A B C D", "A", "B", "C D"},
        {"RAM   KUMAR  SHARMA", "RAM", "KUMAR", "SHARMA"},
        {"RAM   ", "RAM", "", ""},
        {" RAM SHARMA", "", "RAM", "SHARMA"},
        {"RAM SHARMA ", "RAM", "", "SHARMA"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const FullName split = splitFullName(QString::fromLatin1(c.name));
        EXPECT_EQ(split.first, QString::fromLatin1(c.first)) << '"' << c.name << '"';
        EXPECT_EQ(split.middle, QString::fromLatin1(c.middle)) << '"' << c.name << '"';
        EXPECT_EQ(split.last, QString::fromLatin1(c.last)) << '"' << c.name << '"';
    }
}
