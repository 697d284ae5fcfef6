/*
 * Checks the files made from margin statements: a PDF for each client, the list as paged text, the
 * DOS print and the folder handed to the mail screen. The fixture seeds one day with three clients
 * and gives each test its own export and site folders; client() adds further clients where a test
 * needs them. Mailing builds on the PDFs, since its first and last codes are read back from the
 * file names in the day folder. The PDF checks need the pdftotext and pdfinfo programs.
 */
#include "PrintPipe.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "margin/MarginStatementFiles.h"
#include "platform/reports/ReportSite.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace velto::margin {
namespace {

const QDate kDay(2024, 1, 5);

class MarginStatementFilesTest : public test::DatabaseTest {
protected:
    MarginStatementFilesTest() {
        // C1 with securities, C2 without, C3 with a row without amounts.
        seed(test::DataCase(QStringLiteral("margin/statements/securities-daily-margin")));
        session.vars.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
        request.marginDate = kDay;
        request.exchange = QStringLiteral("NSE");
        request.asOnDate = kDay;
        request.kind = StatementKind::DailyMargin;
        folders.exportFolder = exports.path();
        // The second entry is the clerk's own print folder and the last one the print command,
        // left empty here so that a test which prints has to supply its own.
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), QString()});
    }
    ~MarginStatementFilesTest() override { report::setSite({}); }

    // Adds a party and one margin row of 10 for the day. The file type decides whether the
    // statement has a row to show: it shows those of MG13.
    void client(const QString& code, const QString& fileType) {
        insert(tables::CUPARTYMST, {{QStringLiteral("PAR_CODE"), code}, {QStringLiteral("PAR_NAME"), code}});
        insert(tables::CUMARGIN, {{QStringLiteral("WDATE"), kDay},
                                  {QStringLiteral("EXCHANGE"), QStringLiteral("NSE")},
                                  {QStringLiteral("FILETYPE"), fileType},
                                  {QStringLiteral("CLIENTCD"), code},
                                  {QStringLiteral("MARGIN"), 10}});
    }

    // The "-" makes pdftotext write to standard output, so no text file is left beside the PDF to
    // upset the folder listings.
    QString pdfText(const QString& path) {
        return QString::fromUtf8(test::run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).out);
    }

    // Gives the path and creates nothing, so tests can also use it to check that the folder is
    // absent.
    QString day() const { return exports.filePath(QStringLiteral("05012024")); }

    MarginStatementRequest request;
    StatementFolders folders;
    QTemporaryDir exports, site;
};

TEST_F(MarginStatementFilesTest, EachClientOfTheDayGetsHisPdfUnderTheNameTheMailScreenTakes) {
    client(QStringLiteral("C4"), QStringLiteral("MG12"));   // no MG13 row: a statement without rows
    client(QStringLiteral("C5"), QStringLiteral("MG17"));   // none
    client(QStringLiteral("A/B"), QStringLiteral("MG13"));  // no file name
    request.newForm = true;

    const ClientStatementFiles files = writeClientStatements(session, request, folders);
    EXPECT_EQ(files.dayFolder, day());
    // C4 is there although it has just an MG12 row; C5, with MG17 alone, is neither written nor
    // refused. A/B is refused because its slash would split the name into a folder and a file.
    const QStringList names{QStringLiteral("MGN_C1_05012024_NSE.Pdf"), QStringLiteral("MGN_C2_05012024_NSE.Pdf"),
                            QStringLiteral("MGN_C3_05012024_NSE.Pdf"), QStringLiteral("MGN_C4_05012024_NSE.Pdf")};
    QStringList expected;
    for (const QString& name : names)
        expected << QDir(day()).filePath(name);
    EXPECT_EQ(files.written, expected);
    EXPECT_EQ(files.refused,
              QStringList{QStringLiteral("A/B: the client code holds a character no file name may hold")});
    // The listing equals the expected names exactly, so a stray file for C5 or A/B would fail
    // here.
    EXPECT_EQ(test::entries(day()), names) << "nothing written elsewhere";
    // Statements carry clients' names and positions: their user's alone.
    for (const QString& path : expected)
        EXPECT_EQ(test::fileMode(path), 0600) << path.toStdString();
    EXPECT_EQ(test::fileMode(day()), 0700);

    const test::Outcome info = test::run(QStringLiteral("pdfinfo"), {expected[0]});
    EXPECT_EQ(info.code, 0);
    EXPECT_TRUE(info.out.contains("Pages:")) << info.out.toStdString();
    // Taken from the first client's file: his own name and a scrip he holds must be in it, another
    // client's name must not.
    const QString c1 = pdfText(expected[0]);
    EXPECT_TRUE(c1.contains(QStringLiteral("Asha Traders"))) << c1.toStdString();
    EXPECT_TRUE(c1.contains(QStringLiteral("INFOSYS"))) << c1.toStdString();
    EXPECT_FALSE(c1.contains(QStringLiteral("Bharat Exports")));
    // The heading is printed, but the "File Code" line that comes with margin rows is missing.
    const QString c4 = pdfText(expected[3]);
    EXPECT_TRUE(c4.contains(QStringLiteral("Daily Margin Statement")));
    EXPECT_FALSE(c4.contains(QStringLiteral("File Code")));
}

