/*
 * Creates the demo company in temporary folders and checks what it leaves: the list entry, the
 * administrator, the first trading day's books, the files of the days and the signing identity.
 * One test then takes in the next day's contracts and rates and starts the built program's batch
 * on the same folder, so data passes from this process to the other through the files and the
 * database there. The rest cover the start of the financial year, making the company again after
 * its folder was moved, and the checks of the first-run dialog.
 */
#include "TestDatabase.h"
#include "TestPaths.h"
#include "accounts/cheques/ChequeLayoutFile.h"
#include "app/DemoCompany.h"
#include "app/FirstRunDialog.h"
#include "common/CertificatesFolder.h"
#include "common/PasswordHash.h"
#include "masters/contracts/ContractMasterImport.h"
#include "masters/prices/ReferenceRates.h"
#include "platform/db/Dialect.h"
#include "platform/mail/Signing.h"
#include "platform/secrets/Secrets.h"
#include "shell/DbListFile.h"
#include "shell/ListedCompany.h"
#include "shell/StartUp.h"
#include "upgrade/DeclaredSteps.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::app;
using namespace velto::shell;

TEST(DemoCompany, IsCreatedOnceListedAndHasItsAdministrator) {
    QTemporaryDir app, keys;
    // Set before the company is made, so that the protected pass phrase uses a key file in a
    // temporary folder apart from the company's. It must stay set until the signing check below is
    // done.
    qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit());
    EXPECT_FALSE(demoCompanyExists(app.path()));
    const QString made =
        createDemoCompany(app.path(), {QStringLiteral("ADMIN"), QStringLiteral("Admin"), QStringLiteral("TYPED99")});
    EXPECT_TRUE(demoCompanyExists(app.path()));
    // The message names where the first day's notes and margin statements went, and they are there.
    const QString work = demoFilesFolder(app.path()) + QStringLiteral("/work/");
    for (const QString& folder : {work + QStringLiteral("notes/27032012"), work + QStringLiteral("margin/27032012")}) {
        // The message is meant for the user and shows paths with the platform's separators, so the
        // expected path is converted before the search.
        EXPECT_TRUE(made.contains(QDir::toNativeSeparators(folder))) << made.toStdString();
        EXPECT_FALSE(QDir(folder).entryList(QDir::Files).isEmpty()) << folder.toStdString();
    }
    const auto rows = readDbList(app.filePath(QStringLiteral("dblist.dbl")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].database, QStringLiteral("sqlite:demo"));

    // Opens the database by the entry just read from the list, with the application folder as its
    // base. That proves the listed line is enough to reach the company, without a session.
    auto c = db::Connection::open(db::DataSource::parse(rows[0].database, app.path()), {}, {});
    const QString owner = schemaOwnerOf(rows[0]);
    ASSERT_TRUE(c->dialect().ownerExists(*c, owner));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::qualified(owner, "CUPARA"))).toInt(), 4);
    // Only the first ten characters, the date, are compared, so a time of day in the stored value
    // makes no difference. The trading days in March 2012 belong to the year that began on 1 April
    // 2011.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT MIN(FINYRFROM) FROM %1").arg(db::qualified(owner, "CUPARA")))
                  .toString()
                  .left(10),
              QStringLiteral("2011-04-01"))
        << "the financial year of its trading days";
    // The password was given as TYPED99 and is checked as typed99: letter case does not count. The
    // column is read through verifyPassword and not compared as text.
    EXPECT_TRUE(verifyPassword(
        QStringLiteral("typed99"),
        c->scalar(QStringLiteral("SELECT PASSWRD1 FROM %1").arg(db::qualified(owner, "USERFILE"))).toString()));

    // Its days' files lie ready (contracts, prices, rates, trades, positions,
    // the three margin files and the risk parameters), and the first day is in
    // the books, priced and billed, its margin posted.
    for (const char* day : {"NSE/27032012", "NSE/28032012", "NSE/29032012"})
        EXPECT_EQ(QDir(demoFilesFolder(app.path()) + u'/' + QLatin1String(day)).entryList(QDir::Files).size(), 9)
            << day;
    // NSE's import folder is where they lie, a folder a day.
    EXPECT_EQ(
        c->scalar(QStringLiteral("SELECT FOLDERS FROM %1 WHERE EXCHANGE = 'NSE'").arg(db::qualified(owner, "CUPARA")))
            .toString(),
        QDir::toNativeSeparators(demoFilesFolder(app.path()) + QStringLiteral("/NSE")));
    // The margin of the first day is found in the ledger by this bill number; one row or more is
    // enough.
    EXPECT_GT(
        c->scalar(
             QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILLNO = 'CDSMarg'").arg(db::qualified(owner, "PARTYTRN")))
            .toInt(),
        0);
    const QString trades = db::qualified(owner, "CUTRNMAST");
    // Counts different trade numbers, not rows, so further rows under the same number do not raise
    // the figure. Only the first day is in the books yet, which gives 2000.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(DISTINCT TRADENO) FROM %1 WHERE CLIENTCODE LIKE 'C%'").arg(trades))
                  .toInt(),
              2000);
    // No trade of these clients may be left without its brokerage field filled. Rows of the
    // statuses BF, CF and CL are left out of the check.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CLIENTCODE LIKE 'C%' AND BROKRECAL IS NULL "
                                       "AND TRADESTATUS NOT IN ('BF', 'CF', 'CL')")
                            .arg(trades))
                  .toInt(),
              0);
    EXPECT_GT(
        c->scalar(
             QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILLNO LIKE 'DLYMTM/%'").arg(db::qualified(owner, "CUBILL")))
            .toInt(),
        0)
        << "and its bills posted";

    // What a first bank voucher and its cheque need: the month's series, the
    // reasons of a payment, the line printer's layout of the bank account.
    EXPECT_EQ(
        c->scalar(
             QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SERIES = 'A0312'").arg(db::qualified(owner, "VOU_SERIES")))
            .toInt(),
        3);
    EXPECT_GT(c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::qualified(owner, "PAYOUTREASON"))).toInt(),
              0);
    // Reads the layout back from the written file, so the test covers the file and not just the
    // values it was made from.
    const auto cheques = accounts::ChequeLayoutFile::read(app.filePath(QStringLiteral("CHEQUE.SET")));
    ASSERT_TRUE(cheques);
    // A cheque is laid out from account, date, payee and amount. The amount comes out between
    // stars, 1500.00 as ***1500.00***.
    EXPECT_TRUE(cheques
                    ->layOut({QStringLiteral("HDFCCLG"), QStringLiteral("12-03-2012"), QStringLiteral("C0005"),
                              QStringLiteral("1500.00")})
                    .contains(QStringLiteral("***1500.00***")));

    // The mail screen finds a "Digital Id" of the demo's own, its key its
    // owner's alone, its pass phrase stored protected, and the firm's
    // certificate address is the certificate's.
    const auto signing = mail::listIdentities(certificatesFolder(app.path()));
    // Exactly one identity must be found; on any other count the listing's own problems are
    // printed. The assertion also guards front() below, which needs a non-empty list.
    ASSERT_EQ(signing.identities.size(), 1u) << signing.problems.join(u'\n').toStdString();
    const mail::SigningIdentity& identity = signing.identities.front();
    EXPECT_TRUE(made.contains(QDir::toNativeSeparators(identity.file))) << made.toStdString();
    // In Qt's flags the last two hexadecimal digits are the rights of the group and of others. A
    // file the group may read has 0x0040 set and fails; rights of the owner alone give 0.
    EXPECT_EQ(QFile::permissions(identity.file) & 0x0077, 0);
    // The pass phrase lies beside the identity's file, under the same name with .pass added.
    QFile pass(identity.file + QStringLiteral(".pass"));
    ASSERT_TRUE(pass.open(QIODevice::ReadOnly));
    EXPECT_TRUE(secrets::isProtected(QString::fromUtf8(pass.readAll())));
    EXPECT_EQ(
        c->scalar(QStringLiteral("SELECT MIN(CERTMAILID) FROM %1").arg(db::qualified(owner, "CUPARA"))).toString(),
        identity.email);
    QTemporaryDir documents;
    const QString note = documents.filePath(QStringLiteral("CUCN_C0001_27032012_NSE.html"));
    // Creates an empty file to sign: the unnamed QFile is closed again at the end of this
    // statement, before the signing reads it.
    QFile(note).open(QIODevice::WriteOnly);
    EXPECT_TRUE(mail::signDetached(identity, note)) << "and it signs";

    // A company that exists is not made over: the call must throw, whatever the exception's type,
    // and the list must not gain a second line.
    EXPECT_ANY_THROW(createDemoCompany(app.path(), {QStringLiteral("ADMIN"), {}, QStringLiteral("OTHER99")}));
    EXPECT_EQ(readDbList(app.filePath(QStringLiteral("dblist.dbl"))).size(), 1) << "listed once";
    // The key file's folder goes when this test ends, so later tests must not find the variable
    // still pointing at it.
    qunsetenv("VELTO_SITE_KEY");
}

