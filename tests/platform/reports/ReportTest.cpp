/*
 * Takes reports from a JSON layout and rows through to text, PDF and the choice of a printer. A
 * test builds a Report from the ledger layout, gives it a data source, renders it, and compares
 * lines, pages or the words that outside PDF tools read back. Rows come held in memory, from a
 * database query, or from a reader that passes them one at a time, which must give the same text
 * as held rows. Expected strings rest on the layout's column positions and the three fixed rows,
 * so a change to either moves many of them. The PDF tests need pdfinfo, pdftotext and qpdf on the
 * machine.
 */
#include "EngineTest.h"
#include "platform/db/Dialect.h"
#include "platform/reports/Printing.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using report::Report;

namespace {

// A ledger layout laid out in characters at 12 per inch (1 character = 25.4/12 mm).
const char* kLedgerLayout = R"({
  "name": "LedgerRP",
  "reportHeader": {"lines": [[{"object": "company", "text": "COMPANY", "left": 0, "width": 84.667, "align": "center"}]]},
  "pageHeader": {"lines": [[
      {"text": "Date", "left": 0, "width": 21.167},
      {"text": "Narration", "left": 23.283, "width": 42.333},
      {"text": "Amount", "left": 67.733, "width": 25.4, "align": "right"},
      {"text": "Page", "left": 97.367, "width": 8.467},
      {"pageNumber": true, "left": 107.95, "width": 6.35, "align": "right"}]]},
  "groups": [{"field": "code",
      "header": {"lines": [[{"field": "CODE", "left": 0, "width": 21.167}, {"field": "NAME", "left": 23.283, "width": 42.333}]]},
      "footer": {"name": "GroupFooterSection4", "lines": [[
          {"text": "Total", "left": 23.283, "width": 42.333},
          {"sum": "AMOUNT", "left": 67.733, "width": 25.4, "align": "right", "format": "0.00"}]]}}],
  "sort": [{"field": "WDATE"}],
  "detail": {"lines": [[
      {"field": "WDATE", "left": 0, "width": 21.167},
      {"field": "NARR", "left": 23.283, "width": 42.333},
      {"field": "AMOUNT", "left": 67.733, "width": 25.4, "align": "right", "format": "0.00"}]]},
  "reportFooter": {"lines": [[{"text": "Entries", "left": 23.283, "width": 42.333},
                              {"count": "", "left": 67.733, "width": 25.4, "align": "right"}]]},
  "pageFooter": {"lines": [[{"text": "continued", "left": 0, "width": 19.05}]]}
})";