TEST_F(MarginStatementFilesTest, ClientWiseFoldersAndAMissingExportFolder) {
    folders.clientWiseFolder = true;
    const ClientStatementFiles files = writeClientStatements(session, request, folders);
    // value(1) is the second client, C2, and gives an empty string instead of a crash if fewer
    // files were written. With client folders the file moves one level down, under the code.
    EXPECT_EQ(files.written.value(1), QDir(day()).filePath(QStringLiteral("C2/MGN_C2_05012024_NSE.Pdf")));
    EXPECT_TRUE(QFile::exists(files.written.value(1)));

    // The day folder is created when needed, but the export folder itself has to exist. A wrong
    // setting thus throws instead of growing a new tree somewhere.
    folders.exportFolder = exports.filePath(QStringLiteral("gone"));
    EXPECT_THROW(writeClientStatements(session, request, folders), std::runtime_error);
    EXPECT_FALSE(QFile::exists(folders.exportFolder));
}

// The list goes to the file the user chose, never over the print folder's
// page file.
TEST_F(MarginStatementFilesTest, TheListGoesToItsFileAtSixtyLinesAPage) {
    // D10 to D79 are 70 clients, which together with the three seeded ones overflow one page of
    // sixty lines but stay within two.
    for (int i = 10; i < 80; ++i)
        client(QStringLiteral("D%1").arg(i), QStringLiteral("MG13"));
    request.kind = StatementKind::Report1;
    const QString file = exports.filePath(QStringLiteral("Daily Margin Debit Credit List 05-01-2024.txt"));
    exportStatementText(session, request, folders, {}, file);
    EXPECT_FALSE(QFile::exists(site.filePath(QStringLiteral("clerk/report.txt"))));
    // The day folder is made even though the list itself goes to the chosen file.
    EXPECT_TRUE(QFileInfo(day()).isDir());

    // Pages are parted by a form feed. Two pieces mean exactly one of them, between the pages,
    // with none after the last.
    const QStringList pages = QString::fromLatin1(test::read(file)).split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].count(QStringLiteral("\r\n")), 60);
    EXPECT_LE(pages[1].count(QStringLiteral("\r\n")), 60);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Daily Margin Debit/Credit List")));
    // D79 is the last client added, so finding it on page two shows that the list was not cut off
    // at the page break.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("D79")));
}

TEST_F(MarginStatementFilesTest, DosPrintOfTheDailyMarginPrintsTheDaysStatementAsText) {
    const test::PrintPipe print(site.path());
    // Replaces the site set by the constructor, whose print command is empty, with one that sends
    // the output into the pipe.
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    printStatement(session, request, {});
    const QString printed = print.printed();
    EXPECT_TRUE(printed.contains(QStringLiteral("Asha Traders"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Bharat Exports")));
    // Three clients on three pages need at least two breaks; a further form feed at the end is
    // allowed.
    EXPECT_GE(printed.count(QLatin1Char('\f')), 2) << "a page per client";
    // 12 characters an inch: the statement is at most 89 columns wide.
    for (QString line : printed.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.remove(QLatin1Char('\f')).size(), 89) << line.toStdString();
    // The day folder belongs to the exports. Printing must not create it.
    EXPECT_FALSE(QFile::exists(day())) << "no PDF without a client";
}

TEST_F(MarginStatementFilesTest, TheMailScreenIsHandedTheDayFolderAndTheCodesOfItsStatements) {
    // The codes test the sort order: digits, then capitals, then small letters, so 0AB is first
    // and abc last. An order that ignored case would put abc near the front and end on ZA1.
    for (const char* code : {"0AB", "Z9", "ZA1", "abc"})
        client(QString::fromLatin1(code), QStringLiteral("MG13"));
    // Another day's and another exchange's statements are not counted.
    test::write(QDir(day()).filePath(QStringLiteral("MGN_zzz_04012024_NSE.Pdf")), "x");
    // zzz sorts after abc, so if the date or the exchange in the file name were ignored, it would
    // turn up as the last code.
    test::write(QDir(day()).filePath(QStringLiteral("MGN_zzz_05012024_BSE.Pdf")), "x");

    const StatementMailing mailing = prepareStatementMail(session, request, folders);
    ASSERT_FALSE(mailing.refusal);
    // The three seeded clients and the four added above; the two files planted by hand are not
    // counted as written.
    EXPECT_EQ(mailing.files.written.size(), 7);
    EXPECT_EQ(mailing.mail.inputs(), (QVariantMap{{QStringLiteral("date"), kDay},
                                                  {QStringLiteral("folder"), day()},
                                                  {QStringLiteral("firstCode"), QStringLiteral("0AB")},
                                                  {QStringLiteral("lastCode"), QStringLiteral("abc")},
                                                  {QStringLiteral("exchange"), QStringLiteral("NSE")},
                                                  {QStringLiteral("documentType"), QStringLiteral("MARGIN_FILE")}}));

    // Another layout writes nothing and hands over what the folder holds.
    request.kind = StatementKind::Report2;
    // With the file of abc gone, the last code drops back to ZA1. The codes come from the files
    // present and not from the margin table, where abc still has its row.
    QFile::remove(QDir(day()).filePath(QStringLiteral("MGN_abc_05012024_NSE.Pdf")));
    const StatementMailing list = prepareStatementMail(session, request, folders);
    EXPECT_TRUE(list.files.written.isEmpty());
    EXPECT_EQ(list.mail.lastCode, QStringLiteral("ZA1"));

    // The refusal is returned for the caller to show, instead of being thrown or put in a dialog
    // here.
    folders.clientWiseFolder = true;
    const StatementMailing refused = prepareStatementMail(session, request, folders);
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->title, QStringLiteral("Validate"));
    EXPECT_EQ(refused.refusal->text,
              QStringLiteral("ClientWise Folder is ticked: the mail screen reads the day folder only"));
}

}  // namespace
}  // namespace velto::margin
