/*
 * Checks how a day's folder of client documents becomes rows, copies and log records, starting
 * with how a client code is read out of a file name. The name table feeds names built by the
 * production naming functions, next to hand-written ones, to codeOfFile with one fixed day and
 * exchange. The collector tests then write files under a temporary root, run collectDocuments on a
 * request that is valid unless a test spoils it, and compare the result, the disk and the
 * DIGITAL_UPLOAD table. The last test checks which saved report text each document type mails, and
 * when the greeting takes its place.
 */
#include "TestDatabase.h"
#include "accounts/FinLedgerFiles.h"
#include "contracts/ConfirmationExport.h"
#include "contracts/ContractNoteRun.h"
#include "mail/DocumentCollector.h"
#include "margin/MarginStatementFiles.h"
#include "masters/ReportTexts.h"

#include <QDir>
#include <QFile>

using namespace velto;

namespace {

// Day 5 and month 3 differ, so a name with the two swapped would read 03052024 and fail to match.
const QDate kDay(2024, 3, 5);

// Asks the notes run for the path and keeps its last part, so the collector is held to the name
// the writer really gives, not to a literal that could drift from it.
QString noteName(const QString& code) {
    contracts::NoteRunRequest request;
    request.folder = QStringLiteral("/notes");
    request.exchange = QStringLiteral("NSE");
    QString reason;
    return QFileInfo(contracts::ContractNoteRun::notePath(request, code, code, kDay, &reason)).fileName();
}

// The two flags give the three names the table needs: a plain PDF, which is read, and a PDF with
// the other naming and a text ledger, which are both passed over.
QString ledgerName(const QString& code, bool pdf, bool zembrila) {
    accounts::FinLedgerFileOptions o;
    o.exportPath = QStringLiteral("/export");
    o.pdf = pdf;
    o.zembrilaNames = zembrila;
    return QFileInfo(accounts::financialLedgerFile(o, kDay, code)).fileName();
}

// Type x name: the code the kind reads, or empty when the file is passed over.
TEST(DocumentNames, EachKindReadsItsCodeOrPassesTheNameOver) {
    const struct {
        const char* type;
        QString name;
        // An empty string means no code could be read. QString compares null and empty as equal,
        // so codeOfFile may return either. ABCDEFGHIJK has 11 characters and gives no code
        // although the rest of its name fits.
        const char* code;
    } cases[] = {
        {"CONTRACT_NOTE", noteName(QStringLiteral("A001")), "A001"},
        {"CONTRACT_NOTE", noteName(QStringLiteral("a001")), "a001"},                  // the code as stored
        {"CONTRACT_NOTE", QStringLiteral("readme.txt"), ""},                          // too few fields
        {"CONTRACT_NOTE", QStringLiteral("CUCN_ABCDEFGHIJK_05032024_NSE.html"), ""},  // longer than CODE
        // A code may hold "_": the whole name says whose file it is.
        {"CONTRACT_NOTE", noteName(QStringLiteral("AB01_X")), "AB01_X"},
        {"CONTRACT_NOTE", QStringLiteral("CUCN_A001_05032024_BSE.html"), ""},  // another exchange
        {"CONTRACT_NOTE", QStringLiteral("CUCN_A001_06032024_NSE.html"), ""},  // another day
        {"CONTRACT_NOTE", QStringLiteral("CUCN_A001_05032024_NSE.html.bak"), ""},
        {"CUST_CONTRACT_NOTE", QStringLiteral("CUCN_CUST_B002_05032024_NSE.html"), "B002"},
        {"CUST_CONTRACT_NOTE", QStringLiteral("CUCN_CUST_B002_05032024_NSE_1.html"), "B002"},
        {"MARGIN_FILE", margin::statementPdfName(QStringLiteral("A001"), kDay, QStringLiteral("NSE")), "A001"},
        {"MARGIN_FILE", margin::statementPdfName(QStringLiteral("AB01_X"), kDay, QStringLiteral("NSE")), "AB01_X"},
        {"MARGIN_FILE", margin::statementPdfName(QStringLiteral("A001"), kDay, QStringLiteral("BSE")), ""},
        {"MARGIN_FILE", QStringLiteral("mgn_a001_05032024_nse.PDF"), "a001"},  // the fixed text in any case
        {"MARGIN_FILE", margin::statementPdfName(QStringLiteral("A001"), kDay.addDays(1), QStringLiteral("NSE")), ""},
        {"FIN_LEDGER", ledgerName(QStringLiteral("A001"), true, false), "A001"},
        {"FIN_LEDGER", QStringLiteral("FIN_A001_05032024.pdf"), "A001"},
        {"FIN_LEDGER", ledgerName(QStringLiteral("A001"), true, true), ""},    // "Zembrila" names
        {"FIN_LEDGER", ledgerName(QStringLiteral("A001"), false, false), ""},  // text ledgers
        {"FIN_LEDGER", QStringLiteral("FIN_A001_05032024_NSE_1.pdf"), ""},
        {"Trade_Confirmation",
         contracts::confirmationFileName(QStringLiteral("A001"), QStringLiteral("NSE"), kDay, QStringLiteral("pdf")),
         "A001"},
        {"Trade_Confirmation", QStringLiteral("A001_BSE_CONF_RIR_05032024.pdf"), ""},  // another exchange
        {"Trade_Confirmation", QStringLiteral("A001.pdf"), ""},
        {"Quarterly_Settle", QStringLiteral("A001_setl_unsetl_RIR(05-03-2024).pdf"), "A001"},
        {"Quarterly_Settle", QStringLiteral("A001_settled.pdf"), ""},
        {"NetPosition", QStringLiteral("NetPosition_05032024_A001.pdf"), "A001"},
        {"NetPosition", QStringLiteral("NetPosition_05032024_AB01_X.pdf"), "AB01_X"},
        {"FIN_LEDGER", ledgerName(QStringLiteral("AB01_X"), true, false), "AB01_X"},
        {"Trade_Confirmation",
         contracts::confirmationFileName(QStringLiteral("AB01_X"), QStringLiteral("NSE"), kDay, QStringLiteral("pdf")),
         "AB01_X"},
        {"NetPosition", QStringLiteral("NetPosition_06032024_A001.pdf"), ""},
        {"NetPosition", QStringLiteral("NetPosition_05032024"), ""},
        {"BILL_FILE", QStringLiteral("BILL_A001_05032024_NSE_1.txt"), ""},  // no collector
    };
    for (const auto& c : cases) {
        const mail::DocumentType* type = mail::documentType(QString::fromLatin1(c.type));
        // The pointer is dereferenced below, so a null has to end the test here. It also means
        // BILL_FILE must be a known type: its row shows a type that exists but reads no code, not
        // an unknown one.
        ASSERT_TRUE(type) << c.type;
        // Day and exchange stay the same for every row, so a BSE or 06032024 row fails through its
        // name alone.
        EXPECT_EQ(mail::codeOfFile(*type, c.name, kDay, QStringLiteral("NSE")), QString::fromLatin1(c.code))
            << c.type << " " << c.name.toStdString();
    }
}

// Google Test builds a new fixture object for each test, so every test starts with its own empty
// root and no copies left by another.
class DocumentCollectorTest : public test::DatabaseTest {
protected:
    // A001 and B002 are the clients on record; any other code a test uses counts as unknown. The
    // data folder is made here but the upload folder is not, so a test can tell whether a run
    // created it.
    DocumentCollectorTest() {
        insert(tables::CUPARTYMST, {{"PAR_CODE", "A001"}, {"PAR_NAME", "Asha Traders"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "B002"}, {"PAR_NAME", "Bala Exports"}});
        QDir().mkpath(dayFolder());
    }

