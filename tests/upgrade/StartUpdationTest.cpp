/*
 * Runs the schema upgrade behind "Start Updation" against a real test database and checks what it
 * leaves in tables, indexes, rows, roles and dialogs. Most tests build an older company under its
 * own owner, point the session at it, insert rows that each stand for one case, run the upgrade
 * and then read the result back. The upgrade is entered either through upgradeCompany, whose
 * report is examined directly, or through runStartUpdation, whose closing dialog is examined
 * instead; a few tests also call ensure, which stands for the start-up. Many tests run the upgrade
 * a second time, because a step that repeats itself would overwrite what users changed in between.
 * Some expectations depend on the engine, so they branch on SQLite or Postgres.
 */
#include "EarlierSecret.h"
#include "OldSchema.h"
#include "TestDatabase.h"
#include "clients/SettingsKey.h"
#include "common/PasswordHash.h"
#include "common/SchemaSteps.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/db/ReadOnly.h"
#include "platform/db/StatementLimit.h"
#include "platform/secrets/Secrets.h"
#include "schema/CoreTables.h"
#include "trades/TradeMultipliers.h"
#include "upgrade/CompanyDatabase.h"
#include "upgrade/DeclaredSteps.h"
#include "upgrade/Routines.h"
#include "utilities/StartUpdation.h"

#include <QCoreApplication>

#include <limits>
#include <tuple>

using namespace velto;

namespace {

// Owner of the older company. It differs from owner(), the fresh company of the fixture, so both
// schemas exist side by side and can be compared within one test.
const QString kOld = QStringLiteral("OLDCO");
// Column list of the GST state table for tests that must fill it before the upgrade runs: the
// ledger accounts are seeded from its rows, so an empty table would leave nothing to count.
const QString kGstStates =
    QStringLiteral("(CODE VARCHAR2(10), NAME VARCHAR2(25), UT VARCHAR2(1), STATE_GSTIN VARCHAR2(50))");

// The base fixture supplies the connection, the session, the recorded dialogs and the row helpers.
// This class adds the switch to the older company and a reader for one client's activity flag.
class StartUpdationTest : public test::DatabaseTest {
protected:
    // The tables the test reads and writes are the old schema's from here on.
    void useOldSchema() {
        // Both names are set because an upgrade takes two owners, the company's and the one
        // holding its accounts. Here the company keeps its own books, so they are the same; the
        // SYSADM ledger test passes two different ones.
        session.user = kOld;
        session.vars.accUser = kOld;
    }
    // A NULL flag comes back as empty text, so the "0000" expected for a client inserted without a
    // flag shows that the upgrade stored a value there.
    QString flagOf(const QString& code) {
        return value(QStringLiteral("SELECT ACTIVEFLAG FROM %1 WHERE PAR_CODE = ?").arg(table("CUPARTYMST")), {code})
            .toString();
    }
};

// The baseline for the other tests: a company made from today's declarations must give the upgrade
// nothing to do. If a step is added without the matching declaration for new companies, it turns
// up in report.applied here.
TEST_F(StartUpdationTest, AFreshCompanyIsAlreadyUpToDate) {
    // Taken before the run, since the comparison below needs the state the upgrade started from.
    const QString before = test::schemaDump(database, owner());
    const auto report = upgrade::upgradeCompany(db(), owner(), owner());
    EXPECT_TRUE(report.applied.isEmpty()) << report.applied.join('\n').toStdString();
    EXPECT_TRUE(report.succeeded()) << report.failureSummary().toStdString();
    // Compared as std::string so that a mismatch is printed as readable text by the test
    // framework.
    EXPECT_EQ(test::schemaDump(database, owner()).toStdString(), before.toStdString());
    // The common owner is the installation's to make, not the program's.
    EXPECT_FALSE(db().dialect().ownerExists(db(), QStringLiteral("SYSTEM")));
    // The dispatch log of mailed documents is made from its own declaration,
    // and the mail's steps add the digest of what each mail carried.
    EXPECT_EQ(db().dialect().columns(db(), owner(), QStringLiteral("DIGITAL_LOGFILE")),
              (QStringList{"CODE", "EMAILNO", "SENDID", "SENDDATE", "FILENAME", "CERTFILE", "SIGN_ID", "DOC_TYPE",
                           "SIGN_FILE", "STATUS", "EXCHANGE", "FILE_DATE", "SEGMENT", "FILE_DIGEST"}));

    // The empty last argument means that no administrative log-on is offered. The screen's run
    // comes after the direct one and must skip the same steps, because its dialog is compared with
    // the summary of the first report.
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});
    EXPECT_TRUE(db().dialect().tableExists(db(), owner(), QStringLiteral("MASTER_LOG"))) << "the journal is set up";
    // Asserted and not merely expected, because last() below needs a message to be there.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    // Steps on tables this company does not have are named, not taken for applied.
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("Updations Completed Successfully\n\nNot applied, for want of their tables:\n") +
                  report.skippedSummary());
    // The shared accounts owner's tables are told from the company's own ledger.
    const QString shared =
        QStringLiteral(" (the shared accounts owner's; this company's books are under %1)").arg(owner());
    // Steps are grouped by the table or owner they lack, with their number in brackets: 2 + 1 + 2
    // + 1 + 1, seven in all. Only the SYSADM lines carry the suffix about the shared accounts
    // owner, and "step" is singular for a count of one.
    EXPECT_EQ(
        report.skippedSummary(),
        QStringList({"skipped: owner SYSTEM not present (2 steps)", "skipped: table SYSTEM.DBMAST not present (1 step)",
                     "skipped: table SYSADM.PARTYTRN" + shared + " not present (2 steps)",
                     "skipped: table SYSADM.VOUFILE" + shared + " not present (1 step)",
                     "skipped: table SYSADM.VOUFILE_LOG" + shared + " not present (1 step)"})
            .join(QLatin1Char('\n')));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
    // Each busy state the run enters has to be left again; a depth other than 0 would mean an
    // unbalanced pair.
    EXPECT_EQ(dialogs.busyDepth, 0);
}

