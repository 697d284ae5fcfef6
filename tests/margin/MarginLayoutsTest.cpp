/*
 * Checks the reading of margin files without a database: which records, faulty lines and refusals
 * each layout yields. Sample files come through readFile and short inline texts through readText;
 * both hand a line reader to readWith, which collects everything in a Read. The tests keep two
 * kinds of failure apart. A first record of another day or layout refuses the whole file, while a
 * fault in a single line is only listed and the reading goes on.
 */
#include "DataCase.h"
#include "margin/readers/MarginFields.h"
#include "margin/readers/MarginLayouts.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::margin;

namespace {

// The day every file is read for; the tests use the 15th or 17th where a line must not match it.
const QDate kDay(2026, 12, 16);

// The three parts are independent: a file can give good records and bad lines together without
// being refused.
struct Read {
    QList<MarginRecord> records;
    files::BadLines bad;
    files::ReadOutcome outcome;
};

Read readWith(const MarginLayout& layout, files::LineReader& lines) {
    Read r;
    r.outcome = MarginReader(layout, kDay)
                    .read(
                        lines, [&](MarginRecord&& m) { r.records << m; }, r.bad);
    return r;
}

Read readFile(const MarginLayout& layout, const QString& name) {
    files::LineReader lines(test::dataFolder(QStringLiteral("margin/") + name));
    return readWith(layout, lines);
}

Read readText(const MarginLayout& layout, const QByteArray& text) {
    QBuffer buffer;
    buffer.setData(text);
    // The reader works on the local buffer, so all reading must end before this function returns.
    // The name given here is the one that appears in refusal messages.
    files::LineReader lines(buffer, QStringLiteral("margin.csv"));
    return readWith(layout, lines);
}

// date|code|tmid|cmid: MARGIN INITMARGIN MTMVALUE SPLMGN1 MTMLOSS TOTALMGN
// PEAKMGN NET_BUY_PREMIUM SPLMGN REGMGN, "~" for no value.
QString amountText(const std::optional<double>& v) { return v ? QString::number(*v, 'f', 2) : QStringLiteral("~"); }

// QString::number without a precision gives six significant digits, which is enough for 1500.25; a
// longer amount in a sample file would come out rounded.
QString shown(const MarginRecord& m) {
    QStringList amounts;
    for (const Amount a : {Amount::Margin, Amount::InitMargin, Amount::MtmValue, Amount::Splmgn1, Amount::MtmLoss,
                           Amount::TotalMgn, Amount::PeakMgn, Amount::NetBuyPremium, Amount::Splmgn, Amount::Regmgn})
        amounts << (m[a] ? QString::number(*m[a]) : QStringLiteral("~"));
    // An invalid date becomes an empty text, so rows that start with "|" are those whose layout
    // sets no date in the record.
    return QStringLiteral("%1|%2|%3|%4: %5")
        .arg(m.date.toString(Qt::ISODate), m.actualCode, m.tmid, m.cmid, amounts.join(u' '));
}

}  // namespace