    // The last part has to be the day as ddMMyyyy, because a run whose data folder is not of the
    // request's date is refused.
    QString dayFolder() const { return root.filePath(QStringLiteral("notes/05032024")); }
    QString upload() const { return root.filePath(QStringLiteral("upload")); }
    // The QFile closes as it goes out of scope, so the bytes are on disk before the collector
    // looks at them.
    void file(const QString& name, const QByteArray& bytes = "note") const {
        QFile f(QDir(dayFolder()).filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // Passes all the checks as it stands; a test changes the one field it is about.
    mail::CollectRequest request(const QString& type = QStringLiteral("CONTRACT_NOTE")) const {
        mail::CollectRequest r;
        r.type = type;
        r.date = kDay;
        r.dataFolder = dayFolder();
        // The range is compared as text: A001 and C003 lie between "0" and "Z", while Z100 sorts
        // after "Z" because it is longer with the same start.
        r.firstCode = QStringLiteral("0");
        r.lastCode = QStringLiteral("Z");
        r.exchange = QStringLiteral("NSE");
        r.uploadFolder = upload();
        // NetPosition copies go below this folder, contract notes below the upload folder.
        r.applicationFolder = root.filePath(QStringLiteral("app"));
        r.signingEntry = QStringLiteral("AB12|Broker");
        r.userId = QStringLiteral("Admin");
        return r;
    }

    // Initialised before the constructor body runs, which already needs it for dayFolder(). The
    // tree is deleted with the fixture.
    QTemporaryDir root;
};

// Four files take four ways: A001 is accepted, C003 gets a row but is rejected, Z100 is out of
// range and gets no row, and readme is passed over because no code can be read from it.
TEST_F(DocumentCollectorTest, NotesAreListedCopiedAndLoggedOnceARun) {
    file(noteName(QStringLiteral("A001")));
    file(noteName(QStringLiteral("C003")));  // no such client
    file(noteName(QStringLiteral("Z100")));  // beyond "Z"
    file(QStringLiteral("readme"));
    // The second run meets the copies and log records of the first, which shows what is replaced
    // and what piles up.
    for (int run = 1; run <= 2; ++run) {
        const mail::CollectResult result = mail::collectDocuments(session, request());
        ASSERT_FALSE(result.refusal);
        ASSERT_EQ(result.rows.size(), 2u);
        EXPECT_EQ(result.rows[0].code, QStringLiteral("A001"));
        EXPECT_EQ(result.rows[0].name, QStringLiteral("Asha Traders"));
        // An unknown client's note is still copied and logged; it differs in the known flag, the
        // rejected count and the status text.
        EXPECT_FALSE(result.rows[1].known);
        EXPECT_EQ(result.rows[1].copy, QDir(upload()).filePath(QStringLiteral("CONTRACT_NOTE/05032024/") +
                                                               noteName(QStringLiteral("C003"))));
        EXPECT_TRUE(QFile::exists(result.rows[1].copy));
        EXPECT_EQ(result.accepted, 1);
        EXPECT_EQ(result.rejected, 1);
        // Counts all the files in the folder, including Z100, which shows up in neither rows nor
        // passedOver.
        EXPECT_EQ(result.filesListed(), 4);
        ASSERT_EQ(result.passedOver.size(), 1);
        EXPECT_EQ(mail::passedOverMessage(result)->text, QStringLiteral("Invalid File Name: readme"));
        EXPECT_EQ(mail::collectMessage(result).text,
                  QStringLiteral("No. Of Rejected Files: 1\nNo Of Accepted Files: 1"));
        // Each run logs its two rows again: 2 after the first, 4 after the second.
        EXPECT_EQ(count(tables::DIGITAL_UPLOAD), 2 * run);
    }
    // Still two after both runs, so the second wrote to the same names, and neither Z100 nor
    // readme was copied.
    EXPECT_EQ(QDir(upload() + QStringLiteral("/CONTRACT_NOTE/05032024")).entryList(QDir::Files).size(), 2);
    // STATUS holds the client's name when the code is on record and CLIENT NOT EXIST otherwise.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODE, STATUS, SEGMENT, USERID, EXCHANGE FROM %1 ORDER BY CODE")
                       .arg(table(tables::DIGITAL_UPLOAD))),
              (QStringList{"A001|Asha Traders|CASH|Admin|NSE", "A001|Asha Traders|CASH|Admin|NSE",
                           "C003|CLIENT NOT EXIST|CASH|Admin|NSE", "C003|CLIENT NOT EXIST|CASH|Admin|NSE"}));
}

// Nothing to collect is a normal result with zero counts, not a refusal, and the day folder for
// the copies is made all the same.
TEST_F(DocumentCollectorTest, AnEmptyFolderListsNothing) {
    const mail::CollectResult result = mail::collectDocuments(session, request(QStringLiteral("NetPosition")));
    EXPECT_FALSE(result.refusal);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(mail::collectMessage(result).text, QStringLiteral("No. Of Rejected Files: 0\nNo Of Accepted Files: 0"));
    EXPECT_TRUE(QDir(root.filePath(QStringLiteral("app/NetPosition/05032024"))).exists());
    EXPECT_EQ(count(tables::DIGITAL_UPLOAD), 0);
}

TEST_F(DocumentCollectorTest, TheDayFolderOfCopiesMayBeTheDataFolderItself) {
    mail::CollectRequest r = request(QStringLiteral("Trade_Confirmation"));
    // The folder is worked out from the request's type and date, then put back in as the place to
    // read from, so source and copy are one path.
    r.dataFolder = mail::copiesFolder(r, *mail::documentType(r.type));
    QDir().mkpath(r.dataFolder);
    const QString name =
        contracts::confirmationFileName(QStringLiteral("B002"), QStringLiteral("NSE"), kDay, QStringLiteral("pdf"));
    QFile f(QDir(r.dataFolder).filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write("confirmation");
    // f lives until the end of the test, so without this close the text could still sit in its
    // buffer when the collector runs.
    f.close();
    const mail::CollectResult result = mail::collectDocuments(session, r);
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0].source, result.rows[0].copy);
    QFile back(result.rows[0].copy);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    // Copying a file onto itself must not empty or remove it, so the bytes are read back and not
    // just the path compared.
    EXPECT_EQ(back.readAll(), QByteArray("confirmation"));
    EXPECT_EQ(value(QStringLiteral("SELECT SEGMENT FROM %1").arg(table(tables::DIGITAL_UPLOAD))).toString(),
              QStringLiteral("COM-NSE"));
}