// The broadest test: rows are planted for the data rewrites, the upgrade runs through the screen,
// and the schema must then equal that of a fresh company. Afterwards some values are changed by
// hand and the upgrade runs again, to show that a finished rewrite is not repeated. One planted
// row, the client CGST-27, causes a lasting failure on purpose.
TEST_F(StartUpdationTest, AnOldSchemaReachesTheFreshSchemaAndKeepsEveryRow) {
    test::createOldSchema(db(), kOld, {{QStringLiteral("GSTSTATEMST"), kGstStates}});
    useOldSchema();
    const QDate d(2017, 3, 10);
    // Two settings rows that differ in exchange and year end. After the run the NSE row has its
    // service tax rate moved to 0 with a change date of 1 July 2017, while the MCX row keeps its
    // 15.
    for (const auto& [exchange, yearEnd] : {std::pair{"NSE", QDate(2018, 3, 31)}, std::pair{"MCX", QDate(2019, 3, 31)}})
        insert("CUPARA", {{"EXCHANGE", exchange},
                          {"COMPANY", "OLD BROKING"},
                          {"FINYRTO", yearEnd},
                          {"STAXPER", 15},
                          {"STAXPER_OLD", 14}});
    // The three flags cover different lengths: "101" becomes "1010", "11" becomes "1100" and a
    // missing flag becomes "0000", so values are filled with zeros on the right up to four places.
    // The 60-character address is longer than the 35 characters expected in PAR_ADD11.
    insert("CUPARTYMST", {{"PAR_CODE", "C1"},
                          {"PAR_NAME", "FIRST CLIENT"},
                          {"ACTIVEFLAG", "101"},
                          {"CONTRACT", "Y"},
                          {"CATG", "CLIENT"},
                          {"PAR_ADD1", QString(60, QLatin1Char('A'))}});
    insert("CUPARTYMST", {{"PAR_CODE", "C2"}, {"PAR_NAME", "SECOND CLIENT"}, {"ACTIVEFLAG", "11"}});
    insert("CUPARTYMST", {{"PAR_CODE", "C3"}, {"PAR_NAME", "THIRD CLIENT"}});
    // A NULL code is a case of its own: in SQL, a NOT IN test against a set that contains NULL is
    // never true, so a seed that looked for missing accounts in that way would add none at all.
    insert("CUPARTYMST", {{"PAR_NAME", "AN ACCOUNT WITHOUT A CODE"}});
    // This client's code is the one the central GST account of state 27 would take. The upgrade
    // must leave the client alone, report the clash and still create the other accounts.
    insert("CUPARTYMST",
           {{"PAR_CODE", "CGST-27"}, {"PAR_NAME", "CLIENT WITH A GST CODE"}, {"CONTRACT", "Y"}, {"CATG", "CLIENT"}});
    // One state with UT "N" and one with "Y". Each state brings four ledger accounts, which is
    // what the counts of 8 here and 4 in the test of two programs rest on.
    insert("GSTSTATEMST", {{"CODE", "27"}, {"NAME", "MAHARASHTRA"}, {"UT", "N"}});
    insert("GSTSTATEMST", {{"CODE", "07"}, {"NAME", "DELHI"}, {"UT", "Y"}});
    // The rows go into POSITION and COPARTYCONT, the older table names. The upgrade moves them to
    // CUPOSITION and CUPARTYCONT, where they are counted again.
    insert("POSITION", {{"PDATE", d},
                        {"CLIENTCD", "C1"},
                        {"CONTNAME", "FUTCUR USDINR"},
                        {"BFLONGQTY", 5},
                        {"SETTPRICE", 83.25},
                        {"EXCHANGE", "NSE"}});
    insert("POSITION", {{"PDATE", d},
                        {"CLIENTCD", "C2"},
                        {"CONTNAME", "FUTCUR EURINR"},
                        {"BFLONGQTY", 3},
                        {"SETTPRICE", 90.5},
                        {"EXCHANGE", "NSE"}});
    insert("COPARTYCONT", {{"PARTY_CD", "C1"}, {"PDATE", d}, {"CONTNO", "NSE/1"}, {"EXCHANGE", "NSE"}});
    insert("COPARTYCONT", {{"PARTY_CD", "C2"}, {"PDATE", d}, {"CONTNO", "NSE/2"}, {"EXCHANGE", "NSE"}});
    insert("CUBILL", {{"BDATE", d}, {"CLIENTID", "C1"}, {"BILLNO", "B1"}, {"SBC_STAX", 12.34}});
    insert("CUBILL", {{"BDATE", d}, {"CLIENTID", "C2"}, {"BILLNO", "B2"}, {"SBC_STAX", 0.5}});
    // The NSE service tax runs past 30 June 2017 and must be cut to that day; the MCX one ends
    // there already. The CGST row begins after that day and must keep its end in 2030, which shows
    // that the cut looks at the tax type and not just at the date.
    insert("STAXMST", {{"EXCHANGE", "NSE"},
                       {"TAXTYPE", "STAX"},
                       {"DATEFROM", QDate(2016, 6, 1)},
                       {"DATETO", QDate(2018, 3, 31)},
                       {"TAXPER", 15}});
    insert("STAXMST", {{"EXCHANGE", "MCX"},
                       {"TAXTYPE", "STAX"},
                       {"DATEFROM", QDate(2016, 6, 1)},
                       {"DATETO", QDate(2017, 6, 30)},
                       {"TAXPER", 15}});
    insert("STAXMST", {{"EXCHANGE", "NSE"},
                       {"TAXTYPE", "CGST"},
                       {"DATEFROM", QDate(2017, 7, 1)},
                       {"DATETO", QDate(2030, 3, 31)},
                       {"TAXPER", 9}});
    // For JPYINR the lot goes from 1000 to 100000 and the multiplier from 1 to 0.01. Their product
    // stays 1000 (1000 x 1 and 100000 x 0.01), so the size of a contract is unchanged. USDINR is
    // the control that must not move.
    insert("CUCONTRACTS", {{"EXCHANGE", "BSE"},
                           {"INSTRUMENT_TYPE", "FUTCUR"},
                           {"SYMBOL", "JPYINR"},
                           {"CONTNAME", "FUTCUR JPYINR"},
                           {"COMULTIPLIER", 1},
                           {"MKTLOT", 1000}});
    insert("CUCONTRACTS", {{"EXCHANGE", "NSE"},
                           {"INSTRUMENT_TYPE", "FUTCUR"},
                           {"SYMBOL", "USDINR"},
                           {"CONTNAME", "FUTCUR USDINR"},
                           {"COMULTIPLIER", 1},
                           {"MKTLOT", 1000}});

    // Run through the screen and not directly, so that the dialog for a run with one failure is
    // covered as well.
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});

    // The one problem is reported, in the closing list only: the client's code keeps its state's account out.
    ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.texts().join('\n').toStdString();
    // The title is the same as after a run without failures; the icon, Warning in place of
    // Information, tells the two apart.
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Warning);
    EXPECT_TRUE(
        dialogs.last().text.contains(QStringLiteral("The client code CGST-27 is the code of a GST ledger account")))
        << dialogs.last().text.toStdString();

    // The fresh company serves as the expected value, so a new column needs no edit here. The
    // check for one known column guards against two lists that agree only because both are empty
    // or wrongly read.
    const QStringList fresh = test::schemaOf(db(), owner());
    EXPECT_TRUE(fresh.contains(QStringLiteral("PERSONAL_DETAIL AADHARNO VARCHAR2(25)")));
    EXPECT_EQ(test::schemaOf(db(), kOld), fresh);
    EXPECT_TRUE(db().dialect().indexExists(db(), kOld, QStringLiteral("TAXMASTER_IDX")));

    // Every row is kept, the moved tables' ones under the new names.
    EXPECT_FALSE(db().dialect().tableExists(db(), kOld, QStringLiteral("POSITION")));
    EXPECT_EQ(count("CUPOSITION"), 2);
    EXPECT_EQ(
        value(QStringLiteral("SELECT SETTPRICE FROM %1 WHERE CLIENTCD = 'C2'").arg(table("CUPOSITION"))).toDouble(),
        90.5);
    EXPECT_FALSE(db().dialect().tableExists(db(), kOld, QStringLiteral("COPARTYCONT")));
    EXPECT_EQ(count("CUPARTYCONT"), 2);
    // An equality with NULL is not true in SQL, so a count of 2 proves that SBC1 was filled in
    // both bills and not merely added as a column.
    EXPECT_EQ(count("CUBILL", "SBC_STAX = SBC1"), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT SBC_STAX FROM %1 WHERE BILLNO = 'B1'").arg(table("CUBILL"))).toDouble(),
              12.34);
    // The old address of 60 letters has to arrive in PAR_ADD11 as 35 of them.
    EXPECT_EQ(
        value(QStringLiteral("SELECT PAR_ADD11 FROM %1 WHERE PAR_CODE = 'C1'").arg(table("CUPARTYMST"))).toString(),
        QString(35, QLatin1Char('A')));

    EXPECT_EQ(flagOf("C1"), QStringLiteral("1010"));
    EXPECT_EQ(flagOf("C2"), QStringLiteral("1100"));
    EXPECT_EQ(flagOf("C3"), QStringLiteral("0000"));

    // Service tax ends where GST begins; GST rates are left alone and seeded where missing.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATETO FROM %1 WHERE EXCHANGE = 'NSE' AND TAXTYPE = 'STAX'")
                              .arg(table("STAXMST")))
                  .toDate(),
              QDate(2017, 6, 30));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATETO FROM %1 WHERE EXCHANGE = 'NSE' AND TAXTYPE = 'CGST'")
                              .arg(table("STAXMST")))
                  .toDate(),
              QDate(2030, 3, 31));
    // Four tax types with three rows each make 12. The NSE CGST row inserted above is one of them,
    // so the upgrade seeds the other 11.
    EXPECT_EQ(count("STAXMST", "TAXTYPE IN ('CGST', 'SGST', 'IGST', 'UTT')"), 12);
    EXPECT_EQ(count("STAXMST", "TAXTYPE = 'IGST' AND TAXPER = 18"), 3);
    EXPECT_EQ(count("CUPARA", "STAXPER = 0 AND STAXPER_OLD = 14 AND NEWSTAXDATE = ?", {QDate(2017, 7, 1)}), 1);
    EXPECT_EQ(count("CUPARA", "EXCHANGE = 'MCX' AND STAXPER = 15"), 1);
    EXPECT_EQ(count("CUCONTRACTS", "SYMBOL = 'JPYINR' AND MKTLOT = 100000 AND COMULTIPLIER = 0.01"), 1);
    EXPECT_EQ(count("CUCONTRACTS", "SYMBOL = 'USDINR' AND MKTLOT = 1000"), 1);
    // The same five seeds are the ones refused in the failure tests further down, where the
    // instrument table cannot take them.
    EXPECT_EQ(count("CUINSTRUMENTS"), 5);

    // The account without a code keeps nobody's GST accounts out; the client's code keeps only its own out.
    EXPECT_EQ(count("CUPARTYMST", "PAR_CODE LIKE '%GST-%' OR PAR_CODE LIKE 'UTT-%'"), 8);
    // Two states at four accounts make 8, and the client CGST-27 matches the pattern above too. So
    // seven accounts were seeded and the eighth row is the client, which must still be there
    // exactly once.
    EXPECT_EQ(count("CUPARTYMST", "PAR_CODE = 'CGST-27'"), 1);
    EXPECT_EQ(count("CUPARTYMST", "PAR_CODE = 'UTT-07' AND PAR_NAME = 'UTT-DELHI' AND GROUPCODE = 'Expenditure'"), 1);
    // Seven seeded accounts with two settings rows each make 14, in keeping with the two exchanges
    // in CUPARA. The client CGST-27 gets no such row, since it is not a ledger account.
    EXPECT_EQ(count("CUPARTYMST_FIXES", "OPBAL = 0"), 14);
    EXPECT_EQ(count("CUPARTYMST_FIXES", "PARTY_CD = 'CGST-27'"), 0);
    EXPECT_EQ(count("KRA_PARA", "INTERMEDIARY_ID = '1' AND POSCODE = '2' AND APP_NO = '1'"), 1);
    EXPECT_EQ(count("TRNX_SYMB"), 3);

    // What the user changes after the first run stays as the user left it.
    db().execute(
        QStringLiteral("UPDATE %1 SET DATETO = ? WHERE TAXTYPE = 'STAX' AND EXCHANGE = 'NSE'").arg(table("STAXMST")),
        {QDate(2019, 3, 31)});
    // The flag goes back to the very text that the first run turned into "1100". If the rewrite
    // looked at the value alone it would change it again; the check below expects "11" to stay.
    db().execute(QStringLiteral("UPDATE %1 SET ACTIVEFLAG = '11' WHERE PAR_CODE = 'C2'").arg(table("CUPARTYMST")));
    db().execute(QStringLiteral("UPDATE %1 SET MKTLOT = 5000 WHERE SYMBOL = 'JPYINR'").arg(table("CUCONTRACTS")));
    db().execute(QStringLiteral("UPDATE %1 SET STAXPER = 12 WHERE EXCHANGE = 'NSE'").arg(table("CUPARA")));
    // Taken after the manual changes, so that these are part of the expected state and only what
    // the second run does could make a difference.
    const QString before = test::schemaDump(database, kOld);
    const auto again = upgrade::upgradeCompany(db(), kOld, kOld);
    EXPECT_TRUE(again.applied.isEmpty()) << again.applied.join('\n').toStdString();
    // The clash of CGST-27 is still in the data, so it is reported on every run until someone
    // resolves it. It must not make the rest count as unapplied.
    ASSERT_EQ(again.failures.size(), 1u);
    EXPECT_TRUE(again.failures[0].error.contains(QStringLiteral("CGST-27")));
    EXPECT_EQ(test::schemaDump(database, kOld).toStdString(), before.toStdString());
    EXPECT_EQ(count("STAXMST", "TAXTYPE = 'STAX' AND DATETO = ?", {QDate(2019, 3, 31)}), 1);
    EXPECT_EQ(flagOf("C2"), QStringLiteral("11"));
    EXPECT_EQ(count("CUCONTRACTS", "MKTLOT = 5000"), 1);
    EXPECT_EQ(count("CUPARA", "STAXPER = 12"), 1);
    EXPECT_EQ(count("CUPARTYMST", "PAR_CODE LIKE '%GST-%' OR PAR_CODE LIKE 'UTT-%'"), 8);
}