TEST(MarginLayouts, EachFileGivesTheRowsOfItsLayout) {
    struct Case {
        MarginLayout layout;
        const char* file;
        QStringList rows;
    };
    // The rows show what each layout fills. MG16 repeats the code as TMID while MG17 does not, and
    // blanks around a code are kept, as in " c2 ". MARGIN agrees with other columns: 30 is 10 + 20
    // for interest futures, 800 is 200 + 600 in the old MCX form, and 850 in the circular one,
    // where a premium of 50 is added.
    const Case cases[] = {
        {nseMg17Layout(QStringLiteral("MG17")),
         "X_MG17_04518_16122026.lis",
         {"2026-12-16|C1||: 1500.25 1500.25 0 ~ ~ ~ ~ ~ ~ ~", "2026-12-16|TM001||: 0 0 0 ~ ~ ~ ~ ~ ~ ~"}},
        {nseMg17Layout(QStringLiteral("MG16")),
         "X_MG16_04518_16122026.lis",
         {"2026-12-16|TM001|TM001|: 2500 2500 0 ~ ~ ~ ~ ~ ~ ~", "2026-12-16|C2|C2|: 12 12 0 ~ ~ ~ ~ ~ ~ ~"}},
        {nseInterestFuturesLayout(),
         "X_IRF_04518_16122026.lis",
         {"2026-12-16|C1||: 30 10 20 5 ~ ~ ~ ~ ~ ~", "2026-12-16| c2 ||: 1000 1000 0 ~ ~ ~ ~ ~ ~ ~"}},
        {nsePeakLayout(),
         "X_PKM_04518_16122026.csv",
         {"2026-12-16|C1||M0001: ~ ~ ~ ~ ~ ~ 2500 ~ ~ ~", "2026-12-16|CP9||M0001: ~ ~ ~ ~ ~ ~ ~ ~ ~ ~",
          "2026-12-16|PRO1||M0001: ~ ~ ~ ~ ~ ~ 10.5 ~ ~ ~"}},
        {clearingMarginLayout(),
         "X_MGTM_04518_16122026.csv",
         {"|C1||: 1000 600 200 0 ~ 1000 70 ~ ~ ~", "|PRO1||: 5 1 2 0 30 6 4 ~ ~ ~"}},
        {clearingMg18Layout(),
         "X_MG18_NCL_04518_16122026.csv",
         {"2026-12-16|TM001|TM001|: 1000 600 200 0 30 1000 70 ~ ~ ~", "2026-12-16|C1|C1|: 3 1 2 0 ~ 3 4 ~ ~ ~"}},
        {mcxMarginLayout(McxLayout::Old),
         "MSEI_MARGIN_4_20261216_OLD.CSV",
         {"2026-12-16|C1|T001|M001: 800 ~ ~ ~ ~ ~ ~ ~ 200 600"}},
        {mcxMarginLayout(McxLayout::Circular),
         "MSEI_MARGIN_4_20261216_CIR.CSV",
         {"2026-12-16|C1|T001|M001: 850 ~ ~ ~ ~ ~ ~ 50 200 600"}},
        {mcxMarginLayout(McxLayout::New),
         "MSEI_MARGIN_4_20261216.CSV",
         {"2026-12-16| C1|T001|M001: 1200.5 ~ ~ ~ 200 1000.5 ~ 50 200 600"}},
        {useMarginLayout(),
         "USE_MARGIN_16122026.csv",
         {"2026-12-16|OWN||: 1150 600 200 ~ ~ ~ ~ 150 ~ ~", "2026-12-16|C1||: 3 1 2 ~ ~ ~ ~ 0 ~ ~"}},
        {bseMg13Layout(false, MarginDateForm::DayFirstAny),
         "BFX_MGTM_2864_16122026.CSV",
         {"|C1||: 980 600 0 40 30 980 70 ~ ~ ~", "|C2||: 5 0 0 ~ -2.5 5 0 ~ ~ ~"}},
        {bseMg13Layout(true, MarginDateForm::DdMmYy),
         "BFX_MGTM_2864_16122026_NEW.CSV",
         {"|C1||: 980 600 0 40 30 980 70 ~ ~ ~"}},
        {bseMg02Layout(false), "BFX_MG02_2864_16122026.CSV", {"|P||: 1000 600 200 40 ~ ~ ~ 50 ~ ~"}},
        {bseMg02Layout(true), "BFX_MG02_2864_16122026_NEW.CSV", {"|P||: 1000 600 200 ~ 30 1000 ~ 50 ~ ~"}},
        {bseMg01Layout(false),
         "BFX_MG01_2864_16122026.CSV",
         {"|2864|2864|: 1000 600 200 40 ~ ~ ~ 50 ~ ~", "|TM01|TM01|: 4 1 3 ~ ~ ~ ~ ~ ~ ~"}},
        {bseMg01Layout(true), "BFX_MG01_2864_16122026_NEW.CSV", {"|2864|2864|: 1000 600 200 0 30 1000 70 50 ~ ~"}},
    };
    for (const Case& c : cases) {
        const Read r = readFile(c.layout, QString::fromLatin1(c.file));
        // Checked before the rows, so that a sample line that fails is reported with its reason
        // and not just as a missing row.
        EXPECT_TRUE(r.bad.isEmpty()) << c.file << r.bad.summary().toStdString();
        EXPECT_FALSE(r.outcome.wasRefused()) << c.file;
        QStringList got;
        for (const MarginRecord& m : r.records)
            got << shown(m);
        EXPECT_EQ(got, c.rows) << c.file;
    }
}

