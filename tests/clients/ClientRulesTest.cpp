/*
 * Checks the rules that turn what a client form shows into what is stored, and back again, without
 * a database. One group reads coded entries such as "85-India", exchange flags, dates and amounts;
 * the other formats stored values for display. The lists behind the coded entries are checked for
 * size, numbering and spelling, because both directions depend on them. Status line and journal
 * number formats are covered at the end.
 */
#include "clients/ClientRules.h"
#include "clients/ClientStatusStamp.h"
#include "clients/CodedLists.h"
#include "common/VoucherNumbers.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::clients;

namespace {

// An entry splits at its first dash, so "22-Bosnia-herzegovina" keeps the second one in its name.
// The name is put in capitals and cut at 25 characters, which is why Congo ends in "REP". Spaces
// after the dash stay, as in " NOT A PEP". A blank entry gives code 0 and a null name.
TEST(ClientRulesTest, CodedEntriesGiveTheirCodeAndName) {
    struct Case {
        const char* entry;
        int width;
        const char* code;
        QVariant name;
    };
    const Case cases[] = {
        {"85-India", 3, "85", QStringLiteral("INDIA")},
        {"211-Congo, The Democratic Republic Of The", 3, "211", QStringLiteral("CONGO, THE DEMOCRATIC REP")},
        {"22-Bosnia-herzegovina", 3, "22", QStringLiteral("BOSNIA-HERZEGOVINA")},
        {"2-Albenia", 3, "2", QStringLiteral("ALBENIA")},
        {"99-Others (please specify)", 2, "99", QStringLiteral("OTHERS (PLEASE SPECIFY)")},
        {"0- Not a PEP", 1, "0", QStringLiteral(" NOT A PEP")},
        {" ", 2, "0", QVariant()},
        {"", 3, "0", QVariant()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(itemNumber(QString::fromUtf8(c.entry), c.width), QLatin1String(c.code)) << c.entry;
        EXPECT_EQ(itemName(QString::fromUtf8(c.entry)), c.name) << c.entry;
    }
}

// The first place is NSE, the third USE and the fourth BSE. The order is part of the stored
// format, so moving a member of ActiveExchanges would change the meaning of existing rows.
TEST(ClientRulesTest, TheActiveFlagHasOnePlacePerExchange) {
    EXPECT_EQ(activeFlag({true, false, false, true}), QStringLiteral("1001")) << "Nse and Bse";
    EXPECT_EQ(activeFlag({true, false, true, false}), QStringLiteral("1010")) << "Nse and Use";
    struct Case {
        QVariant stored;
        ActiveExchanges ticks;
    };
    // A null flag means active everywhere. A shorter text fills places from the left and leaves
    // the rest off, so "101" ticks the first and third. A character other than 1, such as the Y
    // here, counts as off.
    const Case cases[] = {
        {QVariant(), {true, true, true, true}},
        {QStringLiteral("11"), {true, true, false, false}},
        {QStringLiteral("1"), {true, false, false, false}},
        {QStringLiteral("0101"), {false, true, false, true}},
        {QStringLiteral("101"), {true, false, true, false}},
        {QStringLiteral("1Y01"), {true, false, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(activeExchanges(c.stored), c.ticks) << c.stored.toString().toStdString();
}

// The result has three forms: a value to store, a null QVariant to clear the column, and nullopt
// when there is nothing to store. The last covers both unreadable input and an empty TextKept
// field.
TEST(ClientRulesTest, FieldsAreStoredByTheirRule) {
    struct Case {
        SaveRule rule;
        const char* text;
        std::optional<QVariant> stored;
    };
    // Commas are accepted in Indian and Western grouping, so "1,50,000" is 150000, but "15,00" is
    // refused and not read as 1500. TextOrN replaces only an empty text; a single space is stored
    // as it is.
    const Case cases[] = {
        {SaveRule::Text, "A'Bc ", QStringLiteral("A'Bc ")},
        {SaveRule::Text, "", QVariant()},
        {SaveRule::TextKept, "", std::nullopt},
        {SaveRule::TextKept, "HO", QStringLiteral("HO")},
        {SaveRule::TextOrN, " ", QStringLiteral(" ")},
        {SaveRule::TextOrN, "", QStringLiteral("N")},
        {SaveRule::TrimmedText, " PUNE ", QStringLiteral("PUNE")},
        {SaveRule::TrimmedText, "  ", QVariant()},
        {SaveRule::Date, "01-04-2024", QDate(2024, 4, 1)},
        {SaveRule::Date, "010424", QDate(2024, 4, 1)},
        {SaveRule::Date, "31-02-2024", std::nullopt},
        {SaveRule::Number, " 1500.5 ", 1500.5},
        {SaveRule::Number, "-20", -20.0},
        {SaveRule::Number, "1,50,000", 150000.0},
        {SaveRule::Number, "150,000.25", 150000.25},
        {SaveRule::Number, "15,00", std::nullopt},
        {SaveRule::Number, "12abc", std::nullopt},
        {SaveRule::Number, "", QVariant()},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(savedValue(c.rule, text), c.stored) << c.text;
        // nullopt alone does not mean bad input: an empty TextKept field is readable and simply
        // not stored.
        EXPECT_EQ(isReadable(c.rule, text), c.stored.has_value() || c.rule == SaveRule::TextKept) << c.text;
    }
    EXPECT_EQ(cinFlag(QString()), QStringLiteral("N"));
    EXPECT_EQ(cinFlag(QStringLiteral("U65990MH")), QStringLiteral("Y"));
}

TEST(ClientRulesTest, StoredValuesAreShownByTheirRule) {
    // The time of day is dropped from a stored date. Below, an amount gets two decimals, while the
    // same kind of number shown as text gets none.
    EXPECT_EQ(shownValue(ShowRule::Date, QDateTime(QDate(1980, 5, 7), QTime(13, 45))), QStringLiteral("07-05-1980"));
    EXPECT_EQ(shownValue(ShowRule::Amount, 1500.0), QStringLiteral("1500.00"));
    EXPECT_EQ(shownValue(ShowRule::Amount, QVariant()), QString());
    EXPECT_EQ(shownValue(ShowRule::Text, 250000.0), QStringLiteral("250000"));
    EXPECT_EQ(shownValue(ShowRule::TextElse, QVariant(), QStringLiteral("INDIA")), QStringLiteral("INDIA"));
    EXPECT_EQ(shownValue(ShowRule::TextElse, QStringLiteral("NEPAL"), QStringLiteral("INDIA")),
              QStringLiteral("NEPAL"));

    struct Case {
        const QStringList& list;
        QVariant stored;
        const char* blank;
        const char* shown;
    };
    // The stored code is matched by number, so "07" finds "7-Dadra & Nagar Haveli". A code outside
    // the list, such as country 300, is shown as stored, so no data disappears from view. Null or
    // a space gives the blank text of that control.
    const Case cases[] = {
        {occupations(), QStringLiteral("99"), " ", "99-Others (please specify)"},
        {occupations(), QStringLiteral("10"), " ", "10"},
        {occupations(), QVariant(), " ", " "},
        {occupations(), QStringLiteral(" "), " ", " "},
        {nationalities(), QStringLiteral("2"), "", "2-Other (please specify)"},
        {uccStates(), QStringLiteral("37"), " ", "37-Telangana"},
        {uccStates(), QStringLiteral("07"), " ", "7-Dadra & Nagar Haveli"},
        {countries(), QStringLiteral("240"), "", "240-Saint Pierre And Miquelon"},
        {countries(), QStringLiteral("300"), "", "300"},
        {pepStatuses(), QStringLiteral("0"), "", "0- Not a PEP"},
        {incomeRanges(), QStringLiteral("X"), "", "X"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownEntry(c.list, c.stored, QLatin1String(c.blank)), QLatin1String(c.shown)) << c.shown;
}

// C, P and H are the letters recognised here. Another letter, or a PAN too short to have a fourth
// character, gives an empty text and no guess.
TEST(ClientRulesTest, ThePansFourthCharacterGivesTheClientType) {
    EXPECT_EQ(clientTypeOfPan(QStringLiteral("AAACR1234K")), QStringLiteral("Company"));
    EXPECT_EQ(clientTypeOfPan(QStringLiteral("ABCPE1234F")), QStringLiteral("Individual"));
    EXPECT_EQ(clientTypeOfPan(QStringLiteral("ABCHE1234F")), QStringLiteral("HUF"));
    EXPECT_EQ(clientTypeOfPan(QStringLiteral("ABCFE1234F")), QString());
    EXPECT_EQ(clientTypeOfPan(QStringLiteral("ABC")), QString());
}

TEST(ClientRulesTest, TheCodedListsKeepTheExchangesCodesAndSpelling) {
    EXPECT_EQ(uccStates().size(), 39);
    // Positions count from zero, so place 37 holds number 38.
    EXPECT_EQ(uccStates().value(37), QStringLiteral("38-Ladakh"));
    EXPECT_EQ(countries().size(), 258);
    // Entry i must carry number i + 1, so an entry slipped into the middle would renumber those
    // after it and fail here.
    for (int i = 0; i < countries().size(); ++i)
        EXPECT_EQ(itemNumber(countries()[i], 3), QString::number(i + 1)) << "numbered without gaps";
    // The spellings are checked as they stand, since itemName takes the name to be stored from the
    // entry.
    for (const char* entry :
         {"2-Albenia", "85-India", "178-Tokyo", "211-Congo, The Democratic Republic Of The", "258-Western Sahara"})
        EXPECT_TRUE(countries().contains(QString::fromUtf8(entry))) << entry;
    EXPECT_EQ(occupations().size(), 10);
    EXPECT_EQ(incomeRanges().first(), QStringLiteral("1-Below Rs. 1  Lac"));
    EXPECT_EQ(pepStatuses().first(), QStringLiteral("0- Not a PEP"));
}

TEST(ClientRulesTest, TheStatusLineAndTheJournalNumber) {
    EXPECT_EQ(statusLine({"A001", "ADD", "ADMIN", QDate(2016, 4, 5), "10:15:00"}),
              QStringLiteral("A001 Code ADD by ADMIN on 05-04-2016(10:15:00)"));
    EXPECT_EQ(statusLine({"A001", "CHANGE", "", QDate(), ""}), QStringLiteral("A001 Code CHANGE by  on ()"))
        << "a missing part adds nothing";
    // Prefix, number, then day and month: 3 on 16 April gives JV3-1604. The year is not part of
    // the text.
    EXPECT_EQ(journalNumberText(QStringLiteral("JV"), 3, QDate(2024, 4, 16)), QStringLiteral("JV3-1604"));
}

}  // namespace