// Covers tables that exist already but in a smaller shape, where a step that merely creates
// missing tables would pass them by. Each is given rows, so that added columns, filled values and
// seeds can be told from what was there before.
TEST_F(StartUpdationTest, OlderTablesAreCompletedAndTheirRowsKept) {
    test::createOldSchema(
        db(), kOld,
        {{QStringLiteral("SBCSTAXMST"),
          QStringLiteral(
              "(EXCHANGE VARCHAR2(10), SBCTAXTYPE VARCHAR2(10), DATEFROM DATE, DATETO DATE, SBCTAXPER NUMBER(14,2))")},
         {QStringLiteral("TAXMASTER"),
          QStringLiteral("(EXCHANGE VARCHAR2(6), TAXTYPE VARCHAR2(10), CLIENTCD VARCHAR2(10), "
                         "DATEFROM DATE, DATETO DATE, TAXPER NUMBER(14,9))")},
         {QStringLiteral("BRANCHMST_SUB"),
          QStringLiteral("(MAINCODE VARCHAR2(6), SUBCODE VARCHAR2(6), PASSWORD VARCHAR2(6))")},
         {QStringLiteral("TRNX_SYMB"), QStringLiteral("(SYMBOL VARCHAR2(25))")},
         {QStringLiteral("KRA"), QStringLiteral("(NAME VARCHAR2(105), FAX_STD VARCHAR2(5))")},
         {QStringLiteral("KRA_BATCHNO"), QStringLiteral("(BATCHNO VARCHAR2(8))")},
         {QStringLiteral("KRA_PARA"),
          QStringLiteral("(INTERMEDIARY_ID VARCHAR2(10), POSCODE VARCHAR2(37), APP_NO VARCHAR2(10))")}});
    useOldSchema();
    // EXPFLAG is a column that the upgrade removes. The client row written with it must survive
    // the removal, which on some engines can involve rebuilding the table.
    db().dialect().addColumn(db(), kOld, QStringLiteral("CUPARTYMST"),
                             db::parseColumnDef(QStringLiteral("EXPFLAG VARCHAR2(1)")));
    insert("CUPARTYMST", {{"PAR_CODE", "C1"}, {"PAR_NAME", "FIRST CLIENT"}, {"EXPFLAG", "Y"}});
    // One period reaches past the start of GST and must be shortened to 30 June 2017. The other
    // ended on 31 May 2017 and must keep that date, so the step may only bring an end forward and
    // not set it for all rows.
    insert("SBCSTAXMST", {{"EXCHANGE", "NSE"},
                          {"SBCTAXTYPE", "SBC"},
                          {"DATEFROM", QDate(2015, 11, 15)},
                          {"DATETO", QDate(2018, 3, 31)}});
    insert(
        "SBCSTAXMST",
        {{"EXCHANGE", "NSE"}, {"SBCTAXTYPE", "KKC"}, {"DATEFROM", QDate(2016, 6, 1)}, {"DATETO", QDate(2017, 5, 31)}});
    // Two tax types with different rates: for TRXNTAX the rate 0.0035 is copied to both passive
    // columns, while for STAMP PASSIVE_TAX stays NULL.
    insert("TAXMASTER", {{"EXCHANGE", "NSE"}, {"TAXTYPE", "TRXNTAX"}, {"TAXPER", 0.0035}});
    insert("TAXMASTER", {{"EXCHANGE", "NSE"}, {"TAXTYPE", "STAMP"}, {"TAXPER", 0.002}});
    // One sub-branch with a typed password and one without. The first becomes a hash; the second
    // must stay NULL, since hashing an empty password would turn "none set" into a value.
    insert("BRANCHMST_SUB", {{"MAINCODE", "B1"}, {"SUBCODE", "S1"}, {"PASSWORD", "abc123"}});
    insert("BRANCHMST_SUB", {{"MAINCODE", "B1"}, {"SUBCODE", "S2"}});
    // EURUSD is stored twice and USDINR once. Afterwards each symbol is expected once, so the
    // upgrade has to drop the surplus row as well as add GBPUSD and USDJPY.
    for (const char* symbol : {"EURUSD", "EURUSD", "USDINR"})
        insert("TRNX_SYMB", {{"SYMBOL", symbol}});
    insert("KRA_BATCHNO", {{"BATCHNO", "00000000"}});
    // The row without an application number receives 1, the row that has 7 keeps it. As the table
    // is not empty no default row is added, so the count stays at 2.
    insert("KRA_PARA", {{"INTERMEDIARY_ID", "5"}, {"POSCODE", "P"}});
    insert("KRA_PARA", {{"INTERMEDIARY_ID", "6"}, {"POSCODE", "Q"}, {"APP_NO", "7"}});
    // The installation keeps a common owner with the template of the dispatch log.
    const QString system = QStringLiteral("SYSTEM");
    // With an owner SYSTEM present, steps that the fresh company's run skips can take effect. The
    // company's dispatch log then starts from the rows of this template.
    db().dialect().createOwner(db(), system);
    const QString template_ = db::qualified(system, QStringLiteral("DIGITAL_LOGFILE"));
    // The template has just two columns, so the company's copy must be completed with the rest;
    // the row copied from it holds NULL in SEGMENT.
    db().dialect().createTable(db(), QStringLiteral("SYSTEM"), QStringLiteral("DIGITAL_LOGFILE"),
                               db::parseColumnList(QStringLiteral("(CODE VARCHAR2(10), FILENAME VARCHAR2(100))")));
    db().execute(QStringLiteral("INSERT INTO %1 (CODE, FILENAME) VALUES ('C1', 'CN_C1.HTML')").arg(template_));

    const auto report = upgrade::upgradeCompany(db(), kOld, kOld);
    EXPECT_TRUE(report.succeeded()) << report.failureSummary().toStdString();

    EXPECT_FALSE(db().dialect().columnExists(db(), kOld, QStringLiteral("CUPARTYMST"), QStringLiteral("EXPFLAG")));
    EXPECT_EQ(count("CUPARTYMST", "PAR_CODE = 'C1'"), 1);
    // One row for each date: the long period was cut and the short one was left alone.
    EXPECT_EQ(count("SBCSTAXMST", "DATETO = ?", {QDate(2017, 6, 30)}), 1);
    EXPECT_EQ(count("SBCSTAXMST", "DATETO = ?", {QDate(2017, 5, 31)}), 1);
    EXPECT_EQ(count("TAXMASTER", "PASSIVE_TAX = 0.0035 AND OPTPASSIVE_TAX = 0.0035"), 1);
    EXPECT_EQ(count("TAXMASTER", "PASSIVE_TAX IS NULL AND TAXTYPE = 'STAMP'"), 1);
    // Sub-branch passwords typed before are kept as hashes, which the screens check.
    EXPECT_TRUE(verifyPassword(
        QStringLiteral("ABC123"),
        value(QStringLiteral("SELECT PASSWORD FROM %1 WHERE SUBCODE = 'S1'").arg(table("BRANCHMST_SUB"))).toString()));
    EXPECT_TRUE(
        value(QStringLiteral("SELECT PASSWORD FROM %1 WHERE SUBCODE = 'S2'").arg(table("BRANCHMST_SUB"))).isNull());
    // A count of exactly 1 covers the removed duplicate, the two added symbols and the one kept as
    // it was.
    for (const char* symbol : {"EURUSD", "GBPUSD", "USDJPY", "USDINR"})
        EXPECT_EQ(count("TRNX_SYMB", "SYMBOL = ?", {symbol}), 1) << symbol;
    // A column of a group already there keeps none of the others out.
    for (const char* column : {"FAX_ISD", "FAX_STD", "RES_STD", "NOOFDOCUM", "BATCHNO"})
        EXPECT_TRUE(db().dialect().columnExists(db(), kOld, QStringLiteral("KRA"), QLatin1String(column))) << column;
    // The batch number planted before, 00000000, does not stand in for the seed 00100000; both are
    // present, which is the 2 counted after the second run.
    EXPECT_EQ(count("KRA_BATCHNO", "BATCHNO = '00100000'"), 1);
    EXPECT_EQ(count("KRA_COMPANY", "BRANCH = 'ABC'"), 1);
    EXPECT_EQ(count("KRA_PARA"), 2);
    EXPECT_EQ(count("KRA_PARA", "INTERMEDIARY_ID = '5' AND APP_NO = '1'"), 1);
    EXPECT_EQ(count("KRA_PARA", "INTERMEDIARY_ID = '6' AND APP_NO = '7'"), 1);
    EXPECT_EQ(count("DIGITAL_LOGFILE", "CODE = 'C1' AND SEGMENT IS NULL"), 1);
    EXPECT_TRUE(db().dialect().tableExists(db(), system, QStringLiteral("CUREPCAT$_PARAM_FILE")));
    EXPECT_TRUE(db().dialect().tableExists(db(), system, QStringLiteral("CURPARA")));

    // The seeds count once they are there.
    const auto again = upgrade::upgradeCompany(db(), kOld, kOld);
    EXPECT_TRUE(again.applied.isEmpty()) << again.applied.join('\n').toStdString();
    EXPECT_EQ(count("KRA_BATCHNO"), 2);
    EXPECT_EQ(count("KRA_COMPANY"), 1);
}

// Checks how failures reach the user: one message at the moment each occurs, and then a closing
// list that names the upgrade part, the statement and the reason. A refused statement must not end
// the run.
TEST_F(StartUpdationTest, EachFailureIsShownWithItsLineAndListedAtTheEnd) {
    // An instrument table of a shape this version does not expect: every seed is refused.
    test::createOldSchema(
        db(), kOld,
        {{QStringLiteral("CUINSTRUMENTS"),
          QStringLiteral("(EXCHANGE VARCHAR2(10), INSTRUMENT_TYPE VARCHAR2(10), SEQNO NUMBER(10) NOT NULL)")}});
    // The seeds name only EXCHANGE and INSTRUMENT_TYPE. SEQNO is NOT NULL and has no default, so
    // each insert is refused by the database itself.
    useOldSchema();
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});

    QStringList shown;
    for (const auto& m : dialogs.messages) {
        // The closing dialog carries another title and is checked separately, so it is left out
        // here.
        if (m.title != QLatin1String("Message"))
            continue;
        EXPECT_EQ(m.icon, ui::Icon::Information);
        EXPECT_TRUE(m.text.startsWith(QLatin1String("A value that must be given is empty: "))) << m.text.toStdString();
        // section with index 1 gives the text behind the separator: a message ending in " At
        // Line-> 41" yields "41".
        shown << m.text.section(QStringLiteral(" At Line-> "), 1);
    }
    // The list is compared in order, so it also shows that the steps ran in sequence and went on
    // after each refusal. The number 143 appears twice because two refused statements carry it.
    EXPECT_EQ(shown, (QStringList{"41", "64", "65", "143", "143"}));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Warning);
    EXPECT_TRUE(dialogs.last().text.contains(
        QStringLiteral("Schema upgrade part 1, Line 41: INSERT INTO OLDCO.CUINSTRUMENTS(EXCHANGE,INSTRUMENT_TYPE) "
                       "VALUES('NSE','FUTIRD')\n    A value that must be given is empty")))
        << dialogs.last().text.toStdString();
    EXPECT_EQ(dialogs.busyDepth, 0);
}

