/*
 * Numbers, dates and CSV fields are turned into text, and the result is compared character by
 * character. The number tests settle rounding, signs and the count of digits shown. The CSV tests
 * settle which fields are quoted or marked as text, and the last one reads a written line back
 * with splitFields() to show that writer and reader agree.
 */
#include "platform/files/Files.h"
#include "platform/format/Csv.h"
#include "platform/format/Format.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace velto;

// Reading stops at the first character that cannot continue the number, so "1,234.00" gives 1 and
// not 1234. A sign must touch its digits: "- 4" gives 0. An exponent is taken along, so "1e3x"
// gives 1000.
TEST(Formats, TheLeadingNumberOfATextAndZeroWithoutOne) {
    const std::pair<const char*, double> cases[] = {
        {"12abc", 12}, {"  -3.5 Dr", -3.5}, {"abc", 0},     {"", 0},     {"1,234.00", 1},
        {".5", 0.5},   {"+7", 7},           {"1e3x", 1000}, {"12.", 12}, {"- 4", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(format::leadingNumber(QString::fromLatin1(text)), expected) << text;
}

// A number format also applies to text that reads as a number, and leaves other text such as "nil"
// as it is. Halves go away from zero, so 2.5 shows as 3 where rounding to even would show 2. A
// value that rounds to zero loses its minus sign: -0.001 becomes "0.00". A null value gives an
// empty text even with a format.
TEST(Formats, ValuesShowByTheirFormatOrKind) {
    struct Case {
        QVariant value;
        QString format;
        db::FieldKind kind;
        QString expected;
    };
    const Case cases[] = {
        {1234.5, QStringLiteral("0.00"), db::FieldKind::Number, QStringLiteral("1234.50")},
        {QStringLiteral("1234.5"), QStringLiteral("0.00"), db::FieldKind::Text, QStringLiteral("1234.50")},
        {-0.001, QStringLiteral("0.00"), db::FieldKind::Number, QStringLiteral("0.00")},
        {2.5, QStringLiteral("0"), db::FieldKind::Number, QStringLiteral("3")},
        {QStringLiteral("nil"), QStringLiteral("0.00"), db::FieldKind::Text, QStringLiteral("nil")},
        {QStringLiteral("2024-04-05 00:00:00"), QString(), db::FieldKind::Date, QStringLiteral("05-04-2024")},
        {QDate(2024, 4, 5), QStringLiteral("dd/MM/yyyy"), db::FieldKind::Text, QStringLiteral("05/04/2024")},
        {QDate(2024, 4, 5), QString(), db::FieldKind::Text, QStringLiteral("05-04-2024")},
        {0.1 + 0.2, QString(), db::FieldKind::Number, QStringLiteral("0.3")},
        {1100000000000080.0, QString(), db::FieldKind::Number, QStringLiteral("1100000000000080")},
        {0.00005, QString(), db::FieldKind::Number, QStringLiteral("0.00005")},
        {QVariant(), QStringLiteral("0.00"), db::FieldKind::Number, QString()},
        {QStringLiteral("C1"), QString(), db::FieldKind::Text, QStringLiteral("C1")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format::formatValue(c.value, c.format, c.kind).toStdString(), c.expected.toStdString())
            << c.value.toString().toStdString() << " " << c.format.toStdString();
}

// Fifteen digits hide the binary remainder, so 0.30000000000000004 shows as 0.3. The same limit
// would turn the 16 digits of 1100000000000019 into 1100000000000020, which is why whole numbers
// are written out in full.
TEST(Formats, APlainFormHasFifteenDigitsAndAWholeNumberEveryDigit) {
    const std::pair<double, const char*> cases[] = {
        {1100000000000019.0, "1100000000000019"},
        {9007199254740991.0, "9007199254740991"},
        {-1100000000000019.0, "-1100000000000019"},
        {1200, "1200"},
        {0.1 + 0.2, "0.3"},
        {-117026.16, "-117026.16"},
        {2.675, "2.675"},
        {0, "0"},
        {-0.0, "0"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(format::plainForm(value).toStdString(), expected) << value;
}

// Text beginning with =, +, -, @, a tab or a carriage return gets an apostrophe in front and
// quotes around it, unless it is a plain number. So "-2+3" is marked while "-1250.50" stays bare,
// and "-1,25,000.00" is quoted only for its commas. A tab further inside, as in "a\tb", changes
// nothing.
TEST(Formats, ACsvFieldStaysInItsColumnAndTextStaysText) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"Note, \"urgent\"", "\"Note, \"\"urgent\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"two\rlines", "\"two\rlines\""},
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+cmd|' /C calc'!A0", "\"'+cmd|' /C calc'!A0\""},
        {"-2+3", "\"'-2+3\""},
        {"@SUM(A1:A9)", "\"'@SUM(A1:A9)\""},
        {"-1250.50", "-1250.50"},
        {"+5", "+5"},
        {"-1,25,000.00", "\"-1,25,000.00\""},
        // A tab or carriage return before a formula: some programs drop it and run the rest.
        {"\t=cmd|' /C calc'!A0", "\"'\t=cmd|' /C calc'!A0\""},
        {"\r=1+1", "\"'\r=1+1\""},
        {"\t5", "\"'\t5\""},
        {"a\tb", "a\tb"},
        {"", ""},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(format::csvField(QString::fromLatin1(text)), QString::fromLatin1(field)) << text;
}

// A line keeps every field in its column, as a reader of the format splits it.
TEST(Formats, ACsvLineHoldsEachFieldInItsOwnColumn) {
    const QStringList fields{QStringLiteral("=cmd|' /C calc'!A0"), QStringLiteral("D'Souza, Ram"),
                             QStringLiteral("-12.50"), QString(), QStringLiteral("say \"hi\"")};
    const QString line = format::csvLine(fields);
    // The empty fourth field shows as two commas side by side; left out, it would move the last
    // field one column to the left.
    EXPECT_EQ(line, QStringLiteral("\"'=cmd|' /C calc'!A0\",\"D'Souza, Ram\",-12.50,,\"say \"\"hi\"\"\""));
    const auto split = files::splitFields(line, u',', files::Quoting::Double);
    // Checked with ASSERT because the split result is dereferenced next, which needs a value.
    ASSERT_TRUE(split) << split.reason().toStdString();
    // The quotes are gone after the split, but the apostrophe comes back as part of the text: the
    // first field does not return exactly as it went in.
    EXPECT_EQ(*split, (QStringList{QStringLiteral("'=cmd|' /C calc'!A0"), QStringLiteral("D'Souza, Ram"),
                                   QStringLiteral("-12.50"), QString(), QStringLiteral("say \"hi\"")}));
    EXPECT_EQ(format::csvLine({}), QString());
}
