#include "Catalogue.h"

#include "common/PasswordHash.h"
#include "platform/db/Dialect.h"
#include "schema/RiskParameterColumns.h"

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

// The contract-note register under its present name.
Step renameContractRegister() {
    Step s;
    s.line = 6;
    s.statement = [](const Context& ctx) {
        return QStringLiteral("ALTER TABLE %1 RENAME TO CUPARTYCONT").arg(ctx.table(Owner::Schema, "COPARTYCONT"));
    };
    s.needed = [](Context& ctx) {
        return !ctx.hasTable(Owner::Schema, "CUPARTYCONT") && ctx.hasTable(Owner::Schema, "COPARTYCONT");
    };
    s.apply = [](Context& ctx) {
        ctx.db().dialect().renameTable(ctx.db(), ctx.owner(Owner::Schema), "COPARTYCONT", "CUPARTYCONT");
    };
    return s;
}

// The position-file rows move to CUPOSITION with their rows; the old table goes
// only once the new one holds them.
Step movePositions() {
    Step s;
    s.line = 7;
    s.statement = [](const Context& ctx) {
        return QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2; DROP TABLE %2")
            .arg(ctx.table(Owner::Schema, "CUPOSITION"), ctx.table(Owner::Schema, "POSITION"));
    };
    s.needed = [](Context& ctx) {
        return !ctx.hasTable(Owner::Schema, "CUPOSITION") && ctx.hasTable(Owner::Schema, "POSITION");
    };
    s.apply = [](Context& ctx) {
        auto& c = ctx.db();
        const QString owner = ctx.owner(Owner::Schema);
        c.dialect().copyTable(c, owner, "POSITION", owner, "CUPOSITION", true);
        c.dialect().dropTable(c, owner, "POSITION");
    };
    s.atomic = true;
    return s;
}

// Four address lines of 35 characters, filled once from the client's address.
Step shortAddressLines() {
    static const char* const lines[] = {"PAR_ADD11", "PAR_ADD21", "PAR_ADD31", "PAR_ADD41"};
    Step s;
    s.line = 354;
    s.statement = [](const Context& ctx) {
        return QStringLiteral(
                   "ALTER TABLE %1 ADD PAR_ADD11..PAR_ADD41 VARCHAR2(35); UPDATE %1 SET "
                   "PAR_ADD11=PAR_ADD1,PAR_ADD21=PAR_ADD2,PAR_ADD31=PAR_ADD3,PAR_ADD41=PAR_ADD4")
            .arg(ctx.table(Owner::Schema, "CUPARTYMST"));
    };
    s.needed = [](Context& ctx) {
        if (!ctx.hasTable(Owner::Schema, "CUPARTYMST"))
            return false;
        for (const char* column : lines)
            if (ctx.hasColumn(Owner::Schema, "CUPARTYMST", column))
                return false;
        return true;
    };
    s.apply = [](Context& ctx) {
        auto& c = ctx.db();
        for (const char* column : lines)
            c.dialect().addColumn(c, ctx.owner(Owner::Schema), "CUPARTYMST",
                                  db::parseColumnDef(QString::fromLatin1(column) + QStringLiteral(" VARCHAR2(35)")));
        // The long lines stay as they are; the short ones take what fits.
        c.execute(
            QStringLiteral("UPDATE %1 SET PAR_ADD11 = SUBSTR(PAR_ADD1, 1, 35), PAR_ADD21 = SUBSTR(PAR_ADD2, 1, 35), "
                           "PAR_ADD31 = SUBSTR(PAR_ADD3, 1, 35), PAR_ADD41 = SUBSTR(PAR_ADD4, 1, 35)")
                .arg(ctx.table(Owner::Schema, "CUPARTYMST")));
    };
    s.atomic = true;
    return s;
}

// Sub-branch passwords typed before the column held hashes (six characters at
// most) are stored as hashes of themselves.
void hashSubBranchPasswords(Context& ctx) {
    if (!ctx.hasTable(Owner::Schema, "BRANCHMST_SUB"))
        return;
    auto& c = ctx.db();
    const QString table = ctx.table(Owner::Schema, "BRANCHMST_SUB");
    QStringList clear;
    {
        auto q = c.query(
            QStringLiteral("SELECT DISTINCT PASSWORD FROM %1 WHERE PASSWORD IS NOT NULL AND LENGTH(PASSWORD) <= 6")
                .arg(table));
        while (q.next())
            clear << q.text(0);
    }
    for (const QString& password : clear)
        c.execute(QStringLiteral("UPDATE %1 SET PASSWORD = ? WHERE PASSWORD = ?").arg(table),
                  {hashPassword(password), password});
}

}  // namespace