// The accounts owner, the third argument of upgradeCompany, may differ from the company. Ledger
// steps must then look up the columns of that owner's ledger; if they looked at the company's own,
// which is up to date, they would find nothing missing and leave the shared ledger behind.
TEST_F(StartUpdationTest, LedgerColumnsGoToTheLedgerOwnerWhoseDictionaryDecides) {
    // The company keeps its accounts in the common schema, whose ledger is older than the company's own.
    const QString common = QStringLiteral("SYSADM");
    db().dialect().createOwner(db(), common);
    // The shared ledger is built from the core declaration alone, without the columns that later
    // steps add. Names are compared through QLatin1String, since comparing the two char pointers
    // would compare addresses.
    for (const auto& table : schema::coreTables())
        if (QLatin1String(table.name) == QLatin1String("PARTYTRN"))
            db().dialect().createTable(db(), common, QStringLiteral("PARTYTRN"),
                                       db::parseColumnList(QString::fromLatin1(table.columns)));
    // The company owner is up to date, so whatever is missing lies with the common owner.
    const auto report = upgrade::upgradeCompany(db(), owner(), common);
    EXPECT_TRUE(report.succeeded()) << report.failureSummary().toStdString();
    for (const char* column : {"CHNGDATE", "BANK_USER", "UPD_TYPE", "BRCODE", "CLIENT_STATECD", "GSTNO", "P_CGST"})
        EXPECT_TRUE(db().dialect().columnExists(db(), common, QStringLiteral("PARTYTRN"), QLatin1String(column)))
            << column;
    EXPECT_TRUE(db().dialect().tableExists(db(), common, QStringLiteral("PARTYTRN_OPN")));
    // Checked on the server only: SQLite does not enforce declared text lengths, so a widening has
    // no effect to rely on there. The dereference needs the column to exist.
    if (db().engine() == db::Engine::Postgres) {
        EXPECT_EQ(
            db().dialect().columnType(db(), common, QStringLiteral("PARTYTRN"), QStringLiteral("MARGINFLAG"))->length,
            10);
    }
}

// Shows that a second program is refused while an upgrade runs, and that the refusal ends with the
// first run. The overlap is produced without threads: the failure callback runs in the middle of
// the first upgrade and starts the second from there.
TEST_F(StartUpdationTest, OneUpgradeAtATimePerCompany) {
    // An instrument table of a shape this version does not expect: the first
    // failure's message holds the run while a second program asks.
    test::createOldSchema(
        db(), kOld,
        {{QStringLiteral("CUINSTRUMENTS"),
          QStringLiteral("(EXCHANGE VARCHAR2(10), INSTRUMENT_TYPE VARCHAR2(10), SEQNO NUMBER(10) NOT NULL)")}});
    useOldSchema();
    QStringList meanwhile;
    const auto report = upgrade::upgradeCompany(db(), kOld, kOld, [&](const QString&) {
        // The callback comes once for each of the five failures. After the first of them the list
        // is no longer empty, so the second program asks just once.
        if (!meanwhile.isEmpty())
            return;
        Session second;
        // A connection of its own makes this a second program to the database. On the shared
        // connection the attempt would take place inside the first program's session.
        second.con3 = database.connect();
        second.user = kOld;
        second.vars.accUser = kOld;
        // Either outcome leaves an entry in the list, so a run that wrongly got through shows up
        // as "ran" in the comparison below.
        try {
            upgrade::upgradeCompany(second.db(), kOld, kOld);
            meanwhile << QStringLiteral("ran");
        } catch (const schema::UpgradeRunning& e) {
            meanwhile << QString::fromUtf8(e.what());
        }
        // The screen of that program says so.
        utilities::runStartUpdation(second, upgrade::upgradeRoutines(), {});
    });
    EXPECT_EQ(meanwhile, QStringList{QStringLiteral("Start Updation is running for this company on another "
                                                    "workstation. Try again when it has finished.")});
    // The first run was started directly and shows no dialogs, so the single message comes from
    // the screen of the second program.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, meanwhile.value(0));
    EXPECT_EQ(report.failures.size(), 5u) << "the first run went on to its end";
    // Once it has ended, the next run may go.
    EXPECT_NO_THROW(upgrade::upgradeCompany(*database.connect(), kOld, kOld));
}

// A rename of a column has to carry the value along. Adding the new column and dropping the old
// one would produce the same schema, so the test reads the number back under the new name.
TEST_F(StartUpdationTest, TheSebiRegistrationNumberKeepsItsValueUnderTheNameTheReportsRead) {
    test::createOldSchema(db(), kOld);
    useOldSchema();
    insert("CUPARA", {{"EXCHANGE", "NSE"}, {"COSEBIREGNO", "INZ000123456"}});
    const auto report = upgrade::upgradeCompany(db(), kOld, kOld);
    EXPECT_TRUE(report.succeeded()) << report.failureSummary().toStdString();
    EXPECT_FALSE(db().dialect().columnExists(db(), kOld, QStringLiteral("CUPARA"), QStringLiteral("COSEBIREGNO")));
    EXPECT_EQ(
        value(QStringLiteral("SELECT COSEBIREGNNO FROM %1 WHERE EXCHANGE = 'NSE'").arg(table("CUPARA"))).toString(),
        QStringLiteral("INZ000123456"));
    // The fixture's own company is checked too: upgraded and new companies must agree on the name,
    // or a report would work for just one of them.
    EXPECT_TRUE(db().dialect().columnExists(db(), test::testCompany().owner, QStringLiteral("CUPARA"),
                                            QStringLiteral("COSEBIREGNNO")))
        << "a new company has it under that name";
}

// Before a unique key can be made, rows that would break it must be reduced to one each. Users
// keep the latest by creation date, recorded rewrites keep the earliest date, and the user ids are
// compared without regard to letter case.
TEST_F(StartUpdationTest, OneUserPerIdTheLatestKeptAndTheOthersNamed) {
    test::createOldSchema(
        db(), kOld,
        {{QStringLiteral("USERFILE"),
          QStringLiteral("(USERID VARCHAR2(10), USERNAME VARCHAR2(50), PASSWRD VARCHAR2(20), RECORDID VARCHAR2(2), "
                         "PASSWRD1 VARCHAR2(200), RECORDID1 VARCHAR2(2), MULTILOGIN VARCHAR2(1), "
                         "MACHINEIP VARCHAR2(100), USER_CREATE_DATE DATE)")},
         {QStringLiteral("SCHEMA_MIGRATIONS"), QStringLiteral("(NAME VARCHAR2(60), APPLIED DATE)")}});
    useOldSchema();
    // Three spellings of one id, of which one has no date, and a second user who must not be
    // touched. A missing date counts as older than any other: the row named Oldest is listed last
    // among those removed.
    const struct {
        const char* id;
        const char* name;
        QDate created;
    } users[] = {
        {"clerk", "Oldest", QDate()},
        {"CLERK", "Earlier", QDate(2024, 1, 1)},
        {"CLERK", "Latest", QDate(2024, 6, 1)},
        {"AUDIT", "Only one", QDate(2023, 1, 1)},
    };
    for (const auto& u : users)
        insert("USERFILE", {{"USERID", u.id},
                            {"USERNAME", u.name},
                            {"USER_CREATE_DATE", u.created.isValid() ? QVariant(u.created) : QVariant()}});
    // The later date is inserted first, so keeping whichever row came first would leave the wrong
    // one. The row of 1 January 2024 is the one expected to remain.
    for (const QDate& applied : {QDate(2024, 2, 1), QDate(2024, 1, 1)})
        insert("SCHEMA_MIGRATIONS", {{"NAME", "activity flags of four exchanges"}, {"APPLIED", applied}});

    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});

    // Four rows become two: the latest CLERK and AUDIT.
    EXPECT_EQ(count("USERFILE"), 2);
    EXPECT_EQ(count("USERFILE", "USERNAME = 'Latest' AND USERID = 'CLERK'"), 1);
    // The message names each removed row with its id as stored and its user name, newest first, so
    // that the user can recognise what is gone.
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral(
        "User id CLERK was stored 3 times: the latest is kept, removed CLERK (Earlier), clerk (Oldest).")))
        << dialogs.last().text.toStdString();
    EXPECT_EQ(
        count("SCHEMA_MIGRATIONS", "NAME = 'activity flags of four exchanges' AND APPLIED = ?", {QDate(2024, 1, 1)}),
        1);
    EXPECT_EQ(count("SCHEMA_MIGRATIONS", "NAME = 'activity flags of four exchanges'"), 1);
    // The key refuses the same id again, whatever its letter case.
    try {
        insert("USERFILE", {{"USERID", "Clerk"}, {"USERNAME", "Another"}});
        ADD_FAILURE() << "a second CLERK was stored";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.is(db::ora::UniqueViolated)) << e.what();
    }
    try {
        insert("SCHEMA_MIGRATIONS", {{"NAME", "activity flags of four exchanges"}, {"APPLIED", QDate(2025, 1, 1)}});
        ADD_FAILURE() << "a rewrite was recorded twice";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.is(db::ora::UniqueViolated)) << e.what();
    }
}

