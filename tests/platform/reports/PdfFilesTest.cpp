/*
 * Runs batches of statements through the PDF writer with several workers and reads the finished
 * files back with command-line PDF tools. The test's own thread adds the files in order, reads the
 * reports' rows and hears of each file, while the workers draw; place then goes through the files
 * by index. Files may be heard of in any order but are placed in the order they were added. A
 * report that cannot be drawn makes the whole run throw and leaves its folder empty.
 */
#include "TestFiles.h"
#include "platform/reports/PdfFiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <thread>

using namespace velto;
using report::Report;

namespace {

// Bold and plain text both appear, so each statement needs both font faces. The "client" object is
// filled in by setText, and the field names must match those of the row source.
const char* kStatementLayout = R"({
  "name": "Statement",
  "reportHeader": {"lines": [[{"object": "client", "text": "CLIENT", "left": 0, "width": 80, "bold": true}]]},
  "pageHeader": {"lines": [[{"text": "Narration", "left": 0, "width": 60, "underline": true},
                            {"text": "Amount", "left": 62, "width": 30, "align": "right"}]]},
  "detail": {"lines": [[{"field": "NARR", "left": 0, "width": 60},
                        {"field": "AMOUNT", "left": 62, "width": 30, "align": "right", "format": "0.00"}]]},
  "reportFooter": {"lines": [[{"text": "Total", "left": 0, "width": 60, "bold": true},
                              {"sum": "AMOUNT", "left": 62, "width": 30, "align": "right", "format": "0.00"}]]}
})";

class PdfFilesTest : public ::testing::Test {
protected:
    PdfFilesTest() {
        const QString path = dir.filePath(QStringLiteral("Statement.json"));
        test::write(path, kStatementLayout);
        layout = report::loadLayout(path);
    }

    // Client `c`'s statement, its rows read as a query's are, when the
    // report is rendered: each read notes its thread.
    Report statement(int c) {
        Report r(layout);
        r.setText(QStringLiteral("client"), QStringLiteral("Client C%1").arg(c));
        // Clients 0, 3, 6 and so on get 150 rows and the others c + 1, so client 1 has 2 and
        // client 4 has 5. Short jobs thus stand beside long ones and can overtake them.
        const int lines = c % 3 == 0 ? 150 : c + 1;  // some of several pages
        r.setDataSource(report::RowSource(
            {QStringLiteral("NARR"), QStringLiteral("AMOUNT")}, [this, c, lines](const report::RowSource::Sink& sink) {
                // Noted once for each read, not for each row, so the length of readOn tells how
                // often the sources were run. The vector has no lock and relies on the reads
                // staying on one thread. The lambda holds this, so the fixture must outlive the
                // report.
                readOn.push_back(std::this_thread::get_id());
                for (int l = 0; l < lines; ++l)
                    sink({QStringLiteral("Line %1 of C%2").arg(l).arg(c), QVariant(c * 1000.25 + l)});
            }));
        return r;
    }

    // What one run told its callbacks: heard while the files were being made, placed and errors
    // from place, with an empty error for a file that went well.
    struct Written {
        QStringList paths;
        std::vector<qsizetype> heard, placed;
        QStringList errors;
    };
    // Adds every client's statement and then places them all. The spoil hook may change a report
    // before it is added. An exception from the run passes through to the test, and the record is
    // lost with it.
    Written writeAll(const QString& folder, int clients, int workers,
                     const std::function<void(int, Report&)>& spoil = {}) {
        Written w;
        report::PdfFiles pdfs(
            [&](qsizetype i) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                w.heard.push_back(i);
            },
            workers);
        for (int c = 0; c < clients; ++c) {
            Report r = statement(c);
            if (spoil)
                spoil(c, r);
            w.paths << QDir(folder).filePath(QStringLiteral("C%1.pdf").arg(c));
            // Each report ends with its round of the loop, before place is called, so whatever the
            // run needs from it must have been taken by then.
            pdfs.add(r, w.paths.back());
        }
        pdfs.place([&](qsizetype i, const QString& why) {
            w.placed.push_back(i);
            w.errors << why;
        });
        return w;
    }

    static QString text(const QString& path) {
        return QString::fromUtf8(test::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"}).out);
    }

    QTemporaryDir dir;
    report::Layout layout;
    std::vector<std::thread::id> readOn;
    // Set when the fixture is built, which happens on the thread that runs the test.
    const std::thread::id caller = std::this_thread::get_id();
};

TEST_F(PdfFilesTest, SeveralWorkersWriteWhatOneWritesWithEveryRowReadOnTheCallingThread) {
    const int clients = 13;
    const QString one = dir.filePath(QStringLiteral("one")), four = dir.filePath(QStringLiteral("four"));
    const Written alone = writeAll(one, clients, 1);
    // The run with one worker serves as the pattern for the run with four.
    const Written together = writeAll(four, clients, 4);

    std::vector<qsizetype> inOrder(clients);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(together.placed, inOrder);
    EXPECT_EQ(together.errors, QStringList(clients, QString()));
    // Sorted first because the order of finishing is left open; what matters is that each index is
    // heard exactly once.
    std::vector<qsizetype> heard = together.heard;
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, inOrder);
    // Two runs of 13 clients make 26 reads, so each source is read once a run, none of them on a
    // worker.
    EXPECT_EQ(readOn, std::vector<std::thread::id>(size_t(clients) * 2, caller));

    for (int c = 0; c < clients; ++c) {
        const QString path = together.paths[c];
        const QString written = text(path);
        EXPECT_EQ(written, text(alone.paths[c])) << c;
        EXPECT_TRUE(written.contains(QStringLiteral("Client C%1").arg(c))) << written.toStdString();
        EXPECT_FALSE(written.contains(QStringLiteral("of C%1\n").arg(c + 1))) << c;
        const test::Outcome check = test::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        EXPECT_EQ(check.code, 0) << check.out.toStdString();
        EXPECT_EQ(test::fileMode(path), 0600);
    }
    // Client 3 has 150 rows, numbered from 0, so this is its last one and shows that the later
    // pages were written too.
    EXPECT_TRUE(text(together.paths[3]).contains(QStringLiteral("Line 149 of C3")));
}

