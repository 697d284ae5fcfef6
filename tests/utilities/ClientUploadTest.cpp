/*
 * Runs the two client exports against a seeded database and reads the written files back from
 * disk. The fixture gives every test its own temporary folder, which serves as application folder,
 * key location and output target alike. Tests seed ledger lines or clients first, then call the
 * export functions directly or through their windows, and check outcome, message text, file
 * content and the sent marks in the client list. An upload needs the front office password stored
 * beforehand, so the order of steps inside a test matters.
 */
#include "TestFiles.h"
#include "UtilityFixture.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/reports/ReportSite.h"
#include "utilities/ClientUpload.h"
#include "utilities/MasterExports.h"
#include "utilities/frontoffice/FrontOfficeFiles.h"
#include "utilities/screens/FrontOfficeExports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::utilities;

namespace {

const QDate kAsOn{2024, 3, 31};

class ClientUploadTest : public test::UtilityFixture {
protected:
    // The application folder and the key file both lie under `place`, so a password stored with
    // setInitialPassword(place.path(), ...) is the one an upload with this session finds. The
    // variable belongs to the whole process, hence the destructor clears it before the next test
    // runs.
    ClientUploadTest() {
        session.applicationFolder = place.path();
        qputenv("VELTO_SITE_KEY", place.filePath(QStringLiteral("keys/site.key")).toLocal8Bit());
    }
    ~ClientUploadTest() override { qunsetenv("VELTO_SITE_KEY"); }

    // Adds one ledger row. The exports show credit minus debit, so a debit of 250.25 alone comes
    // out as -250.25. The bill number is the same on every row and plays no part in telling rows
    // apart.
    void line(const char* account, const char* exchange, const QDate& day, double debit, double credit) {
        insert(tables::PARTYTRN, {{"PARTY_CD", account},
                                  {"EXCHANGE", exchange},
                                  {"WDATE", day},
                                  {"BILLNO", "B"},
                                  {"DEBIT", debit},
                                  {"CREDIT", credit}});
    }
    // The file as iconv reads it, its byte-order mark taken for the order.
    static QString throughIconv(const QString& path) {
        // No byte order is named in "UTF-16", so iconv takes it from the mark and drops the mark
        // from its output; that is why the expected texts start directly with "As On Date". The
        // iconv program has to be on the path of the machine running the tests.
        QProcess iconv;
        iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-16"), QStringLiteral("-t"),
                                              QStringLiteral("UTF-8"), path});
        EXPECT_TRUE(iconv.waitForFinished());
        EXPECT_EQ(iconv.exitCode(), 0) << iconv.readAllStandardError().toStdString();
        return QString::fromUtf8(iconv.readAllStandardOutput());
    }
    // Creates a client across three tables: the master row, the client list row that carries the
    // sent mark, and one settings row per exchange. The upload writes a line per exchange row, so
    // the default of two exchanges gives a client two lines.
    void client(const char* code, const QDate& opened, const char* group = "Sundry Debtors/Creditors",
                QStringList exchanges = {"MCX", "NCDEX"}) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", QStringLiteral("%1 name").arg(code)},
                                    {"GROUPCODE", group},
                                    {"INTRODATE", opened}});
        // ODIN_EXP stays null here, which rows() prints as "~"; a client still showing "~" after
        // an upload was not marked.
        insert(tables::CLIENT_LIST, {{"CODE", code}});
        for (const QString& exchange : exchanges)
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", exchange}});
    }

    QTemporaryDir place;
};

TEST_F(ClientUploadTest, BalancesPerAccountAndExchangeReadBackThroughIconv) {
    // C1 on MCX comes to 100.5 - 100 = 0.5, and the file writes it as ".5" without the leading
    // zero.
    line("C1", "MCX", QDate(2024, 1, 2), 100, 0);
    line("C1", "MCX", QDate(2024, 2, 2), 0, 100.5);
    line("C1", "NCDEX", QDate(2024, 2, 2), 7, 7);      // nets to nothing: still listed
    line("C2", "MCX", QDate(2024, 3, 31), 250.25, 0);  // on the date itself
    line("C2", "MCX", QDate(2024, 4, 1), 0, 1000);     // after it: not counted
    // The path carries no extension: the export appends ".txt" itself, and both the message and
    // the file show it.
    const QString path = place.filePath(QStringLiteral("Fin_Exp31032024"));
    const struct {
        const char* exchange;
        QString text;
    } cases[] = {
        {"All", QStringLiteral("As On Date  31-03-2024\r\nC1,.5,MCX\r\nC1,0,NCDEX\r\nC2,-250.25,MCX\r\n")},
        {"MCX", QStringLiteral("As On Date  31-03-2024\r\nC1,.5,MCX\r\nC2,-250.25,MCX\r\n")},
    };
    // Both cases write to the same path, so the second pass also shows that an existing file is
    // replaced and not appended to: the MCX text must stand alone, without the NCDEX line of the
    // first pass.
    for (const auto& c : cases) {
        const RunResult r = exportFinancialBalances(session, kAsOn, QString::fromLatin1(c.exchange), path);
        ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
        EXPECT_EQ(r.message.text, QStringLiteral("Financial Successfully Exorted At ") + path + QStringLiteral(".txt"));
        EXPECT_EQ(throughIconv(path + QStringLiteral(".txt")), c.text) << c.exchange;
    }
    // A name of blanks and a name without a folder are refused with different texts, "Name" for
    // the first and "Path" for the second.
    EXPECT_EQ(exportFinancialBalances(session, kAsOn, "All", QStringLiteral("   ")).message.text,
              QStringLiteral("Not A Valid File Name"));
    EXPECT_EQ(exportFinancialBalances(session, kAsOn, "All", QStringLiteral("Fin_Exp")).message.text,
              QStringLiteral("Not A Valid File Path"));
}