TEST(MarginLayouts, TheClearingFileKeepsCharacters40To159OfTheLine) {
    // The code part has 20 characters and each of the 27 repeats adds 8, which makes 236, more
    // than the 159 needed for a full cut.
    const QByteArray record = "a,b,c,d,e,P,g,h,i,C1" + QByteArray(",1234567").repeated(27);
    Read r = readText(clearingMarginLayout(), "H\n" + record + "\n");
    ASSERT_EQ(r.records.size(), 1);
    // Positions count from 0 here, so 39 is the fortieth character, and 120 characters reach the
    // 159th.
    EXPECT_EQ(r.records[0].recordMirror, QString::fromLatin1(record.mid(39, 120)));
    // Twelve characters and 27 commas make exactly 39, so nothing is left from the fortieth on and
    // the mirror is empty. The line has as many fields as the one above and is still a record,
    // although its amounts are blank.
    r = readText(clearingMarginLayout(), "H\n,,,,,P,,,,C1" + QByteArray(",").repeated(27) + "\n");
    ASSERT_EQ(r.records.size(), 1);
    EXPECT_TRUE(r.records[0].recordMirror.isEmpty());
}

// Each text has exactly one faulty line, and the test checks its number and the start of its
// reason.
TEST(MarginLayouts, FaultyLinesOfEachLayout) {
    struct Case {
        MarginLayout layout;
        QByteArray text;
        qint64 badLine;
        const char* reason;  // the start of its reason
    };
    // A good line of 14 fields to put first. It settles that the file has the right layout and
    // day, so that the short line or the line of the 17th after it counts as a single fault and
    // not as a reason to refuse the file.
    const QByteArray mcx = "16DEC2026,M001,T001,X,C1,1,2,0,0,0,3,4,5,6\n";
    const Case cases[] = {
        {mcxMarginLayout(McxLayout::New), mcx + "16DEC2026,M001,T001,X,C1,1,2,0,0,0,3,4,5\n", 2,
         "14 fields needed, 13"},
        {mcxMarginLayout(McxLayout::New), mcx + "17DEC2026,M001,T001,X,C1,1,2,0,0,0,3,4,5,6\n", 2,
         "a line of 17-12-2026 in an import of 16-12-2026"},
        {mcxMarginLayout(McxLayout::New), mcx + "16DEC2026,M0001X,T001,X,C1,1,2,0,0,0,3,4,5,6\n", 2,
         "field 2 (CMID): longer than 5 characters (6)"},
        {useMarginLayout(), "16 DEC 2026,C1,1,2,3,4,5,6\n16 XYZ 2026,C1,1,2,3,4,5,6\n", 2, "field 1"},
        {bseMg13Layout(false, MarginDateForm::DayFirstAny), "16-12-2026,C1,1,2,3,,5,6,7\n", 1, "field 6 (MTMLOSS)"},
        {bseMg13Layout(false, MarginDateForm::DayFirstAny), "16-12-2026,C'1,1,2,x,4,5,6,7\n", 1, "field 5 (SPLMGN1)"},
        {bseMg02Layout(true), "X,C\nX,P,1,2,3,4,5,6,\n", 2, "field 9 (TOTALMGN)"},
        {bseMg01Layout(true), "X,TM0001,1,2,3,4,5,6,7\n", 1, "field 2 (TMID): longer than 5 characters (6)"},
        {nsePeakLayout(), "H\n16-12-2026,M1,C1,1\n16-12-2026,M1,C2,2,5x\n16-12-2026,M1,C3,x\n", 4, "field 4"},
        {clearingMg18Layout(), "H\n16-12-2026,C1,1,2,3,4,5,6,7\n\n16-12-2026,C2,1,2,3,4,5,6,7\n", 3, "An empty line"},
        {nseMg17Layout(QStringLiteral("MG16")), "16-12-2026,C1,1\n16-12-2026,C1\n", 2, "3 fields needed, 2"},
        {nseMarginLayout(NseMarginKind::MG13, false), "16-12-2026,C1,1,2,3,4,5\n16-12-2026,C1,1,2,3,4,5\n", 2,
         "field 2: the code C1 is on line 1 already."},
        {nseMarginLayout(NseMarginKind::MG13, true), "16-12-2026,C1,9757.3x8,2,3,4,5,6\n", 1,
         "field 3 (INITMARGIN): \"9757.3x8\" is no number"},
        // Older versions read these as 0, or by the digits they began with.
        {nseMarginLayout(NseMarginKind::MG13, false), "16-12-2026,C1,3x000,2,3,4,5\n", 1,
         "field 3 (INITMARGIN): \"3x000\" is no number"},
        {nseMarginLayout(NseMarginKind::MG13, false), "16-12-2026,C1,1,2,3,4,--5\n", 1,
         "field 7 (MARGIN): \"--5\" is no number"},
        {nseMarginLayout(NseMarginKind::MG13, false), "16-12-2026,C1,1,2,3,4,N/A\n", 1,
         "field 7 (MARGIN): \"N/A\" is no number"},
        {nseMarginLayout(NseMarginKind::MG13, false), "16-12-2026,C1,\xEF\xBC\x95,2,3,4,5\n", 1,
         "field 3 (INITMARGIN): "},
        {nseMarginLayout(NseMarginKind::MG13, false), "16-12-2026,C1,1 500,2,3,4,5\n", 1,
         "field 3 (INITMARGIN): \"1 500\" is no number"},
        {mcxMarginLayout(McxLayout::New), mcx + "16DEC2026,M001,T001,X,C1,--5,2,0,0,0,3,4,5,6\n", 2, "field 6 ("},
    };
    for (const Case& c : cases) {
        const Read r = readText(c.layout, c.text);
        // Exactly one fault is required, so a good line wrongly rejected fails the test as well.
        // It is an ASSERT because the next lines index the first entry.
        ASSERT_EQ(r.bad.count(), 1) << c.layout.name.toStdString() << ": " << r.bad.summary().toStdString();
        EXPECT_EQ(r.bad.kept()[0].line, c.badLine) << c.layout.name.toStdString();
        EXPECT_TRUE(r.bad.kept()[0].reason.startsWith(QLatin1String(c.reason)))
            << c.layout.name.toStdString() << ": " << r.bad.kept()[0].reason.toStdString();
    }
}

