/*
 * Checks how a ValueChecker, built from a parsed column list, turns one field into the value to
 * store or refuses it with a reason. The tests look a column up with indexOf, or use index 0 for
 * CODE, then pass text to checkText or a typed value to check. Both ways must lead to the same
 * stored number, while takesAsItIs tells which texts may skip the rules.
 */
#include "platform/loader/BulkLoader.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cmath>

using namespace velto;
using namespace velto::loader;

namespace {

// The column order fixes the indices: CODE is 0, and tests pass that literal. A NUMBER(p,s) leaves
// p minus s digits before the point, so PRICE has 3 and RATE has 1. AMT and ID declare no
// precision; the cases hold them to 15 and 18.
ValueChecker checker() {
    return ValueChecker(
        db::parseColumnList(QStringLiteral("(CODE VARCHAR2(3), QTY NUMBER(10), PRICE NUMBER(5,2), "
                                           "AMT NUMBER, RATE NUMBER(3,2), ID INTEGER, D DATE)")));
}

}  // namespace

TEST(ValueChecker, NumbersRoundHalfAwayFromZeroAndKeepToTheirPrecision) {
    // Rounding comes before the digit count: 99.995 grows to 100.00 and still fits PRICE, while
    // 999.995 becomes 1000.00 and is refused. The rounding must work on the decimal text, since
    // the double nearest 1.005 lies just below it and would give 1.00 instead of 1.01. A negative
    // value that rounds to zero loses its sign.
    const struct {
        const char* column;
        const char* text;
        const char* stored;  // or, after "!", why it is refused
    } cases[] = {
        {"QTY", "2.5", "3"},
        {"QTY", "-2.5", "-3"},
        {"QTY", " +1e3 ", "1000"},
        {"QTY", ".5", "1"},
        {"QTY", "5.", "5"},
        {"QTY", "9999999999.4", "9999999999"},
        {"QTY", "9999999999.5", "!\"9999999999.5\" rounded to 0 decimals has more than 10 digits before its point"},
        {"PRICE", "1.005", "1.01"},
        {"PRICE", "-1.005", "-1.01"},
        {"PRICE", "0012.30", "12.30"},
        {"PRICE", "-0.001", "0.00"},
        {"PRICE", "99.995", "100.00"},
        {"PRICE", "999.99", "999.99"},
        {"PRICE", "999.995", "!\"999.995\" rounded to 2 decimals has more than 3 digits before its point"},
        {"PRICE", "1E-2", "0.01"},
        {"RATE", "9.994", "9.99"},
        {"RATE", "10", "!\"10\" has more than 1 digit before its point"},
        {"AMT", "123.4500", "123.4500"},
        {"AMT", "-5e2", "-500"},
        {"AMT", "1e-200", "0"},
        // A column of no precision holds what a double keeps whole, and a
        // longer order-log rate is no longer taken (nor stored apart by the
        // two engines).
        {"AMT", "999999999999999.5", "999999999999999.5"},
        {"AMT", "1234567890123456", "!\"1234567890123456\" has more than 15 digits before its point"},
        {"AMT", "1234567890123456789012345", "!\"1234567890123456789012345\" has more than 15 digits before its point"},
        {"AMT", "1e130", "!\"1e130\" has more than 15 digits before its point"},
        {"ID", "12345678901234567890", "!\"12345678901234567890\" has more than 18 digits before its point"},
        {"QTY", "1,000", "!\"1,000\" is no number"},
        {"QTY", "1e", "!\"1e\" is no number"},
        {"QTY", "--1", "!\"--1\" is no number"},
        {"QTY", "1.2.3", "!\"1.2.3\" is no number"},
        {"QTY", "1 2", "!\"1 2\" is no number"},
        {"QTY", "inf", "!\"inf\" is no number"},
        {"QTY", ".", "!\".\" is no number"},
        {"D", "2024-01-01", "!a text cannot be stored in a DATE column"},
    };
    const ValueChecker c = checker();
    for (const auto& k : cases) {
        const files::Parsed<QString> value =
            c.checkText(c.indexOf(QLatin1String(k.column)), QString::fromLatin1(k.text));
        // A refusal becomes "!" plus its reason, as in the table, so one comparison covers both
        // the outcome and the exact message.
        const QString got = value ? *value : QLatin1Char('!') + value.reason();
        EXPECT_EQ(got, QLatin1String(k.stored)) << k.column << " " << k.text << ": " << value.reason().toStdString();
    }
    EXPECT_TRUE(c.checkText(c.indexOf(QStringLiteral("qty")), u"   ")->isNull());
    EXPECT_TRUE(c.checkText(c.indexOf(QStringLiteral("QTY")), u"")->isNull());
}