// Seeds that test for a row and then insert it could both find nothing when two programs run
// together. The counts afterwards must be those of a single run.
TEST_F(StartUpdationTest, TwoProgramsUpgradingAtOnceDuplicateNothing) {
    test::createOldSchema(db(), kOld, {{QStringLiteral("GSTSTATEMST"), kGstStates}});
    useOldSchema();
    insert("CUPARA", {{"EXCHANGE", "NSE"}, {"COMPANY", "OLD BROKING"}});
    insert("GSTSTATEMST", {{"CODE", "27"}, {"NAME", "MAHARASHTRA"}, {"UT", "N"}});
    int refused = 0;
    // Each of the two runs uses a session of its own. UpgradeRunning is an accepted outcome and is
    // counted; another failure shows in the report.
    test::atOnce(database, kOld, 2, [&](Session& s, int) {
        try {
            const auto report = upgrade::upgradeCompany(s.db(), kOld, kOld);
            EXPECT_TRUE(report.succeeded()) << report.failureSummary().toStdString();
        } catch (const schema::UpgradeRunning&) {
            ++refused;
        }
    });
    // 0 means that the runs followed one another, 1 that one was turned away. With 2 nobody would
    // have done the upgrade.
    EXPECT_LE(refused, 1);
    EXPECT_EQ(count("STAXMST", "TAXTYPE IN ('CGST', 'SGST', 'IGST', 'UTT')"), 12);
    // One state in the table, hence four accounts; doubled seeds would give 8.
    EXPECT_EQ(count("CUPARTYMST", "PAR_CODE LIKE '%GST-%' OR PAR_CODE LIKE 'UTT-%'"), 4);
    EXPECT_EQ(count("CUINSTRUMENTS", "EXCHANGE = 'USE' AND INSTRUMENT_TYPE = 'FUTCUR'"), 1);
    // The difference is 0 only if no name occurs twice: three rows with two names would give 1. A
    // row without a name would show as well, because COUNT(DISTINCT NAME) leaves NULL out.
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT NAME) FROM %1").arg(table("SCHEMA_MIGRATIONS")))
            .toInt(),
        0);
}

// Driven by the list test::kOlderColumns, which gives for each column its table, its older type
// and a value that fills it. A new widening is covered by adding an entry there, without a change
// here.
TEST_F(StartUpdationTest, TheWideningsRunOnOlderNarrowerColumnsAndKeepEveryValue) {
    test::createOldSchema(db(), kOld);
    useOldSchema();
    // One row per table, its older columns filled to their width.
    QHash<QString, QList<const test::OlderColumn*>> byTable;
    // The loop takes references and keeps pointers to the entries of the list itself. With a copy
    // as loop variable the pointers would be left dangling.
    for (const test::OlderColumn& older : test::kOlderColumns)
        byTable[QLatin1String(older.table)] << &older;
    // All older columns of a table go into one insert. The check further down selects without a
    // condition and so depends on there being a single row per table.
    for (auto it = byTable.cbegin(); it != byTable.cend(); ++it) {
        QStringList columns, marks;
        db::Params values;
        for (const test::OlderColumn* older : *it) {
            columns << QLatin1String(older->column);
            marks << QStringLiteral("?");
            values.add(QString::fromLatin1(older->value));
        }
        db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(table(it.key()), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     values);
    }
    const auto report = upgrade::upgradeCompany(db(), kOld, kOld);
    // Asserted, because the loop below dereferences column types that may not exist after a failed
    // upgrade.
    ASSERT_TRUE(report.succeeded()) << report.failureSummary().toStdString();
    for (const test::OlderColumn& older : test::kOlderColumns) {
        // The list uses the older table name, while the upgraded schema and the fresh company know
        // the table as CUPOSITION.
        const QString table = QLatin1String(older.table) == QLatin1String("POSITION") ? QStringLiteral("CUPOSITION")
                                                                                      : QLatin1String(older.table);
        const QString column = QLatin1String(older.column);
        // As wide as a new company's, and the value as it was.
        EXPECT_EQ(db().dialect().columnType(db(), kOld, table, column)->declaration(),
                  db().dialect().columnType(db(), owner(), table, column)->declaration())
            << older.table << "." << older.column;
        if (table == QLatin1String("CUPOSITION"))
            continue;  // the position file's rows do not outlive its old table
        // The local variable hides the fixture's method of the same name, hence this->table.
        const QVariant stored = value(QStringLiteral("SELECT %1 FROM %2").arg(column, this->table(table)));
        // The older declared type decides how to compare: a number may come back in another
        // spelling, such as 1.5 for 1.50, so numbers are compared by value and the rest as text.
        const bool number = db::parseColumnType(QLatin1String(older.declared)).kind == db::ColumnType::Kind::Number;
        if (number)
            EXPECT_EQ(stored.toDouble(), QString::fromLatin1(older.value).toDouble())
                << older.table << "." << older.column;
        else
            EXPECT_EQ(stored.toString(), QString::fromLatin1(older.value)) << older.table << "." << older.column;
    }
    // The ledger's cheque number now takes the codes margin postings write.
    db().execute(QStringLiteral("UPDATE %1 SET CHQNO = ?").arg(table("PARTYTRN")), {QStringLiteral("MRG-0042")});
    EXPECT_EQ(value(QStringLiteral("SELECT CHQNO FROM %1").arg(table("PARTYTRN"))).toString(),
              QStringLiteral("MRG-0042"));
}

// "Start Updation" rewrites the company's passwords of the earlier protected
// form in their place and says so; a workstation without the site's key
// leaves them as they are and names them.
TEST_F(StartUpdationTest, PasswordsOfTheEarlierFormAreRewrittenOrNamed) {
    db().execute(QStringLiteral("UPDATE %1 SET SMTPASSWORD = ?").arg(table("CUPARA")), {test::kEarlierForm});
    // Each row was given the same text, so MAX serves to fetch one value whatever the number of
    // rows.
    const auto stored = [this] {
        return value(QStringLiteral("SELECT MAX(SMTPASSWORD) FROM %1").arg(table("CUPARA"))).toString();
    };
    const QTemporaryDir elsewhere;
    // Points the program at a key file in a new and empty directory, so the key cannot be found.
    // The variable is cleared right after the run, or the later runs would also be without a key.
    qputenv("VELTO_SITE_KEY", elsewhere.filePath(QStringLiteral("site.key")).toLocal8Bit());
    const auto withoutKey = upgrade::upgradeCompany(db(), owner(), owner());
    qunsetenv("VELTO_SITE_KEY");
    EXPECT_EQ(stored(), test::kEarlierForm);
    // Asserted, because the entry is then taken by index. Exactly one note is expected for the
    // column, however many rows it has.
    ASSERT_EQ(withoutKey.notes.filter(QStringLiteral("CUPARA.SMTPASSWORD")).size(), 1)
        << withoutKey.notes.join('\n').toStdString();
    EXPECT_TRUE(withoutKey.notes.filter(QStringLiteral("CUPARA.SMTPASSWORD"))[0].startsWith(QStringLiteral(
        "The protected password of CUPARA.SMTPASSWORD was not rewritten in its place: The site key file")));

    // Has to stay in scope to the end of the test: both the rewriting and the later reading of the
    // password depend on the key.
    const test::EarlierSiteKey key;
    const qint64 rows = count(tables::CUPARA);
    const auto report = upgrade::upgradeCompany(db(), owner(), owner());
    EXPECT_TRUE(report.notes.contains(
        QStringLiteral("Protected passwords rewritten in their place: CUPARA.SMTPASSWORD (%1 rows)").arg(rows)))
        << report.notes.join('\n').toStdString();
    // The prefix ENC2: marks the newer form. Comparing with the number of all rows shows that none
    // was left in the earlier one.
    EXPECT_EQ(count(tables::CUPARA, "SMTPASSWORD LIKE 'ENC2:%'"), rows);
    // The stored text is opened under the name of its column, and the result must be the secret
    // that the earlier form held. A changed prefix alone would not show that the password is still
    // usable.
    EXPECT_EQ(secrets::reveal(stored(), QStringLiteral("CUPARA.SMTPASSWORD")), test::kEarlierSecret);
    EXPECT_TRUE(upgrade::upgradeCompany(db(), owner(), owner()).notes.filter(QStringLiteral("SMTPASSWORD")).isEmpty());
}

// Trades older versions stored without a multiplier take their contract's
// (1 where the contract master leaves it empty): the start-up repairs them
// once in the schema's life, "Start Updation" on every run, and each says
// how many rows it changed and names the trades whose contract the master
// lacks, which keep what they hold.
TEST_F(StartUpdationTest, TradesWithoutAMultiplierTakeTheirContractsAndTheRunSaysHowMany) {
    // The table that records finished rewrites is made beforehand, because here the start-up's
    // steps run before any upgrade could have created it.
    test::createOldSchema(db(), kOld,
                          {{QStringLiteral("SCHEMA_MIGRATIONS"), QStringLiteral("(NAME VARCHAR2(60), APPLIED DATE)")}});
    useOldSchema();
    // JPYINR has 0.01 in the contract master; USDINR has no multiplier there, which counts as 1. A
    // third name, GONE, is used by a trade and is missing from the master.
    for (const auto& [contract, multiplier] : {std::pair{"JPYINR", QVariant(0.01)}, std::pair{"USDINR", QVariant()}})
        insert("CUCONTRACTS", {{"CONTNAME", contract}, {"EXCHANGE", "NSE"}, {"COMULTIPLIER", multiplier}});
    int serial = 0;
    const auto trade = [&](const char* contract, const QVariant& multiplier) {
        insert("CUTRNMAST", {{"TRN_SLNO", ++serial},
                             {"CLIENTCODE", "C1"},
                             {"EXCHANGE", "NSE"},
                             {"SECURITYNAME", contract},
                             {"MULTIPLIER", multiplier}});
    };
    // Trades 1 to 6: 1 and 2 take 0.01 from JPYINR, 3 holds it already, 4 keeps its own 10
    // although the contract counts as 1, 5 takes 1 from USDINR, and 6 has no contract to take a
    // value from. So three are repaired, one is named, and two are left alone.
    for (const auto& [contract, multiplier] :
         {std::pair{"JPYINR", QVariant()}, std::pair{"JPYINR", QVariant(0)}, std::pair{"JPYINR", QVariant(0.01)},
          std::pair{"USDINR", QVariant(10)}, std::pair{"USDINR", QVariant(0)}, std::pair{"GONE", QVariant()}})
        trade(contract, multiplier);
    const auto stored = [&] {
        return rows(QStringLiteral("SELECT TRN_SLNO, MULTIPLIER FROM %1 ORDER BY TRN_SLNO").arg(table("CUTRNMAST")));
    };
    const QString unknown = QStringLiteral(
        "CUTRNMAST: 1 trade(s) hold no multiplier (empty or 0) and name a contract the contract master lacks, which "
        "alone could give it. Give each its multiplier in the trade book, or its contract to the master; the next "
        "Start Updation repairs what it then can.\n(serial 6) on NSE, client C1, GONE: multiplier empty");

    QStringList notes;
    ensure(session, trades::multiplierRepairsOnce(), notes);
    // In these texts ~ stands for an empty value, so trade 6 is still NULL and was not set to 0 or
    // 1.
    EXPECT_EQ(stored(), (QStringList{"1|0.01", "2|0.01", "3|0.01", "4|10", "5|1", "6|~"}));
    EXPECT_EQ(notes, (QStringList{QStringLiteral("CUTRNMAST: 3 trade(s) held no multiplier (empty or 0) and now hold "
                                                 "their contract's."),
                                  unknown}));
    // Once is once: a row an older workstation writes later waits for "Start Updation".
    trade("JPYINR", 0);
    notes.clear();
    ensure(session, trades::multiplierRepairsOnce(), notes);
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_EQ(stored().last(), QStringLiteral("7|0"));

    // Only trade 7 is left to repair, hence the count of 1 in the dialog, while trade 6 is named
    // again with the same text as before.
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});
    EXPECT_EQ(stored(), (QStringList{"1|0.01", "2|0.01", "3|0.01", "4|10", "5|1", "6|~", "7|0.01"}));
    EXPECT_TRUE(dialogs.last().text.contains(
        QStringLiteral("CUTRNMAST: 1 trade(s) held no multiplier (empty or 0) and now hold their contract's.")))
        << dialogs.last().text.toStdString();
    EXPECT_TRUE(dialogs.last().text.contains(unknown)) << dialogs.last().text.toStdString();
    EXPECT_FALSE(dialogs.last().text.contains(QStringLiteral("as every figure read them")));
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});
    // The wording matters: "held no multiplier" belongs to the note on repaired trades, whereas
    // the note on trade 6 says "hold no multiplier". The second may still appear without failing
    // this check.
    EXPECT_FALSE(dialogs.last().text.contains(QStringLiteral("held no multiplier"))) << "nothing left to change";
}

