/*
 * Checks how margin text becomes numbers and records, first through the number parsers alone and
 * then through MarginReader with the NSE layouts. readText() reads a text from memory and gathers
 * records, bad lines and outcome in one Read, so a test can tell a listed line from a refused
 * file. Every text is read against kDay, and the expected results depend on its dates matching
 * that day.
 */
#include "margin/readers/MarginFields.h"
#include "margin/readers/NseMarginLayouts.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::margin;

namespace {

const QDate kDay(2026, 12, 16);

struct Read {
    QList<MarginRecord> records;
    files::BadLines bad;
    files::ReadOutcome outcome;
};

Read readText(const MarginLayout& layout, const QByteArray& text) {
    QBuffer buffer;
    buffer.setData(text);
    files::LineReader lines(buffer, QStringLiteral("X_MG13_04518_16122026.lis"));
    Read r;
    r.outcome = MarginReader(layout, kDay)
                    .read(
                        lines, [&](MarginRecord&& m) { r.records << m; }, r.bad);
    return r;
}

// An absent amount becomes "~" and a zero "0.00", so the expected strings tell an empty field from
// a zero.
QString shown(const std::optional<double>& v) { return v ? QString::number(*v, 'f', 2) : QStringLiteral("~"); }

}  // namespace

TEST(MarginNumbers, LeadingNumberIgnoresBlanksAnywhere) {
    // Blanks are skipped, so "1 500.50" gives 1500.5, but a comma ends the number and "1,500"
    // gives 1. Text without a leading number gives 0, not an error.
    const std::pair<const char*, double> cases[] = {
        {"1 500.50", 1500.5}, {"12abc", 12}, {"abc", 0}, {"-3.5E2x", -350}, {"1,500", 1}, {"", 0}, {" 7 ", 7},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(marginNumber(QString::fromLatin1(text)), expected) << text;
}

TEST(MarginNumbers, TextAndLiteralNumbersTellEmptyFromZero) {
    // Empty text is a success without a value for textNumber(), hence the two dereferences below:
    // one for the result, one for the optional. literalNumber() fails on empty text instead.
    EXPECT_FALSE(textNumber(u"")->has_value());
    EXPECT_EQ(**textNumber(u" 0 "), 0);
    EXPECT_FALSE(textNumber(u"12abc").ok());
    EXPECT_FALSE(literalNumber(u"").ok());
    EXPECT_FALSE(literalNumber(u"x").ok());
    EXPECT_EQ(*literalNumber(u"-2.5"), -2.5);
}

TEST(NseMarginReader, EveryLayoutGivesItsColumns) {
    struct Case {
        NseMarginKind kind;
        bool newFormat;
        const char* line;
        const char* code;
        const char* tmid;
        // INITMARGIN SPLMGN1 MTMVALUE MTMLOSS MARGIN TOTALMGN PEAKMGN
        const char* amounts;
    };
    // The first code keeps its blanks, and the empty sixth field stays absent. The new format
    // reads the eighth field as PEAKMGN, while the old one ignores it, as with the 99 in the third
    // case. TOTALMGN repeats MARGIN, and MG13 leaves tmid empty.
    const Case cases[] = {
        {NseMarginKind::MG13, false, "16-12-2026, ab12 ,1 000,100,200,,1500.50", " ab12 ", "",
         "1000.00|100.00|200.00|~|1500.50|1500.50|~"},
        {NseMarginKind::MG13, true, "16-12-2026,C1,abc,0,5x,30,980,70", "C1", "",
         "0.00|0.00|5.00|30.00|980.00|980.00|70.00"},
        {NseMarginKind::MG13, false, "16-12-2026,C1,1,2,3,4,5,99", "C1", "", "1.00|2.00|3.00|4.00|5.00|5.00|~"},
        {NseMarginKind::MG18, true, "16-12-2026,TM01,1,2,3,4,5,6", "TM01", "TM01",
         "1.00|2.00|3.00|4.00|5.00|5.00|6.00"},
        {NseMarginKind::MG12, false, "16-12-2026,O'N,1,,3,,5", "O'N", "O'N", "1.00|~|3.00|~|5.00|5.00|~"},
    };
    for (const Case& c : cases) {
        // Empty lines at the end must not count as bad lines; one between records does, as the
        // next test shows.
        const Read r = readText(nseMarginLayout(c.kind, c.newFormat), QByteArray(c.line) + "\r\n\r\n");
        ASSERT_TRUE(r.bad.isEmpty()) << c.line << r.bad.summary().toStdString();
        ASSERT_EQ(r.records.size(), 1) << c.line;
        const MarginRecord& m = r.records.first();
        EXPECT_EQ(m.date, kDay);
        EXPECT_EQ(m.actualCode, QString::fromLatin1(c.code));
        EXPECT_EQ(m.tmid, QString::fromLatin1(c.tmid));
        EXPECT_EQ(m.recordMirror, QString::fromLatin1(c.line));
        QStringList got;
        for (Amount a : {Amount::InitMargin, Amount::Splmgn1, Amount::MtmValue, Amount::MtmLoss, Amount::Margin,
                         Amount::TotalMgn, Amount::PeakMgn})
            got << shown(m[a]);
        EXPECT_EQ(got.join(u'|'), QString::fromLatin1(c.amounts)) << c.line;
        EXPECT_FALSE(m[Amount::NetBuyPremium].has_value());
    }
}

TEST(NseMarginReader, FaultyLinesAreListedWithTheirReasons) {
    const QByteArray text =
        "16-12-2026,C1,1,2,3,4,5\n"                     // 1 good
        "16-12-2026,C2,1,2,3,4\n"                       // 2 too few fields
        "31-02-2026,C3,1,2,3,4,5\n"                     // 3 no date
        "16-12-2026,C4,1,2x,3,4,5\n"                    // 4 field 4 no number
        "16-12-2026,C5,1,2,3,four,5\n"                  // 5 field 6 no number
        "16-12-2026,ABCDEFGHIJKLMNOPQRSTU,1,2,3,4,5\n"  // 6 code too wide
        "17-12-2026,C7,1,2,3,4,5\n"                     // 7 another day
        "\n"                                            // 8 empty between records
        "16-12-2026,C'9,1,2,3,4,5\n"                    // 9 good, apostrophe and all
        "\n\n";
    const Read r = readText(nseMarginLayout(NseMarginKind::MG13, false), text);
    EXPECT_FALSE(r.outcome.wasRefused());
    EXPECT_EQ(r.records.size(), 2);
    QList<qint64> lines;
    for (const files::BadLine& bad : r.bad.kept())
        lines << bad.line;
    EXPECT_EQ(lines, (QList<qint64>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(r.bad.kept()[4].reason.startsWith(QLatin1String("ORA-12899"))) << r.bad.kept()[4].reason.toStdString();
    EXPECT_TRUE(r.bad.kept()[2].reason.contains(QLatin1String("ORA-01722")));
}

TEST(NseMarginReader, NewFormatNeedsEightFieldsAndAFileOfAnotherDayIsRefused) {
    const Read shortLine = readText(nseMarginLayout(NseMarginKind::MG13, true), "16-12-2026,C1,1,2,3,4,5\n");
    EXPECT_EQ(shortLine.bad.count(), 1);
    const Read otherDay = readText(nseMarginLayout(NseMarginKind::MG13, false), "15-12-2026,C1,1,2,3,4,5\n");
    EXPECT_TRUE(otherDay.outcome.wasRefused());
    EXPECT_EQ(otherDay.outcome.code, OtherDay);
}
