/*
 * Checks how a line is cut into fields: at delimiters with or without quoting, into views that a
 * caller reuses from line to line, into a Record that keeps its line, and into fixed-width
 * columns. The view form is tested against the string form rather than against its own table, so
 * the two must change together. Positions are counted differently: Record::field starts at 0,
 * while columns and the field numbers in failure reasons start at 1.
 */
#include "platform/files/Files.h"

#include <gtest/gtest.h>

using namespace velto::files;

TEST(Fields, WithoutQuotingEveryDelimiterSplits) {
    // The number of fields is one more than the number of delimiters, so a,,b, gives four and an
    // empty line gives one empty field. Blanks are kept.
    const struct {
        const char* text;
        QChar delimiter;
        QStringList fields;
    } cases[] = {
        {"FUTCUR,USDINR,26-03-2012", u',', {"FUTCUR", "USDINR", "26-03-2012"}},
        {"a,,b,", u',', {"a", "", "b", ""}},
        {"", u',', {""}},
        {" a , b ", u',', {" a ", " b "}},
        // A quoted comma shifts the later fields, as the older layouts are read.
        {"x,\"1,5\",y", u',', {"x", "\"1", "5\"", "y"}},
        {"GOLD|DEC2009||05-12-2009", u'|', {"GOLD", "DEC2009", "", "05-12-2009"}},
    };
    for (const auto& c : cases) {
        const Parsed<QStringList> fields = splitFields(QString::fromLatin1(c.text), c.delimiter, Quoting::None);
        ASSERT_TRUE(fields) << c.text;
        EXPECT_EQ(*fields, c.fields) << c.text;
    }
}

TEST(Fields, DoubleQuotingReadsEnclosedFieldsAsTheBulkLoaderDoes) {
    // Blanks around an enclosed field are dropped, but those of a plain field belong to it. A
    // quote encloses only when it opens the field, so the one inside a"b is ordinary text. In the
    // row ending with four quotes, the outer two enclose and the inner two stand for one.
    const struct {
        const char* text;
        QStringList fields;
    } cases[] = {
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"  \"q\"  ,x", {"q", "x"}},
        {" plain , x ", {" plain ", " x "}},
        {"a\"b,c", {"a\"b", "c"}},
        {"\"\",", {"", ""}},
        {"a,\"b\"", {"a", "b"}},
        {"a,,\"\"\"\"", {"a", "", "\""}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        const Parsed<QStringList> fields = splitFields(QString::fromLatin1(c.text), u',', Quoting::Double);
        ASSERT_TRUE(fields) << c.text << ": " << fields.reason().toStdString();
        EXPECT_EQ(*fields, c.fields) << c.text;
    }

    const struct {
        // In the last row the two final quotes are read as one doubled quote, which leaves the
        // field that opened before a without an end.
        const char* text;
        const char* reason;
    } bad[] = {
        {"a,\"never closed", "field 2: a quote is not closed"},
        {"\"ab\"c,d", "field 1: text follows a closing quote"},
        {"x,\"a\"\"", "field 2: a quote is not closed"},
    };
    for (const auto& c : bad)
        EXPECT_EQ(splitFields(QString::fromLatin1(c.text), u',', Quoting::Double).reason(), QLatin1String(c.reason))
            << c.text;
}

namespace {

// Copies the text out, because a QStringView owns nothing. The copy has to be taken while the line
// is alive and before the next split into the same views.
QStringList asStrings(const FieldViews& views) {
    QStringList out;
    for (const QStringView field : views.fields)
        out << field.toString();
    return out;
}

}  // namespace