// An older company holds multipliers that are no positive number, in each
// trade book: the empty text and blanks an embedded database kept, a
// negative one, a text, NaN. The upgrade repairs what has no multiplier from
// its contract and names by trade what only the clerk can correct, and
// neither it nor the start-up is refused for them; the check of the earlier
// rule goes at once, the named trades can still be changed, and every
// multiplier written meanwhile keeps the rule. Once they are corrected the
// next run makes each book refuse every value that is no positive number, on
// both engines.
TEST_F(StartUpdationTest, MultipliersThatAreNoNumberAreRepairedOrNamedThenRefused) {
    test::createOldSchema(db(), kOld,
                          {{QStringLiteral("SCHEMA_MIGRATIONS"), QStringLiteral("(NAME VARCHAR2(60), APPLIED DATE)")}});
    useOldSchema();
    const bool embedded = db().engine() == db::Engine::Sqlite;
    const QStringList books{QStringLiteral("CUTRNMAST"), QStringLiteral("CUCTRNMAST")};
    insert("CUCONTRACTS", {{"CONTNAME", "USDINR"}, {"EXCHANGE", "NSE"}, {"COMULTIPLIER", 1}});
    // As older versions left them, each where its engine can hold it.
    const struct {
        // The values are pieces of SQL text. The flag is false for those that a numeric column on
        // the server refuses; SQLite stores a text in such a column, so they can be planted there.
        // NaN is a valid numeric value for Postgres.
        const char* stored;
        bool everywhere;
    } older[] = {{"NULL", true}, {"0", true},      {"''", false},   {"' '", false},
                 {"-1", true},   {"'abc'", false}, {"'NaN'", true}, {"10", true}};
    // The serial advances only for rows really inserted, so it depends on the engine: -1 is serial
    // 5 on SQLite and 3 on the server, and the last one is 8 or 5.
    int serial = 0;
    for (const auto& o : older) {
        if (!o.everywhere && !embedded)
            continue;
        ++serial;
        // The value is placed in the statement as a literal and not bound, so that the engine sees
        // NULL or a quoted text just as written.
        for (const QString& book : books)
            db().execute(QStringLiteral("INSERT INTO %1 (TRN_SLNO, TRADENO, TRADE_DATE, EXCHANGE, CLIENTCODE, "
                                        "SECURITYNAME, MULTIPLIER) VALUES (?, ?, ?, 'NSE', 'C1', 'USDINR', %2)")
                             .arg(table(book), QLatin1String(o.stored)),
                         {serial, 1000 + serial, QDate(2026, 12, 15)});
    }
    // The checks of a book are named after the book plus a suffix, so one helper serves both books
    // and the different rules.
    const auto checked = [&](const QString& book, const QString& check) {
        return db().dialect().checkExists(db(), kOld, book, book + check);
    };
    // The check of the earlier rule, as the version before left it where it
    // could make it beside such rows.
    if (embedded)
        for (const QString& book : books)
            db().dialect().addCheck(db(), kOld, book, book + QStringLiteral("_MULTIPLIER_CK"),
                                    QStringLiteral("%1MULTIPLIER > 0"));
    // Builds the expected description of one trade. The trade number is the serial plus 1000, so
    // 1005 gives "trade 1005 (serial 5)".
    const auto line = [&](int tradeNo, const char* multiplier) {
        return QStringLiteral("trade %1 (serial %2) of 15-12-2026 on NSE, client C1, USDINR: multiplier %3")
            .arg(tradeNo)
            .arg(tradeNo - 1000)
            .arg(QLatin1String(multiplier));
    };
    // Values that are not plain numbers are expected in quotation marks, and -1 without them.
    // SQLite names three trades, the server two, because 'abc' could not be stored there.
    const QStringList named = embedded ? QStringList{line(1005, "-1"), line(1006, "\"abc\""), line(1007, "\"NaN\"")}
                                       : QStringList{line(1003, "-1"), line(1004, "\"NaN\"")};
    const int negative = embedded ? 5 : 3;

    // The report is copied at once, as the later run replaces the last dialog.
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});
    const QString report = dialogs.last().text;
    QStringList notes;
    // The start-up works on the same unfinished books. It must add its notes and carry on, since a
    // throw here would keep users out until the trades are corrected.
    EXPECT_NO_THROW(ensure(session, upgrade::declaredSteps(), notes)) << "the start-up is not refused";
    for (const QString& book : books) {
        SCOPED_TRACE(book.toStdString());
        EXPECT_TRUE(report.contains(QStringLiteral("%1: %2 trade(s) held no multiplier (empty or 0) and now hold "
                                                   "their contract's.")
                                        .arg(book)
                                        .arg(embedded ? 4 : 2)))
            << report.toStdString();
        for (const QString& text : {report, notes.join('\n')}) {
            EXPECT_TRUE(text.contains(QStringLiteral("%1: %2 trade(s) hold a multiplier that is no positive number")
                                          .arg(book)
                                          .arg(named.size())))
                << text.toStdString();
            EXPECT_TRUE(text.contains(named.join('\n'))) << text.toStdString();
        }
        // On SQLite the four are NULL, 0, the empty text and the blank; on the server NULL and 0.
        // They take the 1 of USDINR.
        EXPECT_EQ(count(book, QStringLiteral("MULTIPLIER = 1")), embedded ? 4 : 2) << "the empty and 0 ones";
        EXPECT_EQ(count(book, QStringLiteral("MULTIPLIER = 10")), 1) << "a number stays";
        EXPECT_FALSE(checked(book, QStringLiteral("_MULTIPLIER_NUMBER_CK"))) << "the check waits for the named trades";
        EXPECT_FALSE(checked(book, QStringLiteral("_MULTIPLIER_CK"))) << "the earlier check goes at once";
        // Meanwhile a named trade can be changed, and no multiplier written
        // breaks the rule.
        EXPECT_EQ(db().execute(QStringLiteral("UPDATE %1 SET CLIENTCODE = 'C2' WHERE TRN_SLNO = ?").arg(table(book)),
                               {negative}),
                  1);
        for (const char* write : {"INSERT INTO %1 (TRN_SLNO, MULTIPLIER) VALUES (99, 0)",
                                  "INSERT INTO %1 (TRN_SLNO, MULTIPLIER) VALUES (99, -1)",
                                  "UPDATE %1 SET MULTIPLIER = -2 WHERE TRN_SLNO = %2"}) {
            // The inserts have no second placeholder; it is the UPDATE that needs the serial of
            // the negative trade.
            const QString sql = QString::fromLatin1(write).arg(table(book)).arg(negative);
            try {
                db().execute(sql);
                ADD_FAILURE() << "stored: " << sql.toStdString();
            } catch (const db::DbError& e) {
                EXPECT_TRUE(e.is(db::ora::CheckViolated)) << e.what();
            }
        }
        // Corrects exactly the named trades. The upper bound is needed for NaN and texts: Postgres
        // sorts NaN above every number and SQLite sorts text above numbers, so both pass "> 0" and
        // are caught by "< 100". The values 1 and 10 lie inside the range and stay.
        db().execute(QStringLiteral("UPDATE %1 SET MULTIPLIER = 2 WHERE NOT (MULTIPLIER > 0 AND MULTIPLIER < 100)")
                         .arg(table(book)));
    }
    // With no offending row left, this run can put the full check on both books.
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});
    EXPECT_FALSE(dialogs.last().text.contains(QStringLiteral("no positive number")))
        << dialogs.last().text.toStdString();

    // Every value that is no positive number is refused, written as a
    // literal or bound; the server's type refuses a text before any check.
    const db::Params none;
    // Each value is tried as an insert and as an update. The flag tells which refusal to expect on
    // the server: true for values that fit the column's type and must be stopped by the check,
    // false for those that the type turns away first.
    const struct {
        QString value;
        db::Params params;
        bool aNumberToTheServer;  // which its check, not its type, refuses
    } refused[] = {{"0", none, true},
                   {"-1", none, true},
                   {"'NaN'", none, true},
                   {"''", none, false},
                   {"' '", none, false},
                   {"'abc'", none, false},
                   {"?", {QStringLiteral("abc")}, false},
                   {"?", {std::numeric_limits<double>::infinity()}, false}};
    for (const QString& book : books) {
        SCOPED_TRACE(book.toStdString());
        ASSERT_TRUE(checked(book, QStringLiteral("_MULTIPLIER_NUMBER_CK")));
        // The interim rule may exist as a trigger or as a check, depending on the engine, so both
        // forms are looked for and neither may remain.
        EXPECT_FALSE(db().dialect().triggerExists(db(), kOld, book + QStringLiteral("_MULTIPLIER_NEW_CK")) ||
                     checked(book, QStringLiteral("_MULTIPLIER_NEW_CK")))
            << "the rule on new values gave way to it";
        for (const auto& r : refused)
            for (const char* write :
                 {"INSERT INTO %1 (TRN_SLNO, MULTIPLIER) VALUES (99, %2)", "UPDATE %1 SET MULTIPLIER = %2"}) {
                // The UPDATE has no condition and so touches every trade of the book, which is why
                // the count after the loop can show whether a refused statement left anything
                // behind.
                const QString sql = QString::fromLatin1(write).arg(table(book), r.value);
                try {
                    db().execute(sql, r.params);
                    ADD_FAILURE() << "stored: " << sql.toStdString();
                } catch (const db::DbError& e) {
                    // On SQLite each refusal must come from the check. On the server that is
                    // required only where the flag is set; elsewhere any database error is
                    // accepted.
                    EXPECT_TRUE(e.is(db::ora::CheckViolated) || !(embedded || r.aNumberToTheServer)) << e.what();
                }
            }
        // The trades corrected to 2 are as many as were named, three on SQLite and two on the
        // server.
        EXPECT_EQ(count(book, QStringLiteral("MULTIPLIER = 2")), embedded ? 3 : 2) << "nothing half-written";
        // The number of changed rows equals the last serial, 8 or 5, so none of the refused
        // inserts with serial 99 was stored.
        EXPECT_EQ(db().execute(QStringLiteral("UPDATE %1 SET MULTIPLIER = ?").arg(table(book)), {0.01}), serial)
            << "a positive number is taken";
    }
}