// Gives a test its own temporary folder, the ledger report and a small set of rows. A report from
// ledger() has its layout and company text but no data source, so a test must set one before
// rendering, unless the failure is what it is after.
class Reports : public ::testing::Test {
protected:
    // Writes the layout to LedgerRP.json in the test's folder and loads it from there, so a second
    // call in one test overwrites that file and adds none. The company text set here replaces the
    // layout's own COMPANY.
    Report ledger() {
        const QString path = dir.filePath(QStringLiteral("LedgerRP.json"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(kLedgerLayout);
        file.close();
        Report r(report::loadLayout(path));
        r.setText(QStringLiteral("company"), QStringLiteral("ACME FX BROKING"));
        return r;
    }

    // Rows in no order: the report groups by client and sorts by date.
    static report::ReportData rows(int extraRows = 0) {
        report::ReportData data;
        // The first name is in lower case while the layout asks for the field both as code and as
        // CODE, so the report must match field names without regard to case.
        data.fields = {QStringLiteral("code"), QStringLiteral("NAME"), QStringLiteral("WDATE"), QStringLiteral("NARR"),
                       QStringLiteral("AMOUNT")};
        // C1 adds up to 1000 + 250.25 = 1250.25 and C2 to -150.50, the totals that the tests
        // expect. C2's single row stands first, so a test that widens rows[0] changes the last
        // group's line and its total alike.
        data.rows = {
            {QStringLiteral("C2"), QStringLiteral("Beta Traders"), QDate(2024, 4, 2), QStringLiteral("Bill"), -150.5},
            {QStringLiteral("C1"), QStringLiteral("Alpha Fx"), QDate(2024, 4, 3), QStringLiteral("Receipt"), 250.25},
            {QStringLiteral("C1"), QStringLiteral("Alpha Fx"), QDate(2024, 4, 1), QStringLiteral("Opening"), 1000},
        };
        // Dates repeat after 20 rows, so with 150 extra rows each date of C3 occurs seven or eight
        // times. Such ties must keep the order they were given in, which the comparison with
        // streamed rows depends on.
        for (int i = 0; i < extraRows; ++i)
            data.rows.push_back({QStringLiteral("C3"), QStringLiteral("Gamma"), QDate(2024, 5, 1).addDays(i % 20),
                                 QStringLiteral("Line %1").arg(i), 1.0});
        return data;
    }

    // A form feed stands between pages and not after the last one; otherwise the split would give
    // an extra empty page and the page counts below would be wrong.
    static QStringList pages(const QString& text) { return text.split(QLatin1Char('\f')); }
    // Splitting "a\r\nb\r\n" gives "a", "b" and an empty piece, and the last piece is dropped
    // unseen. Pass one whole page: text that stops in the middle of a line would lose that line.
    static QStringList lines(const QString& page) {
        QStringList out = page.split(QStringLiteral("\r\n"));
        out.removeLast();  // every line ends with CRLF
        return out;
    }

    QTemporaryDir dir;
};

// Returns standard output alone, after at most a minute. A program that is not installed gives an
// empty string, so the caller's checks on the text fail rather than this function.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// Positions in millimetres become columns by rounding: 23.283 mm at 12 per inch is 10.9998, which
// must come to column 11, where cutting off the fraction would give 10.
TEST_F(Reports, PaginatedTextPlacesEveryBandAtItsColumns) {
    Report r = ledger();
    r.setDataSource(rows());
    // Amount is right-aligned in columns 32 to 43 and so ends 44 characters in. Page starts at
    // column 46, and the page number fills the last of the three columns from 51.
    const QString header = QStringLiteral("Date       Narration                  Amount  Page   1");
    // The company line is centred in 84.667 mm, which is 40 characters: 15 letters leave 25
    // blanks, of which 12 go to the left. Groups follow by code and rows by date within them,
    // although rows() gives them in another order.
    const QStringList expected = {
        QStringLiteral("            ACME FX BROKING"),
        header,
        QStringLiteral("C1         Alpha Fx"),
        QStringLiteral("01-04-2024 Opening                   1000.00"),
        QStringLiteral("03-04-2024 Receipt                    250.25"),
        QStringLiteral("           Total                     1250.25"),
        QStringLiteral("C2         Beta Traders"),
        QStringLiteral("02-04-2024 Bill                      -150.50"),
        QStringLiteral("           Total                     -150.50"),
        QStringLiteral("           Entries                         3"),
        QStringLiteral("continued"),
    };
    // Zero lines per page means one unbroken page, with the page header once at the top and the
    // page footer once at the end, and so no form feed.
    const QString text = r.text({.linesPerPage = 0, .charactersPerInch = 12});
    EXPECT_EQ(lines(text).join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_FALSE(text.contains(QLatin1Char('\f')));
}

TEST_F(Reports, PagesHoldTheirLinesWithHeadingsAndFooterOnEachPage) {
    Report r = ledger();
    r.setDataSource(rows(150));
    const QStringList all = pages(r.text({.linesPerPage = 60, .charactersPerInch = 12}));
    // The body has 160 lines: 4 for C1, 3 for C2, 152 for C3 and the entries line. Page one holds
    // 57 of them beside the company line, header and footer, page two 58, and the remaining 45 go
    // on page three.
    ASSERT_EQ(all.size(), 3);
    int details = 0;
    for (int p = 0; p < all.size(); ++p) {
        const QStringList page = lines(all[p]);
        SCOPED_TRACE(p + 1);
        EXPECT_LE(page.size(), 60);
        // The first page carries the company line above its page header, so the header is one line
        // lower there. Comparing a single character is enough while there are fewer than ten
        // pages.
        EXPECT_EQ(page[p == 0 ? 1 : 0].right(1), QString::number(p + 1));  // the page header with its number
        EXPECT_EQ(page.last(), QStringLiteral("continued"));
        if (p + 1 < all.size()) {
            EXPECT_EQ(page.size(), 60);  // the footer sits on the last line of a full page
        }
        // A date followed by the gap before the narration marks a detail line, as headings, totals
        // and footers hold no date. The sum over the pages must be 150 + 3, so no row is lost or
        // repeated at a page break.
        for (const QString& line : page)
            details += line.contains(QStringLiteral("-2024 "));
    }
    EXPECT_EQ(details, 153);
}

TEST_F(Reports, CharactersPerInchWidenTheSameLayout) {
    Report r = ledger();
    r.setDataSource(rows());
    const QString at12 = lines(r.text({.linesPerPage = 0, .charactersPerInch = 12}))[3];
    const QString at15 = lines(r.text({.linesPerPage = 0, .charactersPerInch = 15}))[3];
    EXPECT_EQ(at12.indexOf(QStringLiteral("Opening")), 11);
    EXPECT_EQ(at15.indexOf(QStringLiteral("Opening")), 14);
    EXPECT_EQ(at15.size(), 55);  // the amount column ends 93.1 mm in: 55 characters at 15 per inch
}

// Text loses its end at the column's width, here 20 characters, but a number cut the same way
// would read as another amount. 123456789012.50 needs 15 characters and the column has 12, so it
// is filled with hashes.
TEST_F(Reports, NumbersTooWideShowHashesAndTextIsCut) {
    Report r = ledger();
    report::ReportData data = rows();
    data.rows[0][3] = QStringLiteral("A narration much longer than its column");
    data.rows[0][4] = 123456789012.5;
    r.setDataSource(data);
    const QStringList out = lines(r.text({.linesPerPage = 0}));
    EXPECT_EQ(out[7].toStdString(), "02-04-2024 A narration much lon ############");
}

// A section is found by its kind, such as Detail, or by the name the layout gives it, whatever its
// case: the layout spells this one GroupFooterSection4. Hidden rows still count, as the entries
// line shows 3.
TEST_F(Reports, SectionsAreSuppressedOrBreakThePageByName) {
    Report r = ledger();
    r.setDataSource(rows());
    r.setSuppressed(QStringLiteral("Detail"), true);
    r.setNewPageAfter(QStringLiteral("groupfootersection4"), true);
    const QStringList all = pages(r.text({.linesPerPage = 60}));
    ASSERT_EQ(all.size(), 2);  // a break after the first group only; the report footer stays with the last
    EXPECT_FALSE(all.join(QString()).contains(QStringLiteral("Opening")));
    EXPECT_TRUE(lines(all[1]).contains(QStringLiteral("           Entries                         3")))
        << all[1].toStdString();
}

TEST_F(Reports, MistakesOfTheProgramAreEngineErrorsShownAsCollectingData) {
    // Runs the call and fails the test if nothing is thrown. The message is put in upper case
    // before the search, so kErrorMarker has to be in upper case itself. An exception of another
    // type is not caught here and fails the test as well.
    auto expectEngineError = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const report::ReportError& e) {
            // The mark by which the error reporter shows it as collecting data.
            EXPECT_TRUE(QString::fromStdString(e.what()).toUpper().contains(QLatin1String(report::kErrorMarker)))
                << e.what();
        }
    };
    Report r = ledger();
    expectEngineError([&] { r.setText(QStringLiteral("title"), QStringLiteral("x")); });
    expectEngineError([&] { r.setSuppressed(QStringLiteral("Section9"), true); });
    report::ReportData missing = rows();
    // The layout reads AMOUNT in its detail and its total, so renaming that field leaves the data
    // without it. The mistake has to show when the source is set, before any rendering.
    missing.fields[4] = QStringLiteral("AMT");
    expectEngineError([&] { r.setDataSource(missing); });
    expectEngineError([&] { r.text({.linesPerPage = 2}); });  // no room below the headings
    expectEngineError([&] { report::print(r, QStringLiteral("Epson LQ-2090 ESC/P 2 Ver 2.0 (not installed)")); });
    expectEngineError([&] { report::setCurrentPrinter(QStringLiteral("No Such Printer")); });
    // A print that names no printer is tried just where none is installed, since its outcome
    // elsewhere depends on the machine.
    if (report::installedPrinters().isEmpty())
        expectEngineError([&] { report::print(r); });
}

TEST_F(Reports, ExportsAreWholeOrNotWrittenAtAll) {
    Report r = ledger();
    r.setDataSource(rows());
    EXPECT_THROW(r.exportText(QStringLiteral("/nonexistent-velto-folder/report.txt")), report::ReportError);
    EXPECT_THROW(r.exportPdf(QStringLiteral("/nonexistent-velto-folder/report.pdf")), report::ReportError);

    const QString path = dir.filePath(QStringLiteral("report.txt"));
    r.exportText(path, {.linesPerPage = 60, .charactersPerInch = 12});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must hold the same characters as text() gives for the same options, encoded as
    // UTF-8 and with its CRLF line ends kept.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), r.text({.linesPerPage = 60, .charactersPerInch = 12}));
    file.close();
    // This second ledger() rewrites the layout file under the same name, so the count of files
    // below does not grow through it.
    Report broken = ledger();
    EXPECT_THROW(broken.exportText(path), report::ReportError);  // no data source: its fields are missing
    // Hidden files are listed too, so a partly written or temporary file left behind by any of the
    // three failed exports into or outside this folder would not pass unseen if it lay here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // the layout and the report
}

TEST_F(Reports, PdfOpensInAReaderWithTheReportsTextAndPaper) {
    Report r = ledger();
    r.setDataSource(rows(150));
    // The sizes are in tenths of a millimetre: 240 mm is 680.3 points and 350 mm is 992.1. The
    // reader must report 992 by 680, so the longer side becomes the width of the page.
    r.setUserPaperSize(2400, 3500);
    const QString path = dir.filePath(QStringLiteral("ledger.pdf"));
    r.exportPdf(path);
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // The page count worked out by the report must be the one the reader finds in the file, so
    // both have to break pages at the same rows.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(r.pageCount()))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+992(\\.\\d+)? x 680(\\.\\d+)? pts"))))
        << info.toStdString();
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const char* expected : {"ACME FX BROKING", "Alpha Fx", "1250.25", "-150.50", "03-04-2024", "continued"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
}

// Numbers and dates are measured from their characters' widths, other text
// whole: both must end where Qt sets them, at the right edge of their column,
// and a number too wide shows as hashes inside it.
TEST_F(Reports, PdfSetsRightAlignedTextFlushWithItsColumn) {
    Report r = ledger();
    report::ReportData data = rows();
    // This is the only row of C2, so the group's total is just as wide and must turn into hashes
    // too.
    data.rows[0][4] = 123456789012.5;
    r.setDataSource(data);
    const QString path = dir.filePath(QStringLiteral("columns.pdf"));
    r.exportPdf(path);
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // Takes each word with its right edge, in points, from the boxes that pdftotext lists. Words
    // are matched one by one, so an amount must not contain a blank.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]+)</word>"));
    constexpr double kPointsPerMm = 72 / 25.4;
    // That is 103.133 mm from the paper's left side, or about 292.35 points. The 0.05 points
    // allowed below are less than 0.02 mm, so even a small error in measuring the characters
    // shows.
    const double edge = (10 + 67.733 + 25.4) * kPointsPerMm;  // the margin, then the amount column's left and width
    QStringList flush;
    // Other words may end wherever they like, as they belong to other columns. Hashes occur in the
    // amount column alone, so any that end elsewhere are a failure at once.
    for (auto m = word.globalMatch(boxes); m.hasNext();) {
        const auto w = m.next();
        if (std::abs(w.captured(2).toDouble() - edge) < 0.05)
            flush << w.captured(3);
        else if (w.captured(3).startsWith(QLatin1Char('#')))
            ADD_FAILURE() << "hashes end at " << w.captured(2).toStdString() << ", not at " << edge;
    }
    for (const char* expected : {"Amount", "1000.00", "250.25", "1250.25"})
        EXPECT_TRUE(flush.contains(QLatin1String(expected))) << expected << " in " << boxes.toStdString();
    EXPECT_EQ(flush.filter(QRegularExpression(QStringLiteral("^#+$"))).size(), 2);  // the line and its group's total
}

// Its tests use the database helpers of the base fixture, and so write the layout file themselves
// instead of calling ledger().
class ReportsFromTheDatabase : public test::EngineTest {};

// Dates and amounts must arrive as such and not as text, for the report to print 01-04-2024 and
// 1000.00 from them. The second row's narration is empty and must leave its column blank without
// moving the amount.
TEST_F(ReportsFromTheDatabase, TakeTheFieldsOfAQueryByNameWithTheirKinds) {
    db().dialect().createTable(
        db(), owner(), QStringLiteral("LEDGERTEST"),
        db::parseColumnList(QStringLiteral(
            "(CODE VARCHAR2(10), NAME VARCHAR2(40), WDATE DATE, NARR VARCHAR2(40), AMOUNT NUMBER(15,2))")));
    for (const auto& [day, narration, amount] :
         {std::tuple{QDate(2024, 4, 1), "Opening", 1000.0}, std::tuple{QDate(2024, 4, 3), "", 250.25}})
        insert("LEDGERTEST",
               {{"CODE", "C1"}, {"NAME", "Alpha Fx"}, {"WDATE", day}, {"NARR", narration}, {"AMOUNT", amount}});
    auto query = db().query(QStringLiteral("SELECT code, name, wdate, narr, amount FROM %1").arg(table("LEDGERTEST")));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("l.json")));
    file.open(QIODevice::WriteOnly);
    file.write(kLedgerLayout);
    file.close();
    Report r(report::loadLayout(file.fileName()));
    r.setDataSource(query);
    // The piece after the last CRLF stays in this list, unlike in lines(), which does no harm as
    // lines are picked from the top: 3 and 4 are the rows and 5 is the total.
    const QStringList out = r.text({.linesPerPage = 0}).split(QStringLiteral("\r\n"));
    EXPECT_EQ(out[3].toStdString(), "01-04-2024 Opening                   1000.00");
    EXPECT_EQ(out[4].toStdString(), "03-04-2024                            250.25");
    EXPECT_EQ(out[5].toStdString(), "           Total                     1250.25");
}

