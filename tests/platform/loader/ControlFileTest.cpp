/*
 * Checks parseControlFile on the loader's sample control files and on short texts written out
 * here. The result holds either a ControlFile or the reason for refusing the text, so readControl
 * and parsed serve the texts that must be accepted, and the last test goes through those that must
 * not. Owner, table, column and field names come out in capitals however they were typed, and
 * lines count from 1.
 */
#include "TestPaths.h"
#include "platform/loader/BulkLoader.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::loader;

namespace {

// Reads as Latin-1, which turns every byte into one character and so cannot fail on any content. A
// file that does not open marks the test as failed and gives an empty text, and the test runs on.
QString readControl(const QString& name) {
    QFile file(test::sourcePath(QStringLiteral("tests/data/platform/loader/") + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromLatin1(file.readAll());
}

// For texts that have to parse. A refusal fails the test with the parser's reason and gives a
// default ControlFile, so the result is never read when there is none; tests that go on to index
// the columns therefore ASSERT their number first.
ControlFile parsed(const QString& text) {
    const files::Parsed<ControlFile> control = parseControlFile(text);
    EXPECT_TRUE(control) << control.reason().toStdString();
    return control ? *control : ControlFile();
}

const QString kHead = QStringLiteral("LOAD DATA\nINFILE *\nINTO TABLE acme.t APPEND\nFIELDS TERMINATED BY ','\n");

}  // namespace

TEST(ControlFile, TheSpeedyImportsControlFileReadsAsWritten) {
    const ControlFile c = parsed(readControl(QStringLiteral("trcu.sql")));
    EXPECT_EQ(c.skip, 0);
    EXPECT_FALSE(c.dataInline);
    EXPECT_EQ(c.infile, QStringLiteral("C:\\Velto\\Trades\\CD_26032012.txt"));
    EXPECT_EQ(c.owner, QStringLiteral("ACME"));
    EXPECT_EQ(c.table, QStringLiteral("TRCU"));
    // The lines of the table and of each column are kept with them, so that something found wrong
    // later can still be traced to its place in the file.
    EXPECT_EQ(c.tableLine, 4);
    EXPECT_EQ(c.method, ControlFile::Method::Truncate);
    EXPECT_EQ(c.terminator, u',');
    EXPECT_EQ(c.enclosure, QChar(u'"'));
    EXPECT_TRUE(c.trailingNullCols);
    ASSERT_EQ(c.columns.size(), 25);
    EXPECT_EQ(c.columns[0].name, QStringLiteral("TRADENO"));
    // trimmed tells whether the column was written with a trim around its field; the next column
    // has none.
    EXPECT_TRUE(c.columns[0].trimmed);
    EXPECT_EQ(c.columns[0].line, 7);
    EXPECT_EQ(c.columns[1].name, QStringLiteral("TRSTATUS"));
    EXPECT_FALSE(c.columns[1].trimmed);
    // ctclid " trim(:ctclid)"): blanks inside the quotes, any case.
    EXPECT_EQ(c.columns[24].name, QStringLiteral("CTCLID"));
    // field is where the value comes from and name is where it goes. Here the trim names the
    // column itself, so they are the same.
    EXPECT_EQ(c.columns[24].field, QStringLiteral("CTCLID"));
    EXPECT_TRUE(c.columns[24].trimmed);
    EXPECT_TRUE(c.data.isEmpty());
}

// One row for each sample file with its table, number of columns, rows to skip and whether the
// data follows in the file itself. The other settings are the same for all of them and are checked
// in the loop.
TEST(ControlFile, EveryControlFileTheReadersWriteParses) {
    const struct {
        const char* file;
        const char* table;
        int columns;
        qint64 skip;
        bool dataInline;
    } cases[] = {
        {"trcu.sql", "TRCU", 25, 0, false},
        {"trnotis.sql", "TRNOTIS", 27, 0, true},
        {"trcdqt.sql", "TRCDQT", 29, 1, true},
        {"trcorweb.sql", "TRCORWEB", 17, 1, true},
        {"trmcx.sql", "TRMCX", 35, 0, false},
        {"trmcx_greek.sql", "TRMCX_GREEK", 26, 0, false},
        {"truse.sql", "TRUSE", 47, 0, false},
        {"truse_single_term.sql", "TRUSE_SINGLE_TERM", 24, 0, false},
        {"trbse.sql", "TRBSE", 45, 0, false},
        {"trcu_tr01.sql", "TRCU_TR01", 44, 0, false},
        {"nclcutr02.sql", "NCLCUTR02", 54, 1, false},
        {"bsetrcm01.sql", "BSETRCM01", 47, 0, false},
        {"icclbfxtrcm.sql", "ICCLBFXTRCM", 54, 1, true},
        {"msecdstemp.sql", "MSECDSTEMP", 78, 1, false},
        {"trcu_ncl.sql", "TRCU_NCL", 36, 0, false},
    };
    for (const auto& c : cases) {
        // Names the sample file in every failure of this round, also in those raised inside
        // parsed.
        SCOPED_TRACE(c.file);
        const ControlFile control = parsed(readControl(QLatin1String(c.file)));
        EXPECT_EQ(control.table, QLatin1String(c.table));
        EXPECT_EQ(control.columns.size(), c.columns);
        EXPECT_EQ(control.skip, c.skip);
        EXPECT_EQ(control.dataInline, c.dataInline);
        EXPECT_TRUE(control.trailingNullCols);
        EXPECT_EQ(control.method, ControlFile::Method::Truncate);
    }
}

// data begins with the first character after the BEGINDATA line, not with a line break.
TEST(ControlFile, TheDataAfterBeginDataStartsOnTheNextLine) {
    const ControlFile notis = parsed(readControl(QStringLiteral("trnotis.sql")));
    EXPECT_TRUE(notis.data.startsWith(QStringLiteral("2012032600000001,11,FUTCUR")));
    EXPECT_EQ(notis.data.count(u'\n'), 2);
    // Files that name the trade file and still carry a copy of it keep the copy unread.
    const ControlFile trcm = parsed(readControl(QStringLiteral("bsetrcm01.sql")));
    // dataInline decides which data is meant, not whether data is empty: this file has a copy of
    // the lines and still loads from the file it names.
    EXPECT_FALSE(trcm.dataInline);
    EXPECT_TRUE(trcm.data.startsWith(QStringLiteral("NCL00001")));
}

// A column's value may come from another field: TEMP19 takes TEMP14, and TEMP24 takes TEMP19 as a
// field of the data, not the value that column TEMP19 ended up with.
TEST(ControlFile, ATrimMayNameAnotherFieldOfTheList) {
    const ControlFile c = parsed(readControl(QStringLiteral("trcu_tr01.sql")));
    // Finds a column by its name; a name that is not there gives a default column, which the
    // checks on field then fail on.
    const auto column = [&](const char* name) {
        for (const ControlColumn& col : c.columns)
            if (col.name == QLatin1String(name))
                return col;
        return ControlColumn();
    };
    EXPECT_EQ(column("TEMP19").field, QStringLiteral("TEMP14"));
    EXPECT_EQ(column("TEMP24").field, QStringLiteral("TEMP19"));
    // Without a trim the column reads the field of its own name.
    EXPECT_EQ(column("TEMP14").field, QStringLiteral("TEMP14"));
    EXPECT_FALSE(column("TEMP14").trimmed);
}

// Line breaks and blanks may stand between any two tokens, as in "skip=" on one line and its 2 on
// the next, or around the dot of "acme . trCU". A doubled apostrophe inside a quoted name stands
// for one.
TEST(ControlFile, KeywordsInAnyCaseAndTokensSpreadOverLines) {
    const ControlFile c = parsed(QStringLiteral(
        "Options(Rows = 5 , BindSize=10,SILENT = Feedback,skip=\n2)\nload\n  data infile\n'C:\\it''s here.txt'\n"
        "into table\nacme . trCU append fields terminated by '|' optionally enclosed by '~'\n"
        "(a\n\"  TRIM ( :b )  \" , b)"));
    EXPECT_EQ(c.skip, 2);
    EXPECT_EQ(c.infile, QStringLiteral("C:\\it's here.txt"));
    EXPECT_EQ(c.table, QStringLiteral("TRCU"));
    EXPECT_EQ(c.method, ControlFile::Method::Append);
    EXPECT_EQ(c.terminator, u'|');
    EXPECT_EQ(c.enclosure, QChar(u'~'));
    EXPECT_FALSE(c.trailingNullCols);
    ASSERT_EQ(c.columns.size(), 2);
    // The trim of the first column names b before the list has reached it, so fields can be
    // checked only once the whole list is read.
    EXPECT_EQ(c.columns[0].field, QStringLiteral("B"));
    EXPECT_EQ(c.columns[0].line, 8);

    // Blanks after BEGINDATA are accepted, and the data is what follows that line's end.
    const ControlFile plain = parsed(kHead + QStringLiteral("(A)\nBEGINDATA  \nx\n"));
    // With no enclosure given the optional stays empty; no quote character is assumed in its
    // place.
    EXPECT_FALSE(plain.enclosure.has_value());
    EXPECT_TRUE(plain.dataInline);
    EXPECT_EQ(plain.data, QStringLiteral("x\n"));
}

TEST(ControlFile, AnythingElseIsRefusedNamingItsLine) {
    const struct {
        QString text;
        int line;
        const char* why;
    } cases[] = {
        {QStringLiteral("OPTIONS (errors=10)\nLOAD DATA"), 1,
         "ROWS, BINDSIZE, SILENT, SKIP or COMMIT_DISCONTINUED expected, errors found"},
        {QStringLiteral("OPTIONS (silent=header)\n"), 1, "FEEDBACK expected, header found"},
        {QStringLiteral("OPTIONS (skip=1, skip=2)\n"), 1, "SKIP is given twice"},
        {QStringLiteral("OPTIONS (skip=-1)\n"), 1, "\"-\" is not accepted"},
        {QStringLiteral("-- a comment\nLOAD DATA"), 1, "\"-\" is not accepted"},
        {QStringLiteral("LOAD DATA\nCHARACTERSET WE8MSWIN1252\n"), 2, "INFILE expected, CHARACTERSET found"},
        {QStringLiteral("LOAD DATA\nINFILE 'a.txt\nINTO"), 2, "a quoted text is not closed on its line"},
        {QStringLiteral("LOAD DATA\nINFILE a.txt"), 2, "a file name in apostrophes or * expected, a found"},
        {QStringLiteral("LOAD DATA\nINFILE *\nINTO TABLE t\nTRUNCATE"), 4,
         "\".\" and the table after its owner expected, TRUNCATE found"},
        {QStringLiteral("LOAD DATA\nINFILE *\nINTO TABLE acme.t REPLACE"), 3,
         "TRUNCATE or APPEND expected, REPLACE found"},
        {QStringLiteral("LOAD DATA\nINFILE *\nINTO TABLE \"acme\".t"), 3, "table owner expected, \"acme\" found"},
        {QStringLiteral("LOAD DATA\nINFILE *\nINTO TABLE acme.t APPEND\nWHEN (1) = 'X'"), 4,
         "FIELDS expected, WHEN found"},
        {QStringLiteral("LOAD DATA\nINFILE *\nINTO TABLE acme.t APPEND\nFIELDS TERMINATED BY WHITESPACE"), 4,
         "the terminator as one character in apostrophes expected, WHITESPACE found"},
        {QStringLiteral("LOAD DATA\nINFILE *\nINTO TABLE acme.t APPEND\nFIELDS TERMINATED BY ',,'"), 4,
         "the terminator as one character in apostrophes expected, ',,' found"},
        {QStringLiteral("LOAD DATA\nINFILE *\nINTO TABLE acme.t APPEND\nFIELDS TERMINATED BY ','\n"
                        "OPTIONALLY ENCLOSED BY ','"),
         5, "the enclosure is the terminator"},
        {kHead + QStringLiteral("(A POSITION(1:2))"), 5, "\",\" or \")\" after column A expected, POSITION found"},
        {kHead + QStringLiteral("(A FILLER)"), 5, "\",\" or \")\" after column A expected, FILLER found"},
        {kHead + QStringLiteral("(A DATE \"DD-MM-YYYY\")"), 5, "\",\" or \")\" after column A expected, DATE found"},
        {kHead + QStringLiteral("(A,\nB \"upper(:B)\")"), 6, "\"upper(:B)\" is not accepted: only \"trim(:FIELD)\" is"},
        {kHead + QStringLiteral("(A,\nB \"trim(:C)\")"), 6, "field C is not in the field list"},
        {kHead + QStringLiteral("(A,\nA)"), 6, "column A is named twice"},
        {kHead + QStringLiteral("(A-B)"), 5, "\"-\" is not accepted"},
        {kHead + QStringLiteral("(1A)"), 5,
         "Invalid column name \"1A\": only letters, digits, _, $ and # are allowed, "
         "beginning with a letter."},
        {kHead + QStringLiteral("()"), 5, "column name expected, ) found"},
        {kHead + QStringLiteral("(A"), 5, "\",\" or \")\" after column A expected, the end of the control file found"},
        {kHead + QStringLiteral("(A)\nBEGINDATA x"), 6, "BEGINDATA must stand alone on its line"},
        {kHead + QStringLiteral("(A)\nINTO TABLE acme.u"), 6,
         "BEGINDATA or the end of the control file expected, INTO found"},
    };
    for (const auto& c : cases) {
        const files::Parsed<ControlFile> control = parseControlFile(c.text);
        // Stops the test when a text is accepted, since there is then no reason to compare.
        ASSERT_FALSE(control) << c.text.toStdString();
        // Compares the beginning only, through the colon and blank after the reason, so what the
        // parser adds behind them may change freely.
        EXPECT_TRUE(control.reason().startsWith(
            QStringLiteral("Line %1 of the control file: %2: ").arg(c.line).arg(QLatin1String(c.why))))
            << control.reason().toStdString();
    }
}
