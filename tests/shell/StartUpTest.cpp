/*
 * Runs the start-up against a test company's tables and checks both results: what it repairs in
 * the database and what it puts into the session and the returned CompanyContext. Most tests
 * change the company row or drop tables, call runStartUp and read the outcome. Several call it
 * twice on one session, since columns added by the first run are needed by the next step, or since
 * the second run must leave things as they are. The last test adds files in a temporary
 * application folder and passes an extra step that rewrites protected passwords.
 */
#include "EarlierSecret.h"
#include "TestDatabase.h"
#include "common/Dictionary.h"
#include "common/Parameters.h"
#include "common/ProtectedValues.h"
#include "common/screens/Colours.h"
#include "platform/db/Dialect.h"
#include "platform/secrets/Places.h"
#include "platform/secrets/Secrets.h"
#include "platform/settings/SettingsFile.h"
#include "shell/StartUp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::shell;

namespace {

class StartUpTest : public test::DatabaseTest {
protected:
    // Sets one column in all rows of CUPARA, as the statement has no WHERE, so the outcome does
    // not depend on which exchange's row the start-up reads. An empty QVariant stands for NULL.
    // The column name goes into the text of the statement, because only values can be bound.
    void setCompany(const char* column, const QVariant& value) {
        db().execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table("CUPARA"), QLatin1String(column)), {value});
    }
    QStringList columnsOf(const char* tableName) {
        return db().dialect().columns(db(), owner(), QString::fromLatin1(tableName));
    }
    // Makes a table under another owner, for the schemas the start-up looks at beside the
    // company's own. The owner is created first, as the table needs it.
    void createIn(const QString& otherOwner, const char* tableName, const char* columns) {
        db().dialect().createOwner(db(), otherOwner);
        db().dialect().createTable(db(), otherOwner, QString::fromLatin1(tableName),
                                   db::parseColumnList(QString::fromLatin1(columns)));
    }
};

TEST_F(StartUpTest, AFreshCompanyGetsEveryRepairOnce) {
    runStartUp(session);
    const std::pair<const char*, const char*> added[] = {
        {"CUPARA", "STAX_TAX3"},
        {"CUPARA", "BATCH_TIME_RIR"},
        {"CUPARA", "NOT_CR_CONTRA"},
        {"CLNTSEC", "PHNOS"},
        {"CUPARA", "LOCAL_IP_RIR"},
        {"CUPARA", "VOU_SYSADM"},
        {"PARTYTRN", "SEGMENT"},
        {"USERFILE", "USER_LOCK_FLAG"},
        {"USERFILE", "USER_LASTLOGIN_DATE"},
        {"CUPARA", "INTCONTROLCODE"},
        {"USERFILE", "USER_DEF_IP"},
        {"CUPARA", "STAMP_BUY_TYPE"},
        {"SBCSTAXMST", "SBCTAXPER"},
        {"SESSION_INFO", "MACHINENAME"},
        {"CURRENT_STATUS", "EXCHANGE"},
        {"CUPARTYMST_STATUS", "CODE"},
        {"COLOR", "FLAG"},
    };
    // Checked one by one with the table and column in the message, so a failure names the repair
    // that did not happen.
    for (const auto& [tableName, column] : added)
        EXPECT_TRUE(ColumnExists(session, QString::fromLatin1(tableName), QString::fromLatin1(column)))
            << tableName << "." << column;
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NOT_CR_CONTRA FROM %1 WHERE EXCHANGE = 'NSE'").arg(table("CUPARA")))
                  .toString(),
              QStringLiteral("N"))
        << "added with its default";

    // The column lists are taken after the first run and compared whole, so a second run that
    // added, dropped or reordered a column would show.
    const QStringList cupara = columnsOf("CUPARA"), users = columnsOf("USERFILE");
    runStartUp(session);
    EXPECT_EQ(columnsOf("CUPARA"), cupara);
    EXPECT_EQ(columnsOf("USERFILE"), users);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table("COLOR"))).toInt(), 1)
        << "the colour is seeded once";
}