TEST(ReportLayouts, FilesThatDoNotDescribeALayoutAreRefusedWithTheirName) {
    QTemporaryDir dir;
    // An element must have exactly one kind of content: a field together with a sum is refused,
    // and so is a position with nothing to show. Text that is not whole JSON and an unknown
    // alignment are refused as well.
    const std::pair<const char*, const char*> cases[] = {
        {"broken.json", "{\"name\": "},
        {"twokinds.json", R"({"detail": {"lines": [[{"field": "A", "sum": "A"}]]}})"},
        {"nokind.json", R"({"detail": {"lines": [[{"left": 3}]]}})"},
        {"align.json", R"({"detail": {"lines": [[{"text": "x", "align": "middle"}]]}})"},
    };
    for (const auto& [name, json] : cases) {
        QFile file(dir.filePath(QLatin1String(name)));
        file.open(QIODevice::WriteOnly);
        file.write(json);
        file.close();
        try {
            report::loadLayout(file.fileName());
            ADD_FAILURE() << name;
        } catch (const report::ReportError& e) {
            // The message has to carry the file's name, since one broken layout among many could
            // not be found otherwise.
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(QLatin1String(name))) << e.what();
        }
    }
    EXPECT_THROW(report::loadLayout(dir.filePath(QStringLiteral("missing.json"))), report::ReportError);
}

