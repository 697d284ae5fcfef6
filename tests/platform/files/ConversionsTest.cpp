/*
 * Checks how text from outside files becomes trimmed text, numbers and dates, and how dates are
 * written back as text. The readers return a Parsed, which holds either a value or the reason for
 * refusing, and table rows with an empty number or date expect a refusal. The date tests run with
 * German as the default locale, so a conversion that took month names from the locale would fail.
 */
#include "platform/files/Files.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace velto::files;

namespace {

// The workstations of the back office run under any locale; the files and
// the names built from them must not notice.
class UnderGermanLocale : public ::testing::Test {
protected:
    // The default locale belongs to the whole process, so it has to be put back after each test.
    // TearDown sets the C locale rather than whatever was set before.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

}  // namespace

TEST(Conversions, TextAndNumbers) {
    EXPECT_EQ(trimmedText(u" \tUSDINR  "), QStringLiteral("USDINR"));
    // The limit counts characters after trimming: this text is 12 long with its blanks and passes
    // a limit of 10.
    EXPECT_EQ(*trimmedText(u" 0123456789 ", 10), QStringLiteral("0123456789"));
    EXPECT_EQ(trimmedText(u"0123456789A", 10).reason(), QStringLiteral("\"0123456789A\" is longer than 10 characters"));
    // An outside file's number: a blank is 0, anything but a number is none,
    // never the digits it begins with.
    const struct {
        // The row of two escapes holds full-width digits, which Unicode counts as digits but which
        // are refused here. A comma is not taken as a thousands separator either, so 1,234 is
        // neither 1234 nor 1.
        const char16_t* text;
        std::optional<double> number;
    } orBlank[] = {
        {u"", 0},     {u" \t ", 0}, {u" 7.5 ", 7.5}, {u"-3", -3},    {u"3x000", {}},        {u"--5", {}},
        {u"N/A", {}}, {u"abc", {}}, {u"2 lots", {}}, {u"1,234", {}}, {u"\uFF13\uFF10", {}}, {u"12.5abc", {}},
    };
    for (const auto& c : orBlank) {
        const Parsed<double> number = numberOrBlank(c.text);
        EXPECT_EQ(number.ok(), c.number.has_value()) << QString::fromUtf16(c.text).toStdString();
        // Both sides are tested before being dereferenced, because the failed EXPECT above does
        // not stop the loop.
        if (number && c.number) {
            EXPECT_DOUBLE_EQ(*number, *c.number);
        }
    }

    const struct {
        // Unlike numberOrBlank, strictNumber refuses blank text. A point may lack digits on one
        // side, as in .5 and 12., but not on both, and an exponent needs its digits.
        const char16_t* text;
        std::optional<double> number;
    } cases[] = {
        {u"12", 12},    {u" -3.25 ", -3.25}, {u"+7", 7},    {u".5", 0.5},   {u"12.", 12},
        {u"1e3", 1000}, {u"2.5E-1", 0.25},   {u"", {}},     {u"  ", {}},    {u"12a", {}},
        {u"1,234", {}}, {u"1.2.3", {}},      {u"inf", {}},  {u"nan", {}},   {u"1e", {}},
        {u"- 4", {}},   {u".", {}},          {u"0x10", {}}, {u"1 000", {}},
    };
    // No more whole digits than a double keeps: a longer one would be stored as another number.
    const struct {
        // The limit is 15 whole digits. Leading zeros and the fraction do not count:
        // -0000123456789012345.5 has 19 digits before its point but only 15 after the zeros.
        // Sixteen digits are refused by length alone, even for 1234567890123456, which a double
        // could hold exactly.
        const char16_t* text;
        std::optional<double> number;
    } lengths[] = {
        {u"123456789012345", 123456789012345.0},
        {u"-0000123456789012345.5", -123456789012345.5},
        {u"1234567890123456", {}},
        {u"12345678901234567890", {}},
    };
    // The lambda is generic because the two tables have different unnamed struct types.
    const auto expectRead = [](const auto& table) {
        for (const auto& c : table) {
            const Parsed<double> number = strictNumber(c.text);
            EXPECT_EQ(number.ok(), c.number.has_value()) << QString::fromUtf16(c.text).toStdString();
            if (number && c.number) {
                EXPECT_DOUBLE_EQ(*number, *c.number);
            }
        }
    };
    expectRead(cases);
    expectRead(lengths);
    EXPECT_EQ(strictNumber(u"12a").reason(), QStringLiteral("\"12a\" is no number"));
}

TEST_F(UnderGermanLocale, EveryDateFormReadsItsTextsAndRefusesOthers) {
    // A day above 12 exposes swapped fields: 26-03-2012 read as month first would need a month 26,
    // so that row expects a refusal.
    const QDate march26(2012, 3, 26);
    const struct {
        // Some rows separate forms that look alike. DdMonYy takes years of two or four digits but
        // not three, and refuses 29-FEB-13 because 2013 is no leap year. The loose form takes at
        // most one separator between parts. Any takes 20120326 but not 2012-03-26, so dashed dates
        // with the year first need their own form.
        DateForm form;
        const char* text;
        QDate date;  // invalid: refused
    } cases[] = {
        {DateForm::DdMmYyyy, "26-03-2012", march26},
        {DateForm::DdMmYyyy, "26/03/2012", march26},
        {DateForm::DdMmYyyy, " 5-1-2012 ", QDate(2012, 1, 5)},
        {DateForm::DdMmYyyy, "31-02-2017", {}},
        {DateForm::DdMmYyyy, "26-03-12", {}},
        {DateForm::DdMmYyyy, "26-MAR-2012", {}},
        {DateForm::DdMmYyyy, "26-03-2012 10:15", {}},
        {DateForm::DdMonYyyy, "26-Mar-2012", march26},
        {DateForm::DdMonYyyy, "26-mar-2012", march26},
        {DateForm::DdMonYyyy, "26-MAR-2012", march26},
        {DateForm::DdMonYyyy, "26-MRZ-2012", {}},
        {DateForm::DdMonYyyy, "26-M\xc3\x84R-2012", {}},
        {DateForm::DdMonYyyy, "26-Mar-12", {}},
        {DateForm::DdMonYyyy, "30-FEB-2012", {}},
        {DateForm::DdMonYy, "26-MAR-12", march26},
        {DateForm::DdMonYy, "26-Mar-2012", march26},
        {DateForm::DdMonYy, "29-FEB-13", {}},
        {DateForm::DdMonYy, "26-MAR-123", {}},
        {DateForm::DdMonYyyyCompact, "26MAR2012", march26},
        {DateForm::DdMonYyyyCompact, "05dec2009", QDate(2009, 12, 5)},
        {DateForm::DdMonYyyyCompact, "26MAR12", {}},
        {DateForm::DdMonYyyySpaced, "26 Mar 2012", march26},
        {DateForm::DdMonYyyySpaced, " 26   MAR  2012", march26},
        {DateForm::DdMonYyyySpaced, "26 Mar 2012 10:15:00", {}},
        {DateForm::DdMonYyyyLoose, "26 MAR 2012", march26},
        {DateForm::DdMonYyyyLoose, "26MAR2012", march26},
        {DateForm::DdMonYyyyLoose, "26-mar-2012", march26},
        {DateForm::DdMonYyyyLoose, "26/Mar/2012", march26},
        {DateForm::DdMonYyyyLoose, "26--MAR-2012", {}},
        {DateForm::DdMonYyyyLoose, "26MAR12", {}},
        {DateForm::MmDdYyyy, "03-26-2012", march26},
        {DateForm::MmDdYyyy, "3/26/2012", march26},
        {DateForm::MmDdYyyy, "26-03-2012", {}},
        {DateForm::YyyyMmDd, "20120326", march26},
        {DateForm::YyyyMmDd, "2012326", {}},
        {DateForm::YyyyMmDd, "20120230", {}},
        {DateForm::YyyyMmDdDashed, "2012-03-26", march26},
        {DateForm::YyyyMmDdDashed, "20120326", {}},
        {DateForm::YyyyMmDdDashed, "2012-3-26", {}},
        {DateForm::YyyyMmDdDashed, "2012-02-30", {}},
        {DateForm::Any, "26-03-2012", march26},
        {DateForm::Any, "26-Mar-2012", march26},
        {DateForm::Any, "26-MAR-12", march26},
        {DateForm::Any, "26MAR2012", march26},
        {DateForm::Any, "26 Mar 2012", march26},
        {DateForm::Any, "20120326", march26},
        {DateForm::Any, "2012-03-26", {}},
        {DateForm::Any, "", {}},
    };
    for (const auto& c : cases) {
        // The texts are UTF-8, which matters for the row with the German umlaut; together with MRZ
        // it shows that German month names are refused even under the German locale.
        const Parsed<QDate> date = readDate(QString::fromUtf8(c.text), c.form);
        // A refusal is turned into an invalid QDate here, which equals the empty date in the
        // table.
        EXPECT_EQ(date.valueOr(QDate()), c.date) << c.text << " form " << int(c.form);
        // Without this check an invalid date returned as a success would pass the comparison
        // above. A reason must be present exactly when the date is refused.
        EXPECT_EQ(date.reason().isEmpty(), c.date.isValid()) << c.text;
    }
    // The reason quotes the text and names the expected form; with Any there is no single form to
    // name.
    EXPECT_EQ(readDate(u"31-02-2017", DateForm::DdMmYyyy).reason(),
              QStringLiteral("\"31-02-2017\" is no date (dd-mm-yyyy)"));
    EXPECT_EQ(readDate(u"soon", DateForm::Any).reason(), QStringLiteral("\"soon\" is no date"));
}

TEST_F(UnderGermanLocale, DatesAreWrittenWithEnglishMonths) {
    EXPECT_EQ(writeDdMonYyyy(QDate(2012, 3, 5)), QStringLiteral("05MAR2012"));
    EXPECT_EQ(writeDdMonYyyy(QDate(2009, 12, 31)), QStringLiteral("31DEC2009"));
    EXPECT_EQ(writeDdMmYyyy(QDate(2012, 3, 5)), QStringLiteral("05-03-2012"));
    EXPECT_EQ(writeDdMonYyyy(QDate()), QString());
    // Years are padded to four digits, so 987 becomes 0987, but a longer year is not cut.
    EXPECT_EQ(writeDdMonYyyy(QDate(987, 1, 2)), QStringLiteral("02JAN0987"));
    EXPECT_EQ(writeDdMonYyyy(QDate(12345, 6, 7)), QStringLiteral("07JUN12345"));
    for (int month = 1; month <= 12; ++month) {
        // Lower case on the way back shows that monthNumber ignores case.
        EXPECT_EQ(monthNumber(monthAbbreviation(month).toLower()), month);
        const QDate first(2020, month, 1);
        // Whatever the writer produces, the compact form must read back, for all twelve months.
        EXPECT_EQ(*readDate(writeDdMonYyyy(first), DateForm::DdMonYyyyCompact), first);
    }
    // Unknown names give 0, which is no month, and a month number out of range gives an empty
    // abbreviation.
    EXPECT_EQ(monthNumber(u"Mai"), 0);
    EXPECT_EQ(monthAbbreviation(13), QString());
}