// Each case spoils one field of a good request, so the message can only come from that check. An
// end code of blanks counts as missing, and cutting notes/05032024 back to notes leaves a folder
// that is not of the date.
TEST_F(DocumentCollectorTest, ChecksRefuseBeforeAnythingIsDone) {
    using Edit = void (*)(mail::CollectRequest&);
    const struct {
        Edit edit;
        const char* message;
        const char* focus;
    } cases[] = {
        {[](mail::CollectRequest& r) { r.signingEntry.clear(); }, "Please Specify The Digital ID", "Combo2"},
        {[](mail::CollectRequest& r) { r.date = {}; }, "Please Specify The Date", "Text3"},
        {[](mail::CollectRequest& r) { r.lastCode = QStringLiteral("  "); }, "Please Specify Valid Client Codes",
         "Text5"},
        {[](mail::CollectRequest& r) { r.dataFolder = QFileInfo(r.dataFolder).path(); },
         "File Folder Is Not Of The Date Specified", "Text3"},
    };
    // Gives the run something to collect; with an empty folder, the zero log count below would
    // prove nothing.
    file(noteName(QStringLiteral("A001")));
    for (const auto& c : cases) {
        mail::CollectRequest r = request();
        c.edit(r);
        const mail::CollectResult result = mail::collectDocuments(session, r);
        ASSERT_TRUE(result.refusal) << c.message;
        EXPECT_EQ(result.refusal->text, QString::fromLatin1(c.message));
        EXPECT_EQ(result.focus, QString::fromLatin1(c.focus));
    }
    EXPECT_EQ(count(tables::DIGITAL_UPLOAD), 0);
    // A refused run must not even create the folder for its copies.
    EXPECT_FALSE(QDir(upload()).exists());
}

}  // namespace

namespace {

class MailTextTest : public test::DatabaseTest {};

// Texts come back trimmed, and one that is blank after trimming counts as none. Both contract note
// types share "Email Body".
TEST_F(MailTextTest, EachKindTakesItsTextOrTheGreeting) {
    masters::saveReportText(session, QStringLiteral("Email Body"), QStringLiteral("  Please find your note.  "));
    masters::saveReportText(session, QStringLiteral("Email-Fin"), QStringLiteral("   "));
    const struct {
        const char* type;
        const char* text;
    } cases[] = {
        {"CONTRACT_NOTE", "Please find your note."}, {"CUST_CONTRACT_NOTE", "Please find your note."},
        {"FIN_LEDGER", "Your A/c Statements"},        // a text of blanks
        {"MARGIN_FILE", "Your A/c Statements"},       // no row
        {"Quarterly_Settle", "Your A/c Statements"},  // no text of its own, whatever REPORTMSG holds
    };
    for (const auto& c : cases)
        EXPECT_EQ(mail::mailText(session, *mail::documentType(QString::fromLatin1(c.type))),
                  QString::fromLatin1(c.text))
            << c.type;
}

}  // namespace