namespace {

// `lines` rows of one client in the layout's order, counted as they are read.
report::RowSource countedLedger(int lines, int& read) {
    // The reader keeps a reference to the caller's counter, so that variable must outlive the
    // source and any report that holds it.
    return report::RowSource({QStringLiteral("CODE"), QStringLiteral("NAME"), QStringLiteral("WDATE"),
                              QStringLiteral("NARR"), QStringLiteral("AMOUNT")},
                             [lines, &read](const report::RowSource::Sink& sink) {
                                 // Starting again from zero makes the counter tell how far the
                                 // latest reading got, not the sum of several readings.
                                 read = 0;
                                 for (int i = 0; i < lines; ++i) {
                                     // Counted before the row is handed on, so a page written from
                                     // within sink() already sees the row that completed it.
                                     ++read;
                                     // 300 rows share a day and the days go up, so the rows are in
                                     // the layout's order as they come. 1.25 has an exact binary
                                     // form, so a sum over 100000 rows is exactly 125000.
                                     sink({QStringLiteral("C1"), QStringLiteral("Alpha Fx"),
                                           QDate(2024, 4, 1).addDays(i / 300), QStringLiteral("Line %1").arg(i), 1.25});
                                 }
                             });
}

}  // namespace

TEST_F(Reports, RowsReadAsTheyPassAreLaidOutAsTheRowsHeldInMemory) {
    Report held = ledger();
    report::ReportData data = rows(150);
    held.setDataSource(data);
    // The same rows in the layout's order, read afresh by each rendering.
    report::ReportData sorted;
    sorted.fields = data.fields;
    for (const char* code : {"C1", "C2", "C3"})
        for (const QVariantList& row : data.rows)
            if (row[0].toString() == QLatin1String(code))
                sorted.rows.push_back(row);
    // The sort has to be stable: C3 has several rows for each date, and they must stay in the
    // order the held report gives them, or the two texts would differ.
    std::stable_sort(sorted.rows.begin(), sorted.rows.end(), [](const QVariantList& a, const QVariantList& b) {
        return a[0].toString() < b[0].toString() || (a[0] == b[0] && a[2].toDate() < b[2].toDate());
    });
    int opened = 0;
    Report streamed = ledger();
    // The source refers to sorted and opened, which are declared before the report and so outlive
    // it.
    streamed.setDataSource(report::RowSource(sorted.fields, [&](const report::RowSource::Sink& sink) {
        ++opened;
        for (const QVariantList& row : sorted.rows)
            sink(row);
    }));
    for (const int linesPerPage : {0, 60})
        EXPECT_EQ(streamed.text({.linesPerPage = linesPerPage}).toStdString(),
                  held.text({.linesPerPage = linesPerPage}).toStdString());
    EXPECT_EQ(streamed.pageCount(), held.pageCount());
    // Two texts and one page count make three readings. Setting the source reads nothing, and a
    // rendering reads the rows once and keeps none for the next.
    EXPECT_EQ(opened, 3);
}

