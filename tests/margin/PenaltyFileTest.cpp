/*
 * Reads penalty files into records: first the parsers for an amount and a date, then the reader,
 * which picks fields by position for a given layout. Lines that do not fit are not thrown as
 * errors but collected in badLines with file, line and reason, so a caller has to look there
 * before it uses the records.
 */
#include "PenaltyFixture.h"
#include "margin/penalty/PenaltyFile.h"

using namespace velto;
using namespace velto::margin::penalty;

namespace {

TEST(PenaltyAmount, AnAmountIsANumberTakenAbsoluteABlankZero) {
    // An empty optional marks a text that must be refused. The whole text has to be a number:
    // 1500.50abc fails, where a parser that stops at the first bad character would give 1500.5.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"-1500.50", 1500.50}, {" 12.5 ", 12.5},   {"", 0},       {"1.5e2", 150}, {"+7", 7},
        {".5", 0.5},           {"1500.50abc", {}}, {"1 500", {}}, {"abc", {}},    {"1.5e", {}},
        {"1.2.3", {}},         {"-", {}},          {"1x000", {}}, {"--5", {}},
    };
    for (const auto& [text, value] : cases) {
        const files::Parsed<double> read = penaltyAmount(QString::fromLatin1(text));
        EXPECT_EQ(read.ok(), value.has_value()) << text;
        if (read && value) {
            EXPECT_DOUBLE_EQ(*read, *value) << text;
        }
    }
}

TEST(PenaltyDate, FieldZeroTakesTheThreeFormsWhateverTheLocale) {
    // The default locale holds for the whole process, so it must be set back at the end, or later
    // tests would run with German. EXPECT instead of ASSERT lets a failure still reach that line.
    QLocale::setDefault(QLocale(QLocale::German));
    for (const char* text : {"15-01-2025", "15/01/2025", "15-JAN-2025", "15-Jan-2025"})
        EXPECT_EQ(penaltyDate(QString::fromLatin1(text)), QDate(2025, 1, 15)) << text;
    for (const char* text : {"Penalty total", "2025-01-15", "31-02-2025", ""})
        EXPECT_FALSE(penaltyDate(QString::fromLatin1(text))) << text;
    QLocale::setDefault(QLocale::c());
}

class PenaltyFileReaderTest : public test::PenaltyTest {};

TEST_F(PenaltyFileReaderTest, RecordsEndAtTheTrailerAndEachLayoutReadsItsPositions) {
    const QString nseFile = penaltyFile({nse("AB'12", "15000", "-150"), nse("C01", "1000", "10", "16-01-2025")});
    const PenaltyFile read = PenaltyFileReader({"NSE", 1, true}).readFile(nseFile);
    ASSERT_TRUE(read.badLines.isEmpty()) << read.badLines.summary().toStdString();
    ASSERT_EQ(read.records.size(), 2) << "the trailer and the junk after it are not read";
    // The quote in AB'12 is dropped from the code, and the penalty -150 is stored as 150.
    EXPECT_EQ(read.records[0].code, QStringLiteral("AB12"));
    EXPECT_EQ(read.records[0].shortfall, 15000);
    EXPECT_EQ(read.records[0].penalty, 150);
    EXPECT_EQ(read.records[1].date, QDate(2025, 1, 16));
    EXPECT_EQ(read.records[1].line, 3);

    // values maps a field position, counted from 0, to its text. A shortfall of nullopt means the
    // layout reads none, which is not the same as 0.
    struct Case {
        PenaltyLayout layout;
        std::map<int, QString> values;
        const char* code;
        std::optional<double> shortfall;
        double penalty;
        const char* cp;
    };
    // A field can change its meaning with the layout: field 13 is the shortfall in the first MCX
    // case, 5000 with penalty 50 from field 18, but the penalty in the second. CP'1 keeps its
    // quote in cpCode, unlike a client code, and the NSE cases with 123 give it as both code and
    // cpCode.
    const Case cases[] = {
        {{"MCX", 1, true}, {{0, "15-01-2025"}, {5, "C01"}, {13, "5000"}, {18, "50"}}, "C01", 5000, 50, ""},
        {{"MCX", 1, false}, {{0, "15-01-2025"}, {5, "C01"}, {13, "5000"}}, "C01", std::nullopt, 5000, ""},
        {{"MCX", 2, true}, {{0, "15-01-2025"}, {1, "CP'1"}, {2, "700"}, {5, "C02"}, {13, "7"}}, "C02", 700, 7, "CP'1"},
        {{"MCX", 3, true}, {{0, "15-01-2025"}, {1, "CP1"}, {5, "C02"}, {13, "7"}}, "C02", std::nullopt, 7, "CP1"},
        {{"NSE", 2, true}, {{0, "15-01-2025"}, {1, "123"}, {2, "900"}, {3, "9"}}, "123", 900, 9, "123"},
        {{"NSE", 3, true}, {{0, "15-01-2025"}, {1, "123"}, {2, "9"}}, "123", std::nullopt, 9, "123"},
        {{"NSE", 3, false}, {{0, "15-01-2025"}, {1, "C01"}, {2, "900"}, {3, "9"}}, "C01", 900, 9, ""},
        {{"BSE", 1, true}, {{0, "15-01-2025"}, {1, "C01"}, {2, "900"}, {3, "9"}}, "C01", 900, 9, ""},
    };
    for (const Case& c : cases) {
        const PenaltyFile f = PenaltyFileReader(c.layout).readFile(penaltyFile({record(c.values)}));
        const QString what = PenaltyFileReader(c.layout).name();
        ASSERT_EQ(f.records.size(), 1) << what.toStdString() << f.badLines.summary().toStdString();
        EXPECT_EQ(f.records[0].code, QLatin1String(c.code)) << what.toStdString();
        EXPECT_EQ(f.records[0].shortfall, c.shortfall) << what.toStdString();
        EXPECT_EQ(f.records[0].penalty, c.penalty) << what.toStdString();
        EXPECT_EQ(f.records[0].cpCode, QLatin1String(c.cp)) << what.toStdString();
    }
}

TEST_F(PenaltyFileReaderTest, BadLinesAreNamedByFileLineAndField) {
    const QString path =
        penaltyFile({nse("C01", "1", "1"), QStringLiteral("15-01-2025,C02,5"), QString(), nse("C03", "1", "1", "x")});
    const PenaltyFile f = PenaltyFileReader({"NSE", 1, true}).readFile(path);
    ASSERT_EQ(f.badLines.count(), 3);
    EXPECT_EQ(f.badLines.kept()[0].line, 3);
    EXPECT_EQ(f.badLines.kept()[0].reason, QStringLiteral("3 fields where this layout reads 4"));
    EXPECT_EQ(f.badLines.kept()[1].line, 4);
    EXPECT_EQ(f.badLines.kept()[1].reason, QStringLiteral("empty line before the end of the records"));
    // The reason counts fields from 1, so the date at position 0 is field 1.
    EXPECT_EQ(f.badLines.kept()[2].reason, QStringLiteral("field 1: \"x\" is no date"));
    EXPECT_EQ(f.badLines.kept()[2].file, path);
}

}  // namespace