TEST_F(ClientUploadTest, TheUploadWritesEachClientPerExchangeThenMarksHim) {
    const QDate from{2024, 1, 1}, to{2024, 1, 31};
    // C1 and C2 sit on the two ends of the period, 31 and 1 January, and both are sent; C3, opened
    // on 1 February, falls outside by one day.
    client("C1", to);  // the last day counts
    client("C2", from, "Sundry Debtors/Creditors", {"NCDEX"});
    client("C3", to.addDays(1));          // the day after does not
    client("B1", from, "Bank Accounts");  // not a client
    // Only C2 gets a group, a branch and an administrator. His line shows G1, BR1 and ADM, while
    // C1's lines fall back to HO for group and branch and leave the administrator empty.
    db().execute(QStringLiteral("UPDATE %1 SET GROUPCD = 'G1', BRANCH = 'BR1', GROUPADMIN = 'ADM' WHERE CODE = 'C2'")
                     .arg(table(tables::CLIENT_LIST)));
    const QString path = place.filePath(QStringLiteral("upload.txt"));
    // Each exchange is paired with the number the front office knows it by. In the expected lines
    // that number stands in two places: 16 on C1's MCX line, 64 on the NCDEX lines.
    ClientUploadRequest request{
        {{QStringLiteral("MCX"), kMcxFrontOfficeNumber}, {QStringLiteral("NCDEX"), kNcdexFrontOfficeNumber}},
        from,
        to,
        path};

    // This must run before the password is stored below: without one the upload is refused, names
    // the option that sets it, and creates no file.
    const RunResult missing = uploadClients(session, request);
    EXPECT_EQ(missing.outcome, Outcome::Refused);
    EXPECT_TRUE(missing.message.text.contains(QLatin1String("--set-frontoffice-password")));
    EXPECT_FALSE(QFile::exists(path));

    frontoffice::setInitialPassword(place.path(), QStringLiteral("482913"));
    // Older versions marked each client as his line went out: a file that
    // could not be written left clients marked as sent.
    ClientUploadRequest nowhere = request;
    // The folder "missing" is never created, so opening the file fails although request and
    // password are both good. The marks are counted straight afterwards, before the successful run
    // sets them.
    nowhere.path = place.filePath(QStringLiteral("missing/upload.txt"));
    EXPECT_EQ(uploadClients(session, nowhere).outcome, Outcome::Failed);
    EXPECT_EQ(count(tables::CLIENT_LIST, QStringLiteral("ODIN_EXP = 'Y'")), 0);

    const RunResult r = uploadClients(session, request);
    ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
    // Counts lines, not clients: C1 for MCX and NCDEX plus C2 for NCDEX make three.
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(r.message.text, QStringLiteral("File Exportted At %1 Successfully").arg(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The last line ends in a line break too, which would leave an empty piece at the end;
    // SkipEmptyParts drops it.
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(
        lines,
        (QStringList{"1|C1|HO|C1 name|482913|2||||110001||||A|0|1|0|0||||||16|1|1|||||C1||0|0|0|0|0|0|||HO||||||16||"
                     "1|1|1|0|||||Margin|",
                     "1|C1|HO|C1 name|482913|2||||110001||||A|0|1|0|0||||||64|1|1|||||C1||0|0|0|0|0|0|||HO||||||64||"
                     "1|1|1|0|||||Margin|",
                     "1|C2|G1|C2 name|482913|2||||110001||||A|0|1|0|0||||||64|1|1|||||C2||0|0|0|0|0|0|||BR1|||ADM|||"
                     "64||1|1|1|0|||||Margin|"}));
    // A record has 57 fields, each closed by a bar, the last one included.
    for (const QString& l : lines)
        EXPECT_EQ(l.count(u'|'), 57);
    // The lines hold the password 482913 in clear text, so neither the group nor others may have
    // read permission. Only those two bits are tested.
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_EQ(rows(QStringLiteral("SELECT CODE, ODIN_EXP FROM %1 ORDER BY CODE").arg(table(tables::CLIENT_LIST))),
              (QStringList{"B1|~", "C1|Y", "C2|Y", "C3|~"}));
}

// The commodity upload shares the client list's record: a "|" or a line end
// in a name is a blank; a letter the code page lacks writes nothing and
// marks no client as sent.
TEST_F(ClientUploadTest, ANameKeepsItsRecordAndAForeignLetterSendsNothing) {
    // One day serves as both start and end of the period, so the range still takes in clients
    // opened on that very day.
    const QDate day{2024, 1, 15};
    client("C1", day, "Sundry Debtors/Creditors", {"MCX"});
    client("C2", day, "Sundry Debtors/Creditors", {"MCX"});
    frontoffice::setInitialPassword(place.path(), QStringLiteral("482913"));
    // The values are bound in the order of the question marks: the new name first, then the client
    // code.
    const auto name = [&](const char* code, const QString& text) {
        db().execute(QStringLiteral("UPDATE %1 SET PAR_NAME = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                     {text, code});
    };
    name("C1", QStringLiteral("Shah|Sons\r\nLtd"));
    name("C2", QStringLiteral("\U0001F600 Traders"));
    const QString path = place.filePath(QStringLiteral("upload.txt"));
    const ClientUploadRequest request{{{QStringLiteral("MCX"), kMcxFrontOfficeNumber}}, day, day, path};
    // C1's name could be written as it stands, but C2's letter stops the whole file, so C1 stays
    // unmarked as well. The message quotes just the letter at fault, not the whole name.
    const RunResult refused = uploadClients(session, request);
    EXPECT_EQ(refused.message.text,
              QStringLiteral("Letters the file's code page (Windows-1252) has no place for; nothing was written: "
                             "C2 PAR_NAME \"\U0001F600\"."));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(count(tables::CLIENT_LIST, QStringLiteral("ODIN_EXP = 'Y'")), 0);

    name("C2", QStringLiteral("Traders"));
    ASSERT_EQ(uploadClients(session, request).outcome, Outcome::Done);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Sorting puts C1's line first whatever order the upload wrote them in, so lines[0] can be
    // relied on below.
    std::sort(lines.begin(), lines.end());
    ASSERT_EQ(lines.size(), 2);
    // The bar inside the name must not add a field, so the count stays at 57.
    EXPECT_EQ(lines[0].count(u'|'), 57);
    // Fields count from 0 here, so 3 and 4 are the name and the password. The bar becomes one
    // blank, and the carriage return and line feed one each, which gives the two blanks before
    // "Ltd".
    EXPECT_EQ(lines[0].section(u'|', 3, 4), QStringLiteral("Shah Sons  Ltd|482913"));
}

// The windows propose their files in the user's export folder, not on
// drive C, and the balances' path follows the date.
TEST_F(ClientUploadTest, TheWindowsProposeTheirFilesInTheExportFolder) {
    // The site settings are shared beyond this test, so the last line sets them back to empty; a
    // new early return in between would leak this folder into later tests.
    report::setSite(
        {place.path(), place.filePath(QStringLiteral("print")), QString(), place.filePath(QStringLiteral("exports"))});
    session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NCDEX")};
    session.currentExchange = QStringLiteral("MCX");
    ScreenRegistry registry;
    FinExport balances(session, registry);
    EXPECT_EQ(balances.Combo1->itemText(balances.Combo1->count() - 1), QStringLiteral("All"));
    // Setting the date is enough to rebuild the proposed path: 31 March 2024 becomes
    // Fin_Exp31032024.
    balances.DTPicker1->setDate(kAsOn);
    EXPECT_EQ(balances.Text3->text(), place.filePath(QStringLiteral("exports/Fin_Exp31032024")));
    line("C1", "MCX", QDate(2024, 1, 2), 0, 10);
    balances.Command2_Click();
    // The first 34 characters are the fixed part of the message; the path after them changes with
    // the temporary folder. value(0) yields an empty string if no dialog appeared, so the check
    // fails instead of crashing.
    EXPECT_EQ(dialogs.texts().value(0).left(34), QStringLiteral("Financial Successfully Exorted At "));

    frmodinexpCOM upload(session);
    EXPECT_TRUE(upload.Check1->isChecked());
    EXPECT_TRUE(upload.Check2->isChecked());
    EXPECT_EQ(upload.Text1->text(), place.filePath(QStringLiteral("exports/Upload_client.txt")));
    // An earlier upload there is replaced only when the user says so.
    test::write(upload.Text1->text(), "kept");
    // The answer has to be queued before exportfile() asks its question. After a No the file must
    // still hold "kept".
    dialogs.answers.push_back(ui::Answer::No);
    upload.exportfile();
    EXPECT_EQ(dialogs.last().text, QDir::toNativeSeparators(upload.Text1->text()) +
                                       QStringLiteral(" already exists.\nDo you want to replace it?"));
    EXPECT_EQ(test::read(upload.Text1->text()), "kept");
    report::setSite({});
}

}  // namespace