TEST_F(Reports, AStreamedReportWritesItsFirstPageAfterAPageOfRows) {
    int read = 0;
    Report r = ledger();
    r.setDataSource(countedLedger(100000, read));
    int readAtFirstPage = -1;
    int pages = 0;
    // Pages are handed over one by one as they fill. The counter is noted at the first, which
    // shows how many rows had been read by then.
    r.textPages({.linesPerPage = 60, .charactersPerInch = 12}, [&](const QString&) {
        if (pages++ == 0)
            readAtFirstPage = read;
    });
    EXPECT_GT(readAtFirstPage, 0);
    // A page has 60 lines, so two pages' worth leaves room for some reading ahead but not for
    // gathering all the rows first.
    EXPECT_LE(readAtFirstPage, 2 * 60);
    EXPECT_EQ(read, 100000);
    // Headings and the footer take lines on each page. With 58 rows on a full page after the
    // first, the ledger comes to about 1725 pages, well above 1666.
    EXPECT_GT(pages, 100000 / 60);
}

TEST_F(Reports, StreamedRowsOutOfGroupOrHeaderTotalsAreRefused) {
    const QStringList fields{QStringLiteral("CODE"), QStringLiteral("NAME"), QStringLiteral("WDATE"),
                             QStringLiteral("NARR"), QStringLiteral("AMOUNT")};
    Report r = ledger();
    r.setDataSource(report::RowSource(fields, [](const report::RowSource::Sink& sink) {
        // The third row goes back to C1, whose total was already printed when C2 began. That
        // cannot be known when the source is set, so the error comes while the rows are laid out.
        for (const char* code : {"C1", "C2", "C1"})
            sink({QLatin1String(code), QStringLiteral("x"), QDate(2024, 4, 1), QStringLiteral("n"), 1.0});
    }));
    try {
        r.text({.linesPerPage = 60});
        ADD_FAILURE() << "rows out of order were laid out";
    } catch (const report::ReportError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("out of order"))) << e.what();
    }
    EXPECT_THROW(r.exportText(dir.filePath(QStringLiteral("broken.txt"))), report::ReportError);
    // The bad row turns up in the middle of the export, and still no file may remain under the
    // requested name.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("broken.txt"))));

    const QString path = dir.filePath(QStringLiteral("HeaderSum.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(R"({"name": "HeaderSum", "groups": [{"field": "CODE", "header": {"lines": [[{"sum": "AMOUNT"}]]}}],
                   "detail": {"lines": [[{"field": "NARR"}]]}})");
    file.close();
    Report totals(report::loadLayout(path));
    // A total in a group's header is needed before the group's rows have passed. The layout alone
    // shows this, so the source is refused when it is set, even though this one would give no
    // rows.
    EXPECT_THROW(totals.setDataSource(report::RowSource(fields, [](const report::RowSource::Sink&) {})),
                 report::ReportError);
    totals.setDataSource(rows());  // held rows: the group's total is known before its rows
    EXPECT_TRUE(totals.text({.linesPerPage = 0}).startsWith(QStringLiteral("1250.25\r\n")));
}

TEST_F(Reports, AStreamedLedgerOfManyPagesMakesAPdfAReaderChecks) {
    int read = 0;
    Report r = ledger();
    r.setDataSource(countedLedger(100000, read));
    const QString path = dir.filePath(QStringLiteral("big.pdf"));
    r.exportPdf(path);
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    ASSERT_TRUE(check.waitForFinished(300000));
    // qpdf ends with a code other than zero for warnings as well as errors, so the file must pass
    // without either.
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    const auto pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {path}));
    ASSERT_TRUE(pages.hasMatch());
    // Reads from the last page on, which keeps the output small for a file this long. The last
    // row, numbered from zero, and the total of 100000 times 1.25 must both be there, so another
    // number of rows could part them and fail the test.
    const QString last = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), pages.captured(1),
                                                           QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(last.contains(QStringLiteral("Line 99999"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("125000.00"))) << last.toStdString();
}