// The views a reused split gives are the fields a list of strings holds,
// for every quoting, a failure's fields so far included, whatever the line
// before left in it; enclosed fields with doubled quotes keep their own text
// however many a line has.
TEST(Fields, ViewsOfALineAreItsFieldsLineAfterLine) {
    // Forty fields such as "0""x", each reading as 0"x, plus an empty one after the last comma.
    // The unescaped text does not occur in the line itself, so a view of it needs storage
    // elsewhere, and adding later fields must not disturb the earlier views.
    QString manyDoubled;
    for (int i = 0; i < 40; ++i)
        manyDoubled += QStringLiteral("\"%1\"\"x\",").arg(i);
    // The order matters, since each line meets what the one before left: a short line follows
    // longer ones, and the empty line at the end follows a failure and must still give just one
    // empty field.
    const struct {
        QString text;
        Quoting quoting;
    } lines[] = {
        {QStringLiteral("\"say \"\"hi\"\"\",x,\"a\"\"\"\"b\""), Quoting::Double},
        {QStringLiteral("a,,b,"), Quoting::None},
        {QStringLiteral("x,\"1,5\",y"), Quoting::None},
        {QStringLiteral("  \"q\"  , plain ,\"\""), Quoting::Double},
        {manyDoubled, Quoting::Double},
        {QStringLiteral("a,\"b\",\"never closed"), Quoting::Double},
        {QStringLiteral("\"ab\"c,d"), Quoting::Double},
        {QString(), Quoting::Double},
    };
    // Declared outside the loop so that it is reused; the list of strings is new for each line and
    // serves as the reference.
    FieldViews views;
    for (const auto& line : lines) {
        QStringList strings;
        // Both calls return something that is true on failure and then holds the field and reason,
        // the opposite sense of a Parsed.
        const auto byStrings = splitFieldsInto(strings, line.text, u',', line.quoting);
        const auto byViews = splitFieldViews(views, line.text, u',', line.quoting);
        ASSERT_EQ(bool(byViews), bool(byStrings)) << line.text.toStdString();
        if (byViews) {
            EXPECT_EQ(byViews->field, byStrings->field) << line.text.toStdString();
            EXPECT_EQ(byViews->reason, byStrings->reason) << line.text.toStdString();
        }
        EXPECT_EQ(asStrings(views), strings) << line.text.toStdString();
    }
}

TEST(Fields, ARecordKeepsItsLineAndCountsFieldsFromZero) {
    const Record record = *splitRecord(Line{7, QStringLiteral("NSE,FUTCUR,USDINR")}, u',', Quoting::None);
    EXPECT_EQ(record.line().number, 7);
    EXPECT_EQ(record.line().text, QStringLiteral("NSE,FUTCUR,USDINR"));
    EXPECT_EQ(record.field(0), QStringLiteral("NSE"));
    EXPECT_EQ(record.field(2), QStringLiteral("USDINR"));
    // Reading past the last field gives an empty string, just like a blank field, so tooFewFields
    // is what tells a short record from a blank one. It returns an empty string when there are
    // enough.
    EXPECT_EQ(record.field(3), QString());
    EXPECT_EQ(record.tooFewFields(3), QString());
    EXPECT_EQ(record.tooFewFields(4), QStringLiteral("4 fields needed, 3 found"));

    EXPECT_EQ(splitRecord(Line{8, QStringLiteral("\"open")}, u',', Quoting::Double).reason(),
              QStringLiteral("field 1: a quote is not closed"));
}

TEST(Fields, FixedWidthColumnsCountFromOne) {
    const QString text = QStringLiteral("ABCDEFG");
    const struct {
        // Both ends are inclusive, and a range is clipped to the text: 5 to 20 gives EFG. A start
        // past the end or a reversed range gives nothing, and 0 to 2 gives AB, as there is no
        // column 0.
        qsizetype first, last;
        const char* expected;
    } cases[] = {{2, 4, "BCD"}, {1, 1, "A"}, {5, 20, "EFG"}, {8, 12, ""}, {4, 3, ""}, {0, 2, "AB"}};
    for (const auto& c : cases)
        EXPECT_EQ(columns(text, c.first, c.last), QLatin1String(c.expected)) << c.first << "-" << c.last;
    EXPECT_EQ(from(text, 3), QStringLiteral("CDEFG"));
    EXPECT_EQ(from(text, 8), QString());
    EXPECT_EQ(from(QString(), 1), QString());
}