TEST_F(PdfFilesTest, AReportThatCannotBeDrawnStopsTheRunWithNoFileLeft) {
    const QString folder = dir.filePath(QStringLiteral("run"));
    // The first, a middle and the last of the 20 clients, so the failure comes with few or many
    // files already under way. The rounds share a folder, so each must leave it empty for the
    // next.
    for (const int spoilt : {0, 7, 19}) {
        EXPECT_THROW(writeAll(folder, 20, 4,
                              [&](int c, Report& r) {
                                  if (c == spoilt)
                                      r.setUserPaperSize(10, 2100);  // a page of one millimetre holds no line
                              }),
                     report::ReportError)
            << spoilt;
        // Hidden and system entries are listed too, so a half-written file under a dotted name
        // would show. A folder that was never made also lists as empty.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList()) << spoilt;
    }
}

// The font files the process has mapped: a worker that drew from them
// mapped both faces again, some 1.4 MiB a worker.
int mappedFontFiles() { return int(test::read(QStringLiteral("/proc/self/maps")).count("/DejaVuSans")); }

TEST_F(PdfFilesTest, TheWorkersDrawFromOneCopyOfTheFontAndEmbedItAsBefore) {
    const QString folder = dir.filePath(QStringLiteral("fonts"));
    int mostMapped = 0;
    // Counted at each callback, while the run is still going, and the peak is kept. The prefix
    // looked for matches the plain and the bold face alike, hence a limit of 2 below.
    report::PdfFiles pdfs([&](qsizetype) { mostMapped = std::max(mostMapped, mappedFontFiles()); }, 4);
    for (int c = 0; c < 24; ++c)
        pdfs.add(statement(c), QDir(folder).filePath(QStringLiteral("C%1.pdf").arg(c)));
    pdfs.place([](qsizetype, const QString& why) { EXPECT_EQ(why, QString()); });
    // The faces are read once, on the thread that first drew.
    EXPECT_LE(mostMapped, 2);

    const QString fonts =
        QString::fromUtf8(test::run(QStringLiteral("pdffonts"), {QDir(folder).filePath(QStringLiteral("C3.pdf"))}).out);
    // The six capitals and a plus sign are the tag of a subset font. The three yes columns of
    // pdffonts say that the font is embedded, is a subset and has a map to Unicode.
    static const QRegularExpression embedded(
        QStringLiteral("^(?:[A-Z]{6}\\+)?(DejaVuSans(-Bold)?) +(?:CID )?TrueType +[-A-Za-z]+ +yes +yes +yes"),
        QRegularExpression::MultilineOption);
    QStringList names;
    for (auto m = embedded.globalMatch(fonts); m.hasNext();)
        names << m.next().captured(1);
    // Comparing the whole list also catches a face embedded twice, which would give a third name.
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("DejaVuSans"), QStringLiteral("DejaVuSans-Bold")}))
        << fonts.toStdString();
}

// A run of texts, or texts among PDFs, hands its files over made: each is
// heard and placed in its turn, and goes with a run that fails.
TEST_F(PdfFilesTest, FilesHandedMadeArePlacedInTheirTurnAmongTheDrawn) {
    const QString folder = dir.filePath(QStringLiteral("mixed"));
    for (const bool spoilt : {false, true}) {
        std::vector<qsizetype> heard, placed;
        // Building, adding and placing sit in one lambda, so the throw is caught wherever it
        // arises and the PdfFiles object is gone before the folder is looked at.
        const auto run = [&] {
            report::PdfFiles files([&](qsizetype i) { heard.push_back(i); }, 2);
            files.add(QByteArray("first text"), QDir(folder).filePath(QStringLiteral("C0.txt")));
            Report r = statement(1);
            if (spoilt)
                r.setUserPaperSize(10, 2100);
            files.add(r, QDir(folder).filePath(QStringLiteral("C1.pdf")));
            files.add(QByteArray("last text"), QDir(folder).filePath(QStringLiteral("C2.txt")));
            files.place([&](qsizetype i, const QString& why) {
                EXPECT_EQ(why, QString());
                placed.push_back(i);
            });
        };
        if (spoilt) {
            EXPECT_THROW(run(), report::ReportError);
            // C0.txt was handed over complete before the spoilt report, yet it must not remain
            // either.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
            continue;
        }
        run();
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, std::vector<qsizetype>({0, 1, 2}));
        EXPECT_EQ(placed, std::vector<qsizetype>({0, 1, 2}));
        EXPECT_EQ(test::read(QDir(folder).filePath(QStringLiteral("C2.txt"))), QByteArray("last text"));
        EXPECT_TRUE(text(QDir(folder).filePath(QStringLiteral("C1.pdf"))).contains(QStringLiteral("Client C1")));
        // The spoilt round comes next and expects an empty folder, so the files of the good round
        // are cleared away.
        QDir(folder).removeRecursively();
    }
}

}  // namespace