// Older data holds some clients' settings twice. "Start Updation" names
// each twin pair and the columns its rows differ in, deletes nothing, and
// keeps the key of one row per client and exchange off until the client
// master has merged them; then the key holds and refuses a twin.
TEST_F(StartUpdationTest, TwinSettingsAreListedAndTheKeyWaitsForTheirMerge) {
    test::createOldSchema(db(), kOld,
                          {{QStringLiteral("SCHEMA_MIGRATIONS"), QStringLiteral("(NAME VARCHAR2(60), APPLIED DATE)")}});
    useOldSchema();
    // C1 has two rows on NSE that differ in method and one on BSE that is no twin; C2 has two
    // identical rows on NSE. That gives two pairs, and only the line for C1 names a differing
    // column.
    for (const auto& [party, exchange, method] :
         {std::tuple{"C1", "NSE", "Charge"}, std::tuple{"C1", "NSE", "Pay"}, std::tuple{"C1", "BSE", "Pay"},
          std::tuple{"C2", "NSE", "Pay"}, std::tuple{"C2", "NSE", "Pay"}})
        insert("CUPARTYMST_FIXES", {{"PARTY_CD", party}, {"EXCHANGE", exchange}, {"BROKERAGEMETHOD", method}});
    // The key is looked up as an index by name, so its presence can be tested without trying an
    // insert.
    const auto keyHolds = [&] { return db().dialect().indexExists(db(), kOld, QLatin1String(kSettingsKey)); };

    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});
    EXPECT_TRUE(dialogs.last().text.contains(
        QStringLiteral("Client settings held twice on an exchange (2): one row per client and exchange is kept by a "
                       "key once they are merged in the client master.\nC1 on NSE: 2 rows, differing in "
                       "BROKERAGEMETHOD\nC2 on NSE: 2 rows")))
        << dialogs.last().text.toStdString();
    EXPECT_FALSE(keyHolds());
    EXPECT_EQ(count("CUPARTYMST_FIXES"), 5) << "nothing deleted without the user's word";

    // After C1 is merged C2 still has its pair, so the key cannot be made before the second pass.
    for (const char* party : {"C1", "C2"})
        clients::mergeClientSettings(session, QLatin1String(party), QStringLiteral("NSE"));
    EXPECT_TRUE(keyHolds()) << "made as soon as the last twins are merged";
    // Of Charge and Pay for C1 on NSE, Pay is the one left. The BSE row is untouched, and the two
    // equal rows of C2 have become one.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, EXCHANGE, BROKERAGEMETHOD FROM %1 ORDER BY PARTY_CD, EXCHANGE")
                       .arg(table("CUPARTYMST_FIXES"))),
              (QStringList{"C1|BSE|Pay", "C1|NSE|Pay", "C2|NSE|Pay"}));
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});
    EXPECT_FALSE(dialogs.last().text.contains(QStringLiteral("held twice"))) << dialogs.last().text.toStdString();
    try {
        insert("CUPARTYMST_FIXES", {{"PARTY_CD", "C2"}, {"EXCHANGE", "NSE"}});
        ADD_FAILURE() << "a twin was stored";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.is(db::ora::UniqueViolated)) << e.what();
    }
}

// A copy of an older company as a site brings it to this version: trades of
// both books stored without a multiplier and a client's settings held twice.
// "Start Updation" repairs the multipliers, saying how many, and names the
// twins, deleting nothing; the start-up then leaves the twins and the key
// alone without a word; once the client master has merged them the row left
// is the one every figure read, and the key holds.
TEST_F(StartUpdationTest, AnUpgradedOlderCompanyHoldsOneMultiplierPerTradeAndOneSettingsRowOnceMerged) {
    // COTRNMAST is given no column for the contract name, so its trades cannot refer to any
    // contract. The upgrade has to cope with that and not take them for repaired.
    test::createOldSchema(
        db(), kOld,
        {{QStringLiteral("SCHEMA_MIGRATIONS"), QStringLiteral("(NAME VARCHAR2(60), APPLIED DATE)")},
         {QStringLiteral("COTRNMAST"), QStringLiteral("(TRN_SLNO NUMBER(10), CLIENTCODE VARCHAR2(10), "
                                                      "EXCHANGE VARCHAR2(10), MULTIPLIER NUMBER(14,6))")}});
    useOldSchema();
    // Inserted without a multiplier, so the contract counts as 1; that is the value trades 1 and 2
    // receive.
    insert("CUCONTRACTS", {{"CONTNAME", "USDINR"}, {"EXCHANGE", "NSE"}});
    int serial = 0;
    // Serials run on across the two books: 1 to 3 in CUTRNMAST, 4 and 5 in COTRNMAST. The contract
    // name is set by the UPDATE after the loop, because only the first book has that column at
    // this point.
    for (const auto& [book, multiplier] : {std::pair{"CUTRNMAST", QVariant()}, std::pair{"CUTRNMAST", QVariant(0)},
                                           std::pair{"CUTRNMAST", QVariant(0.01)}, std::pair{"COTRNMAST", QVariant(0)},
                                           std::pair{"COTRNMAST", QVariant(10)}})
        insert(book, {{"TRN_SLNO", ++serial}, {"CLIENTCODE", "C1"}, {"EXCHANGE", "NSE"}, {"MULTIPLIER", multiplier}});
    db().execute(QStringLiteral("UPDATE %1 SET SECURITYNAME = 'USDINR'").arg(table("CUTRNMAST")));
    // The two NSE rows differ in method and opening balance, so both columns must be named. The
    // BSE row is there to show that one row per exchange is not a twin.
    for (const auto& [exchange, method, opening] :
         {std::tuple{"NSE", "Charge", 0.0}, std::tuple{"NSE", "Pay", 250.5}, std::tuple{"BSE", "Pay", 10.0}})
        insert("CUPARTYMST_FIXES",
               {{"PARTY_CD", "C1"}, {"EXCHANGE", exchange}, {"BROKERAGEMETHOD", method}, {"OPBAL", opening}});
    const auto multipliers = [&](const char* book) {
        return rows(QStringLiteral("SELECT TRN_SLNO, MULTIPLIER FROM %1 ORDER BY TRN_SLNO").arg(table(book)));
    };
    const auto keyHolds = [&] { return db().dialect().indexExists(db(), kOld, QLatin1String(kSettingsKey)); };
    // The inner query is left open, so the same outer statement can read the folded settings first
    // and the plain table after the merge. Both results then have the same columns and order.
    const QString settings =
        QStringLiteral("SELECT PARTY_CD, EXCHANGE, BROKERAGEMETHOD, OPBAL FROM (%1) S ORDER BY EXCHANGE");
    // Taken before the upgrade, while the twins are still there: this is the answer that the
    // merged table must give at the end.
    const QStringList figuresRead =
        rows(settings.arg(foldedSettingsSql(session, {QStringLiteral("BROKERAGEMETHOD"), QStringLiteral("OPBAL")})));

    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});
    const QString report = dialogs.last().text;
    EXPECT_EQ(multipliers("CUTRNMAST"), (QStringList{"1|1", "2|1", "3|0.01"})) << "the contract's, read by its rule";
    EXPECT_EQ(multipliers("COTRNMAST"), (QStringList{"4|0", "5|10"})) << "a trade naming no contract keeps its 0";
    // Trade 4 is described without a contract name, since its book had none to store. The order of
    // the differing columns is part of the expected text.
    for (const char* line :
         {"CUTRNMAST: 2 trade(s) held no multiplier (empty or 0) and now hold their contract's.",
          "COTRNMAST: 1 trade(s) hold no multiplier (empty or 0) and name a contract the contract master lacks",
          "(serial 4) on NSE, client C1: multiplier 0", "C1 on NSE: 2 rows, differing in OPBAL, BROKERAGEMETHOD"})
        EXPECT_TRUE(report.contains(QLatin1String(line))) << line << "\n" << report.toStdString();
    EXPECT_FALSE(keyHolds());
    EXPECT_EQ(count("CUPARTYMST_FIXES"), 3) << "nothing deleted without the user's word";
    // From now on the books hold the rule themselves, COTRNMAST on what is
    // written while its 0 waits: no writer stores a 0 again.
    for (const char* book : {"CUTRNMAST", "COTRNMAST"})
        for (const char* write : {"INSERT INTO %1 (TRN_SLNO, MULTIPLIER) VALUES (9, 0)", "UPDATE %1 SET MULTIPLIER = 0",
                                  "UPDATE %1 SET MULTIPLIER = -1"}) {
            const QString sql = QString::fromLatin1(write).arg(table(book));
            try {
                db().execute(sql);
                ADD_FAILURE() << "stored: " << sql.toStdString();
            } catch (const db::DbError& e) {
                EXPECT_TRUE(e.is(db::ora::CheckViolated)) << e.what();
            }
        }
    EXPECT_EQ(multipliers("CUTRNMAST"), (QStringList{"1|1", "2|1", "3|0.01"})) << "nothing half-written";

    QStringList notes;
    // The same declared steps that the start-up runs. They must neither merge the twins nor create
    // the key, and unlike "Start Updation" they are not to mention the twins.
    ensure(session, upgrade::declaredSteps(), notes);
    EXPECT_TRUE(notes.filter(QStringLiteral("held twice")).isEmpty())
        << "the log-in names no twins: " << notes.join('\n').toStdString();
    EXPECT_FALSE(keyHolds());
    EXPECT_EQ(count("CUPARTYMST_FIXES"), 3);

    clients::mergeClientSettings(session, QStringLiteral("C1"), QStringLiteral("NSE"));
    EXPECT_TRUE(keyHolds());
    // Reads the table directly, without folding. Equality with the earlier result means that the
    // merge chose the values users had been seeing.
    EXPECT_EQ(rows(settings.arg(QStringLiteral("SELECT * FROM ") + table("CUPARTYMST_FIXES"))), figuresRead);
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});
    EXPECT_FALSE(dialogs.last().text.contains(QStringLiteral("held twice"))) << dialogs.last().text.toStdString();
    EXPECT_FALSE(dialogs.last().text.contains(QStringLiteral("held no multiplier")));
    // BSE had a single row all along; a second one is now refused, so the key covers exchanges
    // that were not merged as well.
    EXPECT_THROW(insert("CUPARTYMST_FIXES", {{"PARTY_CD", "C1"}, {"EXCHANGE", "BSE"}}), db::DbError);
}