TEST(PrinterChoice, TheLastInstalledPrinterNamedWinsByNameOrDescription) {
    const QStringList names{QStringLiteral("EPSON LQ-2090 ESC/P 2 Ver 2.0"), QStringLiteral("Epson LQ-2070 ESC/P 2")};
    struct Case {
        std::vector<report::PrinterInfo> installed;
        bool paperOnMatch;
        const char* chosen;
        double paperHeightMm;
    };
    // The second case matches by description and takes the special paper, 240 mm high. In the
    // third both printers match and the one installed last wins, although its name comes first in
    // the list; without paperOnMatch the height stays 297. No match gives an empty name and leaves
    // the paper alone.
    const Case cases[] = {
        {{{"Office_Laser", "HP LaserJet"}}, true, "", 297},
        {{{"EPSON_LQ_2090", "EPSON LQ-2090 ESC/P 2 Ver 2.0"}, {"Office_Laser", "HP LaserJet"}},
         true,
         "EPSON_LQ_2090",
         240},
        {{{"Epson LQ-2070 ESC/P 2", ""}, {"EPSON_LQ_2090", "EPSON LQ-2090 ESC/P 2 Ver 2.0"}},
         false,
         "EPSON_LQ_2090",
         297},
        {{{"epson lq-2070 esc/p 2", "epson"}}, true, "", 297},  // exact names only
    };
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("l.json")));
    file.open(QIODevice::WriteOnly);
    file.write(kLedgerLayout);
    file.close();
    for (const Case& c : cases) {
        // A fresh report for each case keeps the printer and paper set by one from showing up in
        // the next.
        Report r(report::loadLayout(file.fileName()));
        EXPECT_EQ(report::choosePrinter(r, names, c.paperOnMatch, c.installed), QLatin1String(c.chosen));
        EXPECT_EQ(r.printer(), QLatin1String(c.chosen));
        EXPECT_DOUBLE_EQ(r.pageSetup().heightMm, c.paperHeightMm);
    }
}