// Whether a file is of the right day is judged by its first record, in the date form of its
// layout.
TEST(MarginLayouts, DatesAreReadInEachLayoutsFormAndAFileOfAnotherDayIsRefused) {
    struct Case {
        MarginLayout layout;
        QByteArray text;
        bool refused;
    };
    // The two-digit year is read as 2026, and DayFirstAny takes both 16DEC2026 and 15/12/2026. The
    // third layout accepts small letters and a double blank. The BSE MG13 records carry no date,
    // yet a file of the 17th is refused, so the date is checked even where it is not kept. The
    // last layout has no date in its lines and cannot be refused for its day.
    const Case cases[] = {
        {bseMg13Layout(true, MarginDateForm::DdMmYy), "16-12-26,C1,1,2,3,4,5,6\n", false},
        {bseMg13Layout(true, MarginDateForm::DdMmYy), "17-12-26,C1,1,2,3,4,5,6\n", true},
        {bseMg13Layout(true, MarginDateForm::DayFirstAny), "16DEC2026,C1,1,2,3,4,5,6\n", false},
        {bseMg13Layout(true, MarginDateForm::DayFirstAny), "15/12/2026,C1,1,2,3,4,5,6\n", true},
        {useMarginLayout(), "16  dec 2026,C1,1,2,3,4,5,6\n", false},
        {mcxMarginLayout(McxLayout::Old), "15DEC2026,M,T,X,C1,1,2,0,0,0,3\n", true},
        {nsePeakLayout(), "16-12-2026,M1,C1,1\n15-12-2026,M1,C1,1\n", true},  // the heading is never a record
        {bseMg01Layout(false), "X,TM1,1,2,3,4,5\n", false},
    };
    for (const Case& c : cases) {
        const Read r = readText(c.layout, c.text);
        EXPECT_EQ(r.outcome.wasRefused(), c.refused) << c.text.toStdString();
        // A file of another day gives one refusal and no list of faulty lines.
        EXPECT_TRUE(r.bad.isEmpty()) << c.text.toStdString() << r.bad.summary().toStdString();
    }
}