// The README's unattended batch on the demo's next day, as cron would start it.
TEST(DemoCompany, ItsNextDayRunsThroughTheBatchCommand) {
    QTemporaryDir app;
    createDemoCompany(app.path(), {QStringLiteral("ADMIN"), QStringLiteral("Admin"), QStringLiteral("TYPED99")});
    {
        // The contract master and the bank's rates are no step of the batch:
        // taken in first, as on the screens.
        Session s;
        // Connects by the name in the list, as the batch command below does with --list-name. The
        // enclosing block ends this session before the program opens the same database.
        shell::connectListedCompany(s, app.path(), QStringLiteral("Velto Demo Company"));
        shell::runStartUp(s, upgrade::declaredSteps());
        s.vars.loginUserId = QStringLiteral("ADMIN");
        // The day after the one already in the books. The folder, the file names and the --date
        // given to the program all have to mean this same day.
        const QDate day(2012, 3, 28);
        const QDir files(demoFilesFolder(app.path()) + QStringLiteral("/NSE/28032012"));
        masters::ContractImportRequest contracts;
        contracts.exchange = QStringLiteral("NSE");
        contracts.businessDate = day;
        contracts.file = files.filePath(QStringLiteral("cd_contract.txt"));
        contracts.batchMode = true;
        // An assertion that stops the test, because the batch further down builds on these
        // contracts and on the rates taken in next.
        ASSERT_EQ(masters::ContractMasterImport(s).run(contracts).outcome, Outcome::Done);
        masters::ReferenceRateRequest rates;
        rates.tradeDate = day;
        rates.file = files.filePath(QStringLiteral("CCRSett_prce_28032012.csv"));
        rates.exchange = QStringLiteral("NSE");
        rates.userId = s.vars.loginUserId;
        rates.batchMode = true;
        ASSERT_EQ(masters::ReferenceRateImport(s).run(rates).outcome, Outcome::Done);
    }
    QProcess velto;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a display or a chosen platform, as a job started by cron would find it.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    velto.setProcessEnvironment(environment);
    velto.start(test::builtProgram(QStringLiteral("velto")),
                {QStringLiteral("--batch"), QStringLiteral("--list-name"), QStringLiteral("Velto Demo Company"),
                 QStringLiteral("--user"), QStringLiteral("ADMIN"), QStringLiteral("--app-dir"), app.path(),
                 QStringLiteral("--date"), QStringLiteral("28-03-2012")});
    // Up to five minutes for a whole day's processing. The test stops here if the program has not
    // finished, since its exit code would then mean nothing.
    ASSERT_TRUE(velto.waitForFinished(300000));
    const QString report = QString::fromUtf8(velto.readAllStandardOutput());
    EXPECT_EQ(velto.exitCode(), 0) << report.toStdString() << velto.readAllStandardError().toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Successfully Completed Process"))) << report.toStdString();

    // Opened only after the program has ended, so the queries see what the other process stored.
    auto c = db::Connection::open(db::DataSource::parse(QStringLiteral("sqlite:demo"), app.path()), {}, {});
    const QString owner = schemaOwnerOf(readDbList(app.filePath(QStringLiteral("dblist.dbl"))).first());
    ASSERT_TRUE(c->dialect().ownerExists(*c, owner));
    const QString trades = db::qualified(owner, "CUTRNMAST");
    // The date is bound as a value, not written into the text, and keeps out the first day's
    // trades, which are in the same table. The count is again of different trade numbers.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(DISTINCT TRADENO) FROM %1 WHERE CLIENTCODE LIKE 'C%' "
                                       "AND TRADE_DATE = ?")
                            .arg(trades),
                        {QDate(2012, 3, 28)})
                  .toInt(),
              2000)
        << "the day's trades are in";
    // Bills of the first day exist already, so the prefix alone would prove nothing; BDATE limits
    // the count to the day the batch ran for.
    EXPECT_GT(c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILLNO LIKE 'DLYMTM/%' AND BDATE = ?")
                            .arg(db::qualified(owner, "CUBILL")),
                        {QDate(2012, 3, 28)})
                  .toInt(),
              0)
        << "and billed";
    // The day's folder also holds the imported files, so only *.html is counted.
    EXPECT_GT(QDir(demoFilesFolder(app.path()) + QStringLiteral("/NSE/28032012"))
                  .entryList({QStringLiteral("*.html")}, QDir::Files)
                  .size(),
              30)
        << "its contract notes beside the day's files, where the README looks for them";
}