TEST_F(StartUpTest, TheCompanyRowDressesTheSession) {
    const CompanyContext ctx = runStartUp(session);
    const auto& v = session.vars;
    ASSERT_TRUE(ctx.companyRead);
    EXPECT_EQ(v.companyName, QStringLiteral("TEST CURRENCY BROKING LTD"));
    // The prefix is the first three letters of the company name.
    EXPECT_EQ(v.compPrefix, QStringLiteral("TES"));
    EXPECT_EQ(v.finYrFrom, QDate(2024, 4, 1));
    EXPECT_EQ(v.finYrTo, QDate(2025, 3, 31));
    EXPECT_EQ(v.accUser, owner());
    EXPECT_EQ(v.newBillSys, QStringLiteral("N")) << "no registry of separate databases";
    EXPECT_EQ(ctx.aboutName, v.companyName);
    // The spacing is uneven: two blanks after the first line, one before the city and two before
    // the state.
    EXPECT_EQ(ctx.aboutAddress, QStringLiteral("1 Test Street  Fort Mumbai  Maharashtra"));
    EXPECT_EQ(ctx.yearPanel, QStringLiteral("F Year : 01-04-2024 To 31-03-2025"));
    EXPECT_EQ(ctx.databasePanel, QStringLiteral("DB Name : ") + session.comdb);
    EXPECT_EQ(ctx.caption, QStringLiteral("CurrencY VeltO Compile Ver (" VELTO_VERSION_TEXT ")- S/W Ver (80)"));
    // The colour here equals the one that colourOf gives for text it cannot read, tested further
    // down.
    EXPECT_EQ(ctx.background, QColor(0xD0, 0xFD, 0xEF));
    EXPECT_EQ(ctx.exchanges, (QStringList{"BSE", "MCX", "NSE", "USE"}));
    EXPECT_EQ(ctx.defaultExchange, QStringLiteral("NSE"));
    EXPECT_EQ(session.currentExchange, QStringLiteral("NSE"));
    EXPECT_FALSE(ctx.accountsInSysadm);
    EXPECT_TRUE(ctx.supportBlockVisible);
    EXPECT_FALSE(ctx.optionMtmPosting);
}

TEST_F(StartUpTest, NullsAndMissingTablesDoNotStopIt) {
    setCompany("COMPANY", QVariant());
    setCompany("ADD2", QVariant());
    setCompany("DEFAULTEXCHANGE", QVariant());
    // CLNTSEC and CUMNUFILE must be made again by the start-up, which the checks at the end look
    // for.
    db().dialect().dropTable(db(), owner(), QStringLiteral("CLNTSEC"));
    db().dialect().dropTable(db(), owner(), QStringLiteral("CUMNUFILE"));
    db().dialect().dropTable(db(), owner(), QStringLiteral("COLOR"));  // an older colour table, none in use
    db().dialect().createTable(db(), owner(), QStringLiteral("COLOR"),
                               db::parseColumnList(QStringLiteral("(CLR VARCHAR2(50), FLAG VARCHAR2(1))")));
    // The one colour row is flagged N, so a row exists but none is in use. This is a different
    // case from an empty table, which the start-up seeds.
    insert("COLOR", {{"CLR", "&H000000"}, {"FLAG", "N"}});

    const CompanyContext ctx = runStartUp(session);
    EXPECT_EQ(session.vars.companyName, QString());
    EXPECT_EQ(session.vars.compPrefix, QString());
    EXPECT_EQ(session.vars.compAdd2, QString());
    // With ADD2 NULL its blanks remain: the two before it and the one after it make three in front
    // of "Mumbai".
    EXPECT_EQ(ctx.aboutAddress, QStringLiteral("1 Test Street   Mumbai  Maharashtra"));
    EXPECT_EQ(ctx.defaultExchange, QStringLiteral("NSE"));
    EXPECT_EQ(ctx.background, QColor(0xD0, 0xFD, 0xEF)) << "no colour in use: the default";
    // CLNTSEC is asked for columns other than the PHNOS of the repair list, so it has to come back
    // as a whole table and not just with the added column.
    EXPECT_TRUE(ColumnExists(session, QStringLiteral("CLNTSEC"), QStringLiteral("MOBILE")));
    EXPECT_TRUE(ColumnExists(session, QStringLiteral("CLNTSEC"), QStringLiteral("ITAXNO")));
    EXPECT_TRUE(TableExists(session, QStringLiteral("CUMNUFILE")));
}

TEST_F(StartUpTest, ColoursAsTheWindowReadsThem) {
    // The digits are read as blue, green, red: EFFDD0 gives blue EF, green FD and red D0. QColor
    // takes red first, hence the reversed order in the expected value.
    EXPECT_EQ(colourOf(QStringLiteral("&HEFFDD0")), QColor(0xD0, 0xFD, 0xEF));
    EXPECT_EQ(colourOf(QStringLiteral("&h0000FF")), QColor(0xFF, 0, 0)) << "red is the low byte";
    // A word and an empty text both end in the default colour and not in black or an invalid
    // QColor.
    EXPECT_EQ(colourOf(QStringLiteral("blue")), QColor(0xD0, 0xFD, 0xEF));
    EXPECT_EQ(colourOf(QString()), QColor(0xD0, 0xFD, 0xEF));
}