// A file of another layout is named so, by its first record, rather than as
// a file of faulty lines or of another day.
TEST(MarginLayouts, AFileOfAnotherLayoutIsRefusedAsSuch) {
    const struct {
        MarginLayout layout;
        QByteArray text;
        const char* says;
    } cases[] = {
        {nseMarginLayout(NseMarginKind::MG13, false), "16-12-2026,C1,1\n16-12-2026,C2,1\n",
         "The file margin.csv is not of the layout \"NSE MG13\": line 1 has 3 field(s), the layout 7."},
        {ncdexDailyMarginLayout(false), "Date,Type\n16-Dec-2026,FUTCOM,CHANA\n",
         "The file margin.csv is not of the layout \"NCDEX daily margin\": line 2 has 3 field(s), the layout 9."},
    };
    for (const auto& c : cases) {
        const Read r = readText(c.layout, c.text);
        EXPECT_TRUE(r.outcome.wasOtherLayout()) << c.text.toStdString();
        EXPECT_EQ(r.outcome.text, QLatin1String(c.says));
        // No record may reach the caller from a file that is refused for its layout.
        EXPECT_TRUE(r.records.isEmpty());
    }
}

TEST(MarginNumbers, TextAndLiteralNumbersTellEmptyFromZero) {
    // Reading and value are separate: an empty text is read without fault but holds no number.
    // That is why the next line needs two stars, one for the parsed result and one for the
    // optional inside it.
    EXPECT_FALSE(textNumber(u"")->has_value());
    EXPECT_EQ(**textNumber(u" 0 "), 0);
    // The whole text must be a number; the leading 12 is not taken on its own.
    EXPECT_FALSE(textNumber(u"12abc").ok());
    // Unlike textNumber, this one treats an empty text as a fault, so it suits only fields that
    // must be filled.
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
    // TOTALMGN repeats MARGIN in every case, and PEAKMGN has a value only in the new format, from
    // its eighth field. The old format ignores such a field, as the 99 shows. A blank INITMARGIN
    // counts as 0, whereas a blank SPLMGN1 or MTMLOSS stays without a value. MG18 and MG12 copy
    // the code to TMID, MG13 leaves it empty.
    const Case cases[] = {
        {NseMarginKind::MG13, false, "16-12-2026, ab12 , 1000 ,100,200,,1500.50", " ab12 ", "",
         "1000.00|100.00|200.00|~|1500.50|1500.50|~"},
        {NseMarginKind::MG13, true, "16-12-2026,C1,,0,5,30,980,70", "C1", "",
         "0.00|0.00|5.00|30.00|980.00|980.00|70.00"},
        {NseMarginKind::MG13, false, "16-12-2026,C1,1,2,3,4,5,99", "C1", "", "1.00|2.00|3.00|4.00|5.00|5.00|~"},
        {NseMarginKind::MG18, true, "16-12-2026,TM01,1,2,3,4,5,6", "TM01", "TM01",
         "1.00|2.00|3.00|4.00|5.00|5.00|6.00"},
        {NseMarginKind::MG12, false, "16-12-2026,O'N,1,,3,,5", "O'N", "O'N", "1.00|~|3.00|~|5.00|5.00|~"},
    };
    for (const Case& c : cases) {
        // The Windows line end and the empty line after it must neither show up in the mirror nor
        // count as a fault.
        const Read r = readText(nseMarginLayout(c.kind, c.newFormat), QByteArray(c.line) + "\r\n\r\n");
        ASSERT_TRUE(r.bad.isEmpty()) << c.line << r.bad.summary().toStdString();
        ASSERT_EQ(r.records.size(), 1) << c.line;
        const MarginRecord& m = r.records.first();
        EXPECT_EQ(m.date, kDay);
        EXPECT_EQ(m.actualCode, QString::fromLatin1(c.code));
        EXPECT_EQ(m.tmid, QString::fromLatin1(c.tmid));
        // The mirror holds the line as it was read, with its blanks, even where the fields were
        // turned into numbers.
        EXPECT_EQ(m.recordMirror, QString::fromLatin1(c.line));
        QStringList got;
        for (Amount a : {Amount::InitMargin, Amount::Splmgn1, Amount::MtmValue, Amount::MtmLoss, Amount::Margin,
                         Amount::TotalMgn, Amount::PeakMgn})
            got << amountText(m[a]);
        EXPECT_EQ(got.join(u'|'), QString::fromLatin1(c.amounts)) << c.line;
        // None of these NSE kinds has a premium column, so the amount must be absent and not 0.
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
    EXPECT_EQ(r.bad.kept()[4].reason, QStringLiteral("field 2 (ACTUALCODE): longer than 20 characters (21)"));
    EXPECT_TRUE(r.bad.kept()[2].reason.contains(QLatin1String("\"2x\" is no number")))
        << r.bad.kept()[2].reason.toStdString();
}

// One line a client in the client-wise file; a member's file has a line a
// trading member of a code. A file with no line at all is refused as empty.
TEST(NseMarginReader, RepeatedCodesAndEmptyFiles) {
    const QByteArray twice = "16-12-2026,C1,1,2,3,4,5\n16-12-2026,C1,1,2,3,4,5\n";
    EXPECT_EQ(readText(nseMarginLayout(NseMarginKind::MG18, false), twice).records.size(), 2);
    // The second line goes to the bad lines, so the first one seen is the one that is kept.
    EXPECT_EQ(readText(nseMarginLayout(NseMarginKind::MG13, false), twice).records.size(), 1);
    // Three ways to have no record: no bytes, only line ends, and a heading with nothing below it.
    const struct {
        MarginLayout layout;
        QByteArray text;
    } empty[] = {
        {nseMarginLayout(NseMarginKind::MG13, false), ""},
        {nseMarginLayout(NseMarginKind::MG13, false), "\n\n"},
        {nsePeakLayout(), "HEADING\n"},
    };
    for (const auto& [layout, text] : empty) {
        const Read r = readText(layout, text);
        EXPECT_TRUE(r.outcome.wasRefused()) << layout.name.toStdString();
        // Being empty is one kind of refusal, so both questions must be answered with yes.
        EXPECT_TRUE(r.outcome.wasEmpty());
        EXPECT_TRUE(r.outcome.text.endsWith(QStringLiteral("margin.csv is empty; nothing was imported.")))
            << r.outcome.text.toStdString();
    }
}

TEST(NseMarginReader, NewFormatNeedsEightFieldsAndAFileOfAnotherDayIsRefused) {
    // An old-format file read as the new is a file of another layout.
    const Read shortLine = readText(nseMarginLayout(NseMarginKind::MG13, true), "16-12-2026,C1,1,2,3,4,5\n");
    // Seven fields where the new format needs eight, and that on the first record, so the whole
    // file is turned down and not just this line.
    EXPECT_TRUE(shortLine.outcome.wasOtherLayout());
    const Read otherDay = readText(nseMarginLayout(NseMarginKind::MG13, false), "15-12-2026,C1,1,2,3,4,5\n");
    EXPECT_TRUE(otherDay.outcome.wasRefused());
    // The code tells a wrong day from the other refusals without a comparison of message texts.
    EXPECT_EQ(otherDay.outcome.code, OtherDay);
}