// On a server the program's own account may make no role: company creation
// and "Start Updation" leave the builder's log-ons to the administrative
// account, and say so where there is none.
TEST_F(StartUpdationTest, OnAServerTheAdministrativeAccountMakesTheBuildersLogOns) {
    // SQLite has no roles, so there is nothing to test on it.
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's roles";
    // If the test account could create roles or were a superuser, the steps below would succeed
    // without the administrative account and prove nothing.
    EXPECT_EQ(rows(QStringLiteral("SELECT rolcreaterole, rolcreatedb, rolsuper FROM pg_roles WHERE rolname = "
                                  "CURRENT_USER")),
              QStringList{QStringLiteral("false|false|false")})
        << "the suite's application account is a site's";
    // Roles are the server's, shared by every test database: a name of its own.
    schema::CompanySetup company = test::testCompany();
    // The process id keeps apart the roles of test programs that run against the same server at
    // the same time.
    company.owner = QStringLiteral("QB%1").arg(QCoreApplication::applicationPid());
    upgrade::createCompany(db(), company, upgrade::declaredSteps());
    const QString role = db::queryRole(company.owner);
    // Declared before the role is created, so the clean-up also happens when an assertion ends the
    // test early.
    const test::QueryRoleDropped dropped(database, company.owner);
    // A role of that name there already, as earlier versions made it (no
    // log-on) and given a membership by hand: made the builder's, it keeps
    // no membership to set its role to.
    database.administrative()->execute(QStringLiteral("CREATE ROLE %1 NOLOGIN IN ROLE pg_read_all_data").arg(role));
    session.user = company.owner;
    session.vars.accUser = company.owner;

    // Without an administrative log-on the run still completes and names the settings that would
    // supply one. The query builder then cannot open.
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("(USER3 and PUSER3)")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_THROW(utilities::QueryBuilderLogOn{session}, db::DbError);

    dialogs.messages.clear();
    // Handed over as a function, so the run itself decides when to open the administrative
    // connection.
    const utilities::AdministrativeLogOn administrative = [&] { return database.administrative(); };
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), administrative);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString done = dialogs.messages[0].text;
    EXPECT_TRUE(done.startsWith(QStringLiteral("Updations Completed Successfully"))) << done.toStdString();
    EXPECT_TRUE(
        done.endsWith(QStringLiteral("\n\nThe Query Builder's database log-ons %1_1 to %1_16 were made.").arg(role)))
        << done.toStdString();
    // Tries one query through a newly opened log-on, as the query builder would, and turns a
    // database error into false. The limit of 20 seconds keeps a hanging query from holding up the
    // test.
    const auto reads = [&](const QString& table) {
        try {
            const utilities::QueryBuilderLogOn logOn(session);
            db::StatementCancel cancel;
            utilities::runTypedQuery(*logOn.open(), company.owner, {company.owner},
                                     QStringLiteral("SELECT * FROM %1").arg(table), std::chrono::seconds(20), cancel,
                                     [](db::Query&) {});
            return true;
        } catch (const db::DbError&) {
            return false;
        }
    };
    EXPECT_TRUE(reads(db::qualified(company.owner, QStringLiteral("CUPARTYMST"))));
    EXPECT_FALSE(reads(db::qualified(test::testCompany().owner, QStringLiteral("CUPARA")))) << "another company's";
    EXPECT_FALSE(reads(db::qualified(company.owner, QStringLiteral("USERFILE"))));
    // Attempts to switch to pg_read_all_data within the query and then read USERFILE through
    // query_to_xml. It has to fail, because the role is no longer a member and so cannot change to
    // it.
    EXPECT_FALSE(reads(QStringLiteral("(SELECT set_config('role', 'pg_read_all_data', true), query_to_xml('select * "
                                      "from %1.userfile', true, false, '') FROM %1.CUPARA) AS T")
                           .arg(company.owner)));
    // Looks at the cause directly: the role itself may be a member of nothing, or a log-on could
    // pass through it to wider rights.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM pg_auth_members M JOIN pg_roles R ON R.oid = M.member "
                                   "WHERE R.rolname = ?"),
                    {role})
                  .toInt(),
              0);

    // Once made, the next run finds them in place and leaves their passwords be.
    dialogs.messages.clear();
    // The third run must not mention the query builder, which would mean that log-ons were made
    // anew. The read afterwards shows that the existing ones still work.
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), administrative);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_FALSE(dialogs.messages[0].text.contains(QStringLiteral("Query Builder")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(reads(db::qualified(company.owner, QStringLiteral("CUPARTYMST"))));
}

// An earlier version's builder logged on as the query role itself, every
// workstation alike, its password kept in the company: until "Start
// Updation" the builder says what to do, and after it the role logs on no
// more, its password gone with its row, and the log-ons read in its place.
TEST_F(StartUpdationTest, OnAServerStartUpdationTurnsAnEarlierVersionsLogOnIntoTheBuildersRole) {
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's roles";
    schema::CompanySetup company = test::testCompany();
    // Another prefix than in the test above, so the two tests do not share a role even within one
    // process.
    company.owner = QStringLiteral("QO%1").arg(QCoreApplication::applicationPid());
    upgrade::createCompany(db(), company, upgrade::declaredSteps());
    const QString role = db::queryRole(company.owner);
    const test::QueryRoleDropped dropped(database, company.owner);
    // LOGIN is what marks the earlier arrangement; the run is expected to take it away while
    // keeping the role.
    database.administrative()->execute(
        QStringLiteral("CREATE ROLE %1 LOGIN NOINHERIT PASSWORD 'an earlier password'").arg(role));
    db().execute(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(company.owner, role));
    db().execute(
        QStringLiteral("GRANT SELECT ON %1 TO %2").arg(db::qualified(company.owner, QStringLiteral("CUPARA")), role));
    db().execute(QStringLiteral("INSERT INTO %1 (ROLENAME, PASSWORD) VALUES (?, ?)")
                     .arg(db::qualified(company.owner, QStringLiteral("QUERYBLD_PWD"))),
                 {role, QStringLiteral("an earlier password")});
    session.user = company.owner;
    session.vars.accUser = company.owner;
    // The constructor itself must refuse, and its message has to name "Start Updation", because
    // that is the step the user needs to take.
    try {
        utilities::QueryBuilderLogOn logOn(session);
        ADD_FAILURE() << "the builder logs on as the role itself";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("\"Start Updation\""))) << e.text().toStdString();
    }

    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), [&] { return database.administrative(); });
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(
        QStringLiteral("The Query Builder's database log-ons %1_1 to %1_16 were made.").arg(role)))
        << dialogs.messages[0].text.toStdString();
    // The role still exists, since a row comes back, but it can no longer log on. A dropped role
    // would give an empty list.
    EXPECT_EQ(rows(QStringLiteral("SELECT rolcanlogin FROM pg_roles WHERE rolname = ?"), {role}),
              QStringList{QStringLiteral("false")});
    // Tries the old password in earnest, in addition to reading the catalogue: a workstation that
    // still remembers it must not get in.
    EXPECT_THROW(db::Connection::open(db().dataSource(), role, QStringLiteral("an earlier password")), db::DbError);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ROLENAME = ?")
                        .arg(db::qualified(company.owner, QStringLiteral("QUERYBLD_PWD"))),
                    {role})
                  .toInt(),
              0);
    const utilities::QueryBuilderLogOn logOn(session);
    const auto reader = logOn.open();
    // session_user is the role that logged on and does not change with SET ROLE. It therefore
    // shows that the first numbered log-on was used and not the shared role.
    EXPECT_EQ(reader->scalar(QStringLiteral("SELECT session_user")).toString(), db::queryLogOnRole(company.owner, 1));
    db::StatementCancel cancel;
    const ResultRows read = utilities::readTypedQuery(
        *reader, company.owner, {company.owner}, QStringLiteral("SELECT COUNT(*) FROM %1.CUPARA").arg(company.owner),
        std::chrono::seconds(20), cancel);
    // COUNT(*) gives exactly one row whatever the table holds, so a single row proves that the
    // query ran with the rights it needs.
    EXPECT_EQ(read.rows.size(), 1);
}

}  // namespace