TEST_F(StartUpTest, AccountsInTheCommonSchemaAndBack) {
    runStartUp(session);  // the column comes with the first start
    setCompany("VOU_SYSADM", QStringLiteral("Y"));
    EXPECT_TRUE(runStartUp(session).accountsInSysadm);
    EXPECT_EQ(session.vars.accUser, QStringLiteral("SYSADM"));
    // NULL has to count as "no": the accounts go back to the company's own owner, and accUser,
    // left at SYSADM by the run before, is set again.
    setCompany("VOU_SYSADM", QVariant());
    EXPECT_FALSE(runStartUp(session).accountsInSysadm);
    EXPECT_EQ(session.vars.accUser, owner());
}

TEST_F(StartUpTest, CustomerVariantsOfTheCompanyName) {
    // The name is changed in the table and not in the session, because each start-up reads it
    // afresh from the company row.
    setCompany("COMPANY", QStringLiteral("CORAL FX"));
    EXPECT_TRUE(runStartUp(session).optionMtmPosting);
    setCompany("COMPANY", QStringLiteral("WOZAL BROKING"));
    const CompanyContext wozal = runStartUp(session);
    EXPECT_FALSE(wozal.optionMtmPosting);
    EXPECT_FALSE(wozal.supportBlockVisible);
    setCompany("COMPANY", QStringLiteral("coral fx"));
    EXPECT_FALSE(runStartUp(session).optionMtmPosting) << "the match is case-sensitive";
    // The demo's firm posts its options' mark-to-market by hand as its batch does.
    setCompany("COMPANY", QString::fromLatin1(kDemoCompanyName));
    EXPECT_TRUE(runStartUp(session).optionMtmPosting);
}

TEST_F(StartUpTest, MenuRightsFollowTheCorrectedCaption) {
    // The first run comes before the insert, so that the row with the old caption is met by a
    // start-up on tables already repaired. The correction therefore cannot depend on a repair that
    // happens just once.
    runStartUp(session);
    insert("CUMNUFILE", {{"MNUID", "E16"},
                         {"MNUNAME", "Quaterly Settle Client List"},
                         {"USERID", "CLERK"},
                         {"SECTYPE", "10000"},
                         {"MNUTYPE", "0"}});
    // The row belongs to a user and carries his rights. Its caption is changed in place, which
    // keeps it matched to the menu item.
    runStartUp(session);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT MNUNAME FROM %1 WHERE USERID = 'CLERK'").arg(table("CUMNUFILE"))).toString(),
        QStringLiteral("Quarterly Settle Client List (90 Days)"));
}

TEST_F(StartUpTest, SeparateNseDatabaseAndTheCopyOfTheParameters) {
    const QString system = QStringLiteral("SYSTEM");
    createIn(system, "DBMAST",
             "(EXCHANGE VARCHAR2(10), SEP_DB VARCHAR2(1), LINKNAME VARCHAR2(30), DBUSER VARCHAR2(30))");
    const QString registry = db::qualified(system, QStringLiteral("DBMAST"));
    // The exchange is registered as having a separate database, but without a link or an owner
    // there is nowhere to read NEWBILLSYS from, so the answer stays N.
    db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, SEP_DB, LINKNAME, DBUSER) VALUES ('NSE', 'Y', NULL, NULL)")
                     .arg(registry));
    runStartUp(session);
    EXPECT_EQ(session.vars.newBillSys, QStringLiteral("N")) << "a registered database without a link";
    // Creating the SYSTEM owner for the registry also gives the copy of the parameters a place to
    // go, so this run is the one that makes CURPARA.
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::qualified(system, QStringLiteral("CURPARA"))))
            .toInt(),
        4)
        << "the parameter rows copied once the common owner exists";

    // The separate database is played by another owner in the same database, with just the one
    // column that is wanted from it.
    createIn(QStringLiteral("NSEDB"), "PARA", "(NEWBILLSYS VARCHAR2(1))");
    db().execute(QStringLiteral("INSERT INTO %1 (NEWBILLSYS) VALUES ('Y')")
                     .arg(db::qualified(QStringLiteral("NSEDB"), QStringLiteral("PARA"))));
    // No WHERE is needed, as the registry holds a single row. With link and owner filled in, the
    // next start-up reads the Y from NSEDB's PARA.
    db().execute(QStringLiteral("UPDATE %1 SET LINKNAME = 'NSELINK', DBUSER = 'NSEDB'").arg(registry));
    runStartUp(session);
    EXPECT_EQ(session.vars.newBillSys, QStringLiteral("Y"));
}