QList<Step> marginAndMasterSteps() {
    const QString subBranchPassword = QStringLiteral("PASSWORD VARCHAR2(%1)").arg(kPasswordHashWidth);
    return {
        addColumn(1, "CUMARGIN", "DEMVAL NUMBER(14,2)"),
        addColumn(2, "CUMARGIN", "TMID VARCHAR2(5)"),
        addColumn(3, "CUMARGIN", "CMID VARCHAR2(5)"),
        addColumn(4, "CUMARGIN", "REGMGN NUMBER(14,2)"),
        addColumn(5, "CUPARTYMST_FIXES", "MARGINACCOUNT VARCHAR2(10)"),
        renameContractRegister(),
        addColumn(187, "CUPARA", "COMP_LOGO_URL VARCHAR2(100)"),
        addColumn(187, "CUCTRNMAST", "UNIT NUMBER(7)"),
        widenColumn(187, "CUPARTYMST", "INTROBY VARCHAR2(10)"),
        widenColumn(187, "CUTRNMAST", "TMID VARCHAR2(15)"),
        widenColumn(187, "CUCTRNMAST", "TMID VARCHAR2(15)"),
        copyTable(187, "CUBROKSLAB_LOG", "CUBROKSLAB", Rows::None),
        addColumn(80, "CUBROKSLAB_LOG", "STATUS VARCHAR2(10)"),
        addColumn(81, "CUBROKSLAB_LOG", "LOGIN_USERID VARCHAR2(10)"),
        addColumn(82, "CUBROKSLAB_LOG", "CHNGDATE DATE"),
        addColumn(83, "CUBROKSLAB_LOG", "CHNGTIME VARCHAR2(10)"),
        addColumn(84, "CUBROKSLAB_LOG", "MACHINEIP VARCHAR2(20)"),
        widenColumn(84, "CUBROKSLAB_LOG", "MACHINEIP VARCHAR2(50)"),
        addColumn(84, "CUBROKSLAB", "LOGIN_USERID VARCHAR2(10)"),
        addColumn(324, "CUBROKSLAB", "MACHINEIP VARCHAR2(50)"),
        addColumn(325, "CUBROKSLAB", "CHNGDATE DATE"),
        addColumn(326, "CUBROKSLAB", "CHNGTIME VARCHAR2(10)"),
        movePositions(),
        addColumn(7, "CUPARTYMST", "INTERNET_INTRODATE_FO DATE"),
        addColumn(7, "CUPARTYMST_LOG", "INTERNET_INTRODATE_FO DATE"),
        createTable(7, "SCHEMEMST",
                    "(CLIENTCD VARCHAR2(10), SCHEME VARCHAR2(6), DATEFR DATE, DATETO DATE, OLDCLIENTCD VARCHAR2(10), "
                    "NARRATION VARCHAR2(50))"),
        addColumn(37, "SCHEMEMST", "SCHEDULE VARCHAR2(1)"),
        createTable(37, "SCHEMEMST_LOG",
                    "(CLIENTCD VARCHAR2(10), SCHEME VARCHAR2(6), DATEFR DATE, DATETO DATE, OLDCLIENTCD VARCHAR2(10), "
                    "NARRATION VARCHAR2(50), USERID VARCHAR2(10), STATUS VARCHAR2(10), CHNGDATE DATE, "
                    "CHNGTIME VARCHAR2(10), MACHINEIP VARCHAR2(20), SCHEDULE VARCHAR2(1))"),
        createTable(37, "CUDETAILS",
                    "(CODE VARCHAR2(20), NAME VARCHAR2(20), TOTALTURNOVER NUMBER(14,2), AVGTURN NUMBER(14,2), "
                    "TODAYTURN NUMBER(14,2), F VARCHAR2(5), DATEFROM DATE, DATETO DATE, TDATE DATE)"),
        createTable(37, "REPORTMSG", "(REPORTTYPE VARCHAR2(50), REPORTFOOTER VARCHAR2(1000))"),
        widenColumn(123, "CUSYMBOLCLOSPRICE", "CLOSPRICE NUMBER(15,4)"),
        createTable(
            123, "FIXBROKMAST",
            "(BROKTYPE VARCHAR2(6), CLIENTCD VARCHAR2(10), DATEFR DATE, DATETO DATE, "
            "TURNOVERFROM NUMBER(14,2), TURNOVERTO NUMBER(14,2), UNLIMITFLAG VARCHAR2(1), FIXAMT NUMBER(14,6))"),
        addColumn(123, "CUPARTYMST_FIXES", "INTAMT NUMBER(14,2)"),
        addColumn(123, "CUPARTYMST_FIXES", "INTAMTPER NUMBER(14,6)"),
        shortAddressLines(),
        addColumn(355, "CUPARTYMST_LOG", "PAR_ADD11 VARCHAR2(35)"),
        addColumn(355, "CUPARTYMST_LOG", "PAR_ADD21 VARCHAR2(35)"),
        addColumn(355, "CUPARTYMST_LOG", "PAR_ADD31 VARCHAR2(35)"),
        addColumn(355, "CUPARTYMST_LOG", "PAR_ADD41 VARCHAR2(35)"),
        addColumn(8, "CUPARTYMST_FIXES", "DEALER VARCHAR2(10)"),
        createTable(9, "BANKMASTER", "(BANKCODE VARCHAR2(6), BANKNAME VARCHAR2(50), MICR VARCHAR2(16))"),
        // The password of a sub-branch is kept as a hash, in a column wide enough for one.
        createTable(302, "BRANCHMST_SUB",
                    QStringLiteral("(MAINCODE VARCHAR2(6), SUBCODE VARCHAR2(6), SUBNAME VARCHAR2(30), "
                                   "MANAGER VARCHAR2(30), ADD1 VARCHAR2(30), ADD2 VARCHAR2(30), ADD3 VARCHAR2(30), "
                                   "ADD4 VARCHAR2(30), PHNOS VARCHAR2(30), %1, MAIL VARCHAR2(40), ACTIVE VARCHAR2(1))")
                        .arg(subBranchPassword)),
        widenColumn(302, "BRANCHMST_SUB", subBranchPassword),
        once(302, "BRANCHMST_SUB passwords hashed", "UPDATE %1.BRANCHMST_SUB SET PASSWORD = its hash",
             hashSubBranchPasswords),
        addColumn(10, "BRANCHMST", "ACOPENCHARGEYN VARCHAR2(1) DEFAULT 'N'"),
        addColumn(11, "BRANCHMST", "ACOPENCHARGE NUMBER(14,2)"),
        addColumn(12, "CUPARA", "ACOPENCHARGECODE VARCHAR2(10)"),
        addColumn(12, "CUPARA", "TAX1NARR VARCHAR2(50)"),
        addColumn(12, "CUPARA", "TAX1CONTROL VARCHAR2(10)"),
        addColumn(12, "CUPARA", "STAX_TAX1 VARCHAR2(10)"),
        addColumn(12, "CUPARA", "TAX2NARR VARCHAR2(50)"),
        addColumn(12, "CUPARA", "TAX2CONTROL VARCHAR2(10)"),
        addColumn(12, "CUPARA", "STAX_TAX2 VARCHAR2(10)"),
        // The rate columns of the tax master (lines 331 and 332) follow its creation.
        addColumn(332, "CUPARA", "COMP_OFF_NAME VARCHAR2(50)"),
        addColumn(332, "CUPARA", "COMP_OFF_CONT_NO VARCHAR2(50)"),
        addColumn(332, "CUPARA", "COMP_OFF_EMAIL VARCHAR2(50)"),
        addColumn(13, "BRANCHMST", "INTCODE VARCHAR2(10)"),
        addColumn(14, "BRANCHMST", "INTPER NUMBER(14,5)"),
        addColumn(15, "CUPARTYMST", "MICRNO VARCHAR2(16)"),
        addColumn(16, "BANKDETAILS", "AC_TYPE VARCHAR2(8)"),
        addColumn(17, "CUPARTYMST", "AC_TYPE VARCHAR2(8)"),
        addColumn(18, "BANKDETAILS", "MICRNO VARCHAR2(16)"),
        addColumn(19, "CUPARA", "REVMARGSINGLE VARCHAR2(1) DEFAULT 'N'"),
        createTable(20, "CUREPCAT$_PARAM_FILE", QLatin1String(kRiskParameterColumns), Owner::System),
        createTable(21, "CUMTMPER", "(INSTRUMENT VARCHAR2(12), LOTSIZE NUMBER(6), MTMVALPER NUMBER(7,3))"),
        // Added once the table exists, so that one run leaves it complete.
        addColumn(6, "CUMTMPER", "TYPE VARCHAR2(6)"),
        addColumn(22, "CUPARTYMST_FIXES", "MARGINACCOUNT VARCHAR2(10)"),
    };
}

}  // namespace velto::upgrade