// A file's numbers that need no rounding go in as they stand, as the value
// the rules make of them; any other writing goes through the rules.
TEST(ValueChecker, NumbersWrittenAsStoredAreTakenAsTheyStand) {
    // The shortcut is strict about spelling: 007, +5 and 1e3 are turned down for QTY, which only
    // sends them to the rules. Missing decimals are no obstacle: 12 is taken for PRICE, as it is
    // the same number as 12.00.
    const struct {
        const char* column;
        const char* text;
        const char* stored;  // as the rules store it; none: not taken as it stands
    } cases[] = {
        {"QTY", "500", "500"},
        {"QTY", "0", "0"},
        {"QTY", "-7", "-7"},
        {"QTY", "", ""},
        {"QTY", "007", nullptr},
        {"QTY", "-0", nullptr},
        {"QTY", "5.0", nullptr},
        {"QTY", "+5", nullptr},
        {"QTY", " 5", nullptr},
        {"QTY", "1e3", nullptr},
        {"QTY", "12345678901", nullptr},
        {"PRICE", "12.30", "12.30"},
        {"PRICE", "0.00", "0.00"},
        {"PRICE", "999.99", "999.99"},
        {"PRICE", "-0.05", "-0.05"},
        {"PRICE", "12.3", "12.30"},
        {"PRICE", "-0.00", nullptr},
        {"PRICE", "1000.00", nullptr},
        {"PRICE", "00.05", nullptr},
        {"PRICE", "1.005", nullptr},
        {"PRICE", "12", "12.00"},
        {"PRICE", "0", "0.00"},
        {"AMT", "51.2000", "51.2000"},
        {"AMT", "0", "0"},
        {"AMT", "-0.5", "-0.5"},
        {"AMT", "0.0", nullptr},
        {"AMT", ".5", nullptr},
        {"AMT", "5.", nullptr},
        {"AMT", "1-2", nullptr},
        {"ID", "42", "42"},
        {"ID", "12345678901234567890", nullptr},
        {"CODE", "abc", "abc"},
        {"D", "2024-01-01", nullptr},
    };
    const ValueChecker c = checker();
    for (const auto& k : cases) {
        const int column = c.indexOf(QLatin1String(k.column));
        const QString text = QString::fromLatin1(k.text);
        EXPECT_EQ(c.takesAsItIs(column, text), k.stored != nullptr) << k.column << " " << k.text;
        // A text taken as it stands must also pass checkText, or the shortcut would let in values
        // that the rules refuse. Empty text has no stored number to compare.
        if (k.stored && !text.isEmpty()) {
            EXPECT_EQ(*c.checkText(column, text), QLatin1String(k.stored)) << k.column << " " << k.text;
        }
    }
}