TEST(DemoCompany, FinancialYearRunsAprilToMarch) {
    // A month after March keeps its own year: December 2026 gives 1 April 2026. January to March
    // belong to the year before, so 31 March 2027 still gives 2026, and the next day starts 2027.
    EXPECT_EQ(financialYearStart(QDate(2026, 12, 17)), QDate(2026, 4, 1));
    EXPECT_EQ(financialYearStart(QDate(2027, 3, 31)), QDate(2026, 4, 1));
    EXPECT_EQ(financialYearStart(QDate(2027, 4, 1)), QDate(2027, 4, 1));
}

TEST(DemoCompany, MadeAgainAfterItsFolderWasMovedAsideItIsListedOnceAndKeptPrivate) {
    QTemporaryDir app;
    const DemoAdministrator admin{QStringLiteral("ADMIN"), QStringLiteral("Admin"), QStringLiteral("TYPED99")};
    createDemoCompany(app.path(), admin);
    // Moves the database away but leaves dblist.dbl as it is, so the line in the list now points
    // at nothing.
    ASSERT_TRUE(QDir(app.path()).rename(QStringLiteral("demo"), QStringLiteral("demo.old")));
    EXPECT_FALSE(demoCompanyExists(app.path())) << "listed, but no company behind the line";
    // Allowed here, though the same call throws while the company exists. The old line must be
    // reused or replaced, as the count below is still one.
    createDemoCompany(app.path(), admin);
    EXPECT_TRUE(demoCompanyExists(app.path()));
    EXPECT_EQ(readDbList(app.filePath(QStringLiteral("dblist.dbl"))).size(), 1) << "listed once";

    // The list and the company are their owner's alone.
    for (const QString& name : {QStringLiteral("dblist.dbl"), QStringLiteral("demo"),
                                QStringLiteral("demo/VELTODEMO.db"), QStringLiteral("demo/velto.main")})
        EXPECT_EQ(QFile::permissions(app.filePath(name)) & 0x0077, 0) << name.toStdString();
}