TEST_F(StartUpTest, WithoutACompanyRowTheVariablesStay) {
    // This run fills the session's variables. Without it the check at the end would have no
    // earlier name to find.
    runStartUp(session);
    db().execute(QStringLiteral("DELETE FROM %1").arg(table("CUPARA")));
    // With no row to read, the run reports companyRead as false and still returns, leaving the
    // name of the earlier run in place.
    const CompanyContext ctx = runStartUp(session);
    EXPECT_FALSE(ctx.companyRead);
    EXPECT_EQ(session.vars.companyName, QStringLiteral("TEST CURRENCY BROKING LTD"));
}

// Passwords an older version protected in the earlier form, which opened in
// any place they were copied to, kept in the settings tables, in velto.ini
// and beside a signing identity: refused as they stand, and rewritten by the
// start-up, each bound to the place it is in, where alone it opens.
TEST_F(StartUpTest, EveryPasswordOfTheEarlierFormIsRewrittenInItsPlace) {
    namespace places = secrets::places;
    // Held to the end of the test, because the values in the earlier form are opened both by the
    // start-up and by the checks after it.
    const test::EarlierSiteKey key;
    const QTemporaryDir app;
    // Set before the start-up, since velto.ini and the pass phrase file are written below this
    // folder and have to be found there.
    session.applicationFolder = app.path();
    const QString passFile = QDir(app.path()).filePath(QStringLiteral("certificates/desk.p12.pass"));
    // ASSERT_TRUE needs a function that returns void, and a failure leaves this lambda and not the
    // test. The later reads of the files then fail in their turn.
    const auto write = [](const QString& path, const QString& text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    // The file ends in a line break, as a text file usually does, so the rewriting has to cope
    // with one after the protected value.
    write(passFile, test::kEarlierForm + QLatin1Char('\n'));
    write(
        QDir(app.path()).filePath(QStringLiteral("velto.ini")),
        QStringLiteral("[Signing]\nRestorePassPhrase=%1\n[FrontOffice]\nInitialPassword=%1\n").arg(test::kEarlierForm));
    setCompany("SMTPASSWORD", test::kEarlierForm);
    insert(tables::MSGSETUP, {{"SMTPPWD", test::kEarlierForm}, {"POP3PWD", test::kEarlierForm}});
    insert(tables::CUBATCH_PATH, {{"EXCH", "NSE"}, {"CUFTP_PWD", test::kEarlierForm}});
    // Shows the state before the rewriting: the value is refused with an exception and is not
    // handed out or taken as an empty password.
    EXPECT_THROW(GetSmtpPassword(session), secrets::SecretError);

    // The rewriting is handed in as an extra step of the start-up. The plain runStartUp(session)
    // of the other tests does not name it.
    runStartUp(session, {protectedValuesInTheirPlace()});
    // The places come from the program's own list, so a column added there is tested here too. It
    // then needs a row inserted above.
    for (const places::Column& c : places::kColumns) {
        const QStringList stored =
            rows(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(c.column), table(QLatin1String(c.table))));
        // Without rows the inner loop would check nothing and pass, so an empty result is a
        // failure.
        ASSERT_FALSE(stored.isEmpty()) << c.table;
        for (const QString& value : stored) {
            EXPECT_FALSE(secrets::isEarlierForm(value)) << c.column;
            // Opening with the column's own place shows that the value was bound to it and that
            // the secret came through unchanged.
            EXPECT_EQ(secrets::reveal(value, c.place()), test::kEarlierSecret) << c.column;
        }
    }
    const auto ini = settings::SettingsFile::read(QDir(app.path()).filePath(QStringLiteral("velto.ini")));
    for (const places::Setting& setting : places::kSettings)
        EXPECT_EQ(
            secrets::reveal(ini.value(QLatin1String(setting.section), QLatin1String(setting.key)), setting.place()),
            test::kEarlierSecret)
            << setting.key;
    QFile pass(passFile);
    ASSERT_TRUE(pass.open(QIODevice::ReadOnly));
    EXPECT_EQ(secrets::reveal(QString::fromUtf8(pass.readAll()), places::kPassPhraseFile), test::kEarlierSecret);
    // The file is written anew with a secret in it, so it must remain closed to group and others:
    // the mask of their four rights has to give zero.
    EXPECT_FALSE(pass.permissions() &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    // The same call that threw before the start-up now gives the password.
    EXPECT_EQ(GetSmtpPassword(session), test::kEarlierSecret);
}

}  // namespace