// A trade's numbers come typed: each must be stored as its text would be.
TEST(ValueChecker, TypedNumbersAreStoredAsTheirTextWouldBe) {
    const ValueChecker c = checker();
    const double numbers[] = {0, -0.0, 2, -2, 2.5, -2.5, 1.005, 999.99, 999.995, 1000, 9999999999, 1e10, -1e10, 1e14,
                              1e15, 1e16, 123.4500, 0.001, 12345678, 5e-7,
                              // more digits than a double is taken at, and their rounding's carries
                              0.1 + 0.2, 2.675, 1234.56789012345678, -987654.321098765, 99.99999999999999, 1e-5,
                              123456789.123456789, 1.0 / 3, -2.0 / 3, 5e300, std::nan(""), HUGE_VAL};
    for (const char* column : {"QTY", "PRICE", "AMT", "RATE", "ID"}) {
        const int i = c.indexOf(QLatin1String(column));
        for (const double number : numbers) {
            // Fifteen significant digits are the reference: 0.1 + 0.2 is written as 0.3, and
            // 99.99999999999999 as 100, which has one more digit before the point. Typed values
            // must be cut the same way.
            const files::Parsed<QString> asText = c.checkText(i, QString::number(number, 'g', 15));
            const files::Parsed<QVariant> typed = c.check(i, number);
            // Stops the test on a mismatch, because asText alone decides below whether both values
            // or both reasons are read.
            ASSERT_EQ(bool(asText), bool(typed)) << column << " " << number << ": " << typed.reason().toStdString();
            // Values are compared as numbers, so 2 and 2.00 count as equal. For refusals, section
            // drops everything up to the second quote mark, as the quoted number may be spelled
            // differently on the two sides.
            if (asText)
                EXPECT_EQ(typed->toString().toDouble(), asText->toDouble()) << column << " " << number;
            else
                EXPECT_EQ(typed.reason().section(u'"', 2), asText.reason().section(u'"', 2)) << column << " " << number;
        }
    }
}

TEST(ValueChecker, TextKeepsToItsWidthInCharacters) {
    const ValueChecker c = checker();
    // The width counts characters, not bytes: these three take six bytes in UTF-8 and still fit.
    EXPECT_EQ(*c.checkText(0, u"\u20ac\u00e9x"), QStringLiteral("\u20ac\u00e9x"));
    EXPECT_TRUE(c.checkText(0, u"")->isNull());
    EXPECT_EQ(c.checkText(0, u"abcd").reason(), QStringLiteral("\"abcd\" is longer than 3 characters"));
    // A long value is cut in the message to 37 characters and three dots, 40 in all.
    EXPECT_EQ(c.checkText(0, QString(60, u'x')).reason(),
              QStringLiteral("\"%1...\" is longer than 3 characters").arg(QString(37, u'x')));
    // The explicit length carries the view past the NUL. Three characters fit the column, so the
    // NUL alone causes the refusal.
    EXPECT_EQ(c.checkText(0, QStringView(u"a\0b", 3)).reason(), QStringLiteral("holds a NUL character"));
    EXPECT_EQ(c.indexOf(QStringLiteral("nope")), -1);
}

TEST(ValueChecker, TypedValuesAreCheckedAsTheyWillBeStored) {
    const ValueChecker c = checker();
    const int qty = c.indexOf(QStringLiteral("QTY"));
    const int price = c.indexOf(QStringLiteral("PRICE"));
    // A double is taken at 15 significant digits before its rounding.
    EXPECT_EQ(*c.check(price, 2.675), QVariant(QStringLiteral("2.68")));
    // The double nearest 2.675 lies just below it and would round to 2.67; taken at 15 digits it
    // is 2.675 again, and the half goes away from zero for either sign.
    EXPECT_EQ(*c.check(price, -2.675), QVariant(QStringLiteral("-2.68")));
    EXPECT_EQ(*c.check(qty, qint64(1234567890)), QVariant(QStringLiteral("1234567890")));
    EXPECT_EQ(c.check(qty, qint64(12345678901)).reason(),
              QStringLiteral("\"12345678901\" has more than 10 digits before its point"));
    EXPECT_EQ(*c.check(qty, true), QVariant(QStringLiteral("1")));
    EXPECT_EQ(*c.check(qty, QStringLiteral(" 7 ")), QVariant(QStringLiteral("7")));
    EXPECT_TRUE(c.check(qty, QVariant())->isNull());
    EXPECT_TRUE(c.check(0, QString(""))->isNull());
    // A date keeps its QDate type here, although the same column refuses a date given as text to
    // checkText.
    EXPECT_EQ(*c.check(c.indexOf(QStringLiteral("D")), QDate(2024, 3, 31)), QVariant(QDate(2024, 3, 31)));
    EXPECT_EQ(c.check(0, QDate(2024, 3, 31)).reason(),
              QStringLiteral("a QDate cannot be stored in a VARCHAR2(3) column"));
    EXPECT_EQ(c.check(qty, QDate(2024, 3, 31)).reason(),
              QStringLiteral("a QDate cannot be stored in a NUMBER(10) column"));
}