TEST(DemoCompany, TheFirstAdministratorIsHeldToWhatUserMaintenanceAsks) {
    // Stands in for the message boxes and records them, so that a refusal does not wait for a
    // click. It has to exist before a dialog is accepted.
    test::ScriptedDialogs dialogs;
    // Each refused row breaks one rule and meets the others: abcdef1 has no capital, Abc1 has 4
    // characters, Abcdef12X has 9, Abcde1 and Abcde2 differ, and the last one lacks the user id.
    // Abcde1, with 6 characters, a capital and a digit, passes.
    const struct {
        const char* userId;
        const char* password;
        const char* confirm;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {"ADMIN", "abcdef1", "abcdef1", "The password needs at least one digit and one capital letter."},
        {"ADMIN", "Abc1", "Abc1", "The password must be 5 to 8 characters long."},
        {"ADMIN", "Abcdef12X", "Abcdef12X", "The password must be 5 to 8 characters long."},
        {"ADMIN", "Abcde1", "Abcde2", "The two passwords differ."},
        {"", "Abcde1", "Abcde1", "The first administrator needs a user id."},
        {"ADMIN", "Abcde1", "Abcde1", nullptr},
    };
    for (const auto& c : cases) {
        // A new dialog for each case, so that neither the texts nor the result of the previous one
        // carry over.
        FirstRunDialog dialog;
        const auto boxes = dialog.findChildren<QLineEdit*>();
        // The boxes are addressed by position: 0 is the user id, 2 the password and 3 its
        // repetition. Box 1 is left as the dialog built it. A field added to or moved in the
        // dialog changes these positions.
        ASSERT_EQ(boxes.size(), 4);
        boxes[0]->setText(QString::fromLatin1(c.userId));
        boxes[2]->setText(QString::fromLatin1(c.password));
        boxes[3]->setText(QString::fromLatin1(c.confirm));
        dialogs.messages.clear();
        // Called directly, so the checks run without showing the dialog.
        dialog.accept();
        if (c.refusal) {
            // Exactly one message: a refusal names a single reason and stops there. The result
            // must then not be Accepted, or the caller would go on with the refused entries.
            ASSERT_EQ(dialogs.messages.size(), 1u) << c.password;
            EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
            EXPECT_EQ(dialogs.last().text, QString::fromLatin1(c.refusal));
            EXPECT_NE(dialog.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
    }
    FirstRunDialog dialog;
    // The box stops the typing at ten characters, so a longer user id cannot be entered in the
    // first place.
    EXPECT_EQ(dialog.findChildren<QLineEdit*>()[0]->maxLength(), 10) << "the width of USERFILE.USERID";
    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        shown << label->text();
    // contains() on a list compares whole texts, so one label must carry exactly this sentence; a
    // label with further words around it would not match.
    EXPECT_TRUE(shown.contains(
        QStringLiteral("The password: 5 to 8 characters, with at least one digit and one capital letter.")))
        << "the rule is stated before the user types";
}
