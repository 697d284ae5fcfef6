#include "ClientSteps.h"

#include "SettingsKey.h"

#include "common/AuditLog.h"
#include "platform/db/Dialect.h"

namespace velto::clients {

namespace {

using schema::Context;
using schema::Owner;
using schema::Step;

const char* const kClient = "CUPARTYMST";
const char* const kClientLog = "CUPARTYMST_LOG";
const char* const kSettings = "CUPARTYMST_FIXES";
const char* const kSettingsLog = "CUPARTYMST_FIXES_LOG";

// One column, added to each table in turn.
struct ColumnRepair {
    const char* column;
    QList<const char*> tables;
};

const QList<ColumnRepair>& columnRepairs() {
    static const QList<ColumnRepair> repairs = {
        {"BROKSTRIKEPREM VARCHAR2(1)", {kSettings}},
        {"RMCODE VARCHAR2(10)", {kClient}},
        {"IFSC VARCHAR2(16)", {kClient, kClientLog, "BANKDETAILS"}},
        {"UCICATG VARCHAR2(16)", {kClient, kClientLog}},
        {"UCCSTATECD_MCX VARCHAR2(100)", {kClient, kClientLog}},
        {"UCCCITYCD_MCX VARCHAR2(100)", {kClient, kClientLog}},
        {"UCCCODE_MCX VARCHAR2(100)", {kClient, kClientLog}},
        {"INT_CAL VARCHAR2(1) DEFAULT 'N'", {"ACFIXES"}},
        {"STAX_STAMP VARCHAR2(1) DEFAULT 'N'", {"ACFIXES"}},
        {"CPCODE VARCHAR2(15)", {kSettings, kSettingsLog}},
        {"CUSTODIAN VARCHAR2(1)", {kSettings, kSettingsLog}},
        // The depository account BSE registers with the client.
        {"DPID VARCHAR2(16)", {kSettings, kSettingsLog}},
        {"DPCLIENTID VARCHAR2(16)", {kSettings, kSettingsLog}},
        {"BROK_10_DISC VARCHAR2(1)", {kClient, kClientLog}},
        {"TOT_APPLIED VARCHAR2(1)", {kClient, kClientLog}},
    };
    return repairs;
}

// The custodian's details, the grid's rows in order: all thirteen on the
// client table, then all thirteen on its log.
const char* const kCustodianColumns[] = {
    "CUST_NAME VARCHAR2(150)",    "CUST_PAN VARCHAR2(10)",      "CUST_EMAIL VARCHAR2(60)",
    "CUST_ADDRESS VARCHAR2(255)", "CUST_CITY VARCHAR2(50)",     "CUST_STATE VARCHAR2(150)",
    "CUST_STATEOTH VARCHAR2(75)", "CUST_COUNTRY VARCHAR2(100)", "CUST_PINCODE VARCHAR2(10)",
    "CUST_MOBILE VARCHAR2(17)",   "CUST_ISD NUMBER(14)",        "CUST_STD NUMBER(10)",
    "CUST_TELEPHONE VARCHAR2(60)"};

const char* const kKycColumns[] = {"NOMINEEFLAG VARCHAR2(1)", "POA VARCHAR2(1)",          "POA_FUND VARCHAR2(1)",
                                   "POA_SEC VARCHAR2(1)",     "PER_COUNTRY VARCHAR2(25)", "PER_STATE VARCHAR2(25)",
                                   "PER_CITY VARCHAR2(25)",   "CLLOGINMODE VARCHAR2(10)"};

Step column(const char* table, const char* declaration) {
    return schema::addColumn(0, QString::fromLatin1(table), QString::fromLatin1(declaration));
}

// Once in a company's life, where the tables are there to take it and the
// record of such rewrites too (older companies get it at their first
// "Start Updation").
Step seed(const QString& name, const QString& statement, const char* table, std::function<void(Context&)> rewrite) {
    Step s = schema::once(0, name, statement, std::move(rewrite));
    s.missing = [table](Context& ctx) {
        for (const QString& needed : {QString::fromLatin1(schema::kMigrationTable), QString::fromLatin1(table)})
            if (!ctx.hasTable(Owner::Schema, needed))
                return QStringLiteral("table ") + ctx.table(Owner::Schema, needed);
        return QString();
    };
    return s;
}

Step headOffice() {
    return seed(
        QStringLiteral("BRANCHMST head office"),
        QStringLiteral("INSERT INTO %1.BRANCHMST (CODE, NAME) VALUES ('HO', 'HEAD OFFICE') where it is missing"),
        "BRANCHMST", [](Context& ctx) {
            const QString table = ctx.table(Owner::Schema, QStringLiteral("BRANCHMST"));
            if (!ctx.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE CODE = 'HO'").arg(table)))
                ctx.db().execute(QStringLiteral("INSERT INTO %1 (CODE, NAME) VALUES ('HO', 'HEAD OFFICE')").arg(table));
        });
}

Step accountDefaults() {
    return seed(
        QStringLiteral("ACFIXES account defaults"),
        QStringLiteral("INSERT INTO %1.ACFIXES the account defaults where the table holds no row"), "ACFIXES",
        [](Context& ctx) {
            const QString table = ctx.table(Owner::Schema, QStringLiteral("ACFIXES"));
            if (ctx.db().exists(QStringLiteral("SELECT 1 FROM %1").arg(table)))
                return;
            ctx.db().execute(
                QStringLiteral("INSERT INTO %1 (BROKMETHOD, BROKDEC, STAXMETHOD, TRNFEE, STAMPDTAPP, STAXTRNFEE, "
                               "STAX_STAMP, INT_CAL, CONTNOTE, MARGPOSTAPP, CMACCOUNT, DMACCOUNT, SPLMGN, REGMGN, "
                               "DELVMGN, EMAIL) VALUES ('Charge', '2', 'Charge', 'C', 'C', 'C', 'N', 'N', 'Y', "
                               "'Y', 'Y', 'Y', 'N', 'N', 'N', 'N')")
                    .arg(table));
        });
}

// The tables of the client's satellite records and outputs that older
// screens made when they first opened.
QList<Step> auxiliarySteps() {
    return {
        schema::createTable(0, QStringLiteral("INTROBROK"),
                            QStringLiteral("(CLIENTCD VARCHAR2(10), DATEFR DATE, DATETO DATE, INTROPER NUMBER(5,2), "
                                           "EXCHANGE VARCHAR2(6))")),
        schema::createTable(0, QStringLiteral("CUREMARKMST"), QStringLiteral("(SRNO NUMBER, NARR VARCHAR2(2000))")),
        schema::createTable(
            0, QStringLiteral("CUREMARK_DETAIL"),
            QStringLiteral("(CODE VARCHAR2(10), CL_NAME VARCHAR2(200), REC_DATE DATE, REMARK_NO NUMBER, "
                           "REMARK_NARR VARCHAR2(2000), NOTE VARCHAR2(2000))")),
        schema::rowIdentity(0, QStringLiteral("CUREMARK_DETAIL")),
        schema::createTable(
            0, QStringLiteral("STATIC_CODE"),
            QStringLiteral("(FIELD_NAME VARCHAR2(1000), CODE VARCHAR2(1000), DESCRIPTION VARCHAR2(1000))")),
        schema::createTable(
            0, QStringLiteral("STATIC_CODE1"),
            QStringLiteral("(FIELD_NAME VARCHAR2(1000), CODE VARCHAR2(1000), DESCRIPTION VARCHAR2(1000))")),
        schema::createTable(0, QStringLiteral("UCCHISTORY"), QStringLiteral("(FILEDATE DATE, FILENO NUMBER(2))")),
        // The day's registration batches of USE, and of MCX and BSE; each
        // export reads the day's highest batch of its exchange.
        schema::createTable(0, QStringLiteral("USEBATCHFILE"),
                            QStringLiteral("(BATCH_DATE DATE, BATCHNO NUMBER(10), EXCHANGE VARCHAR2(10))")),
        schema::createIndex(0, QStringLiteral("USEBATCHFILE_DAY_IDX"), QStringLiteral("USEBATCHFILE"),
                            QStringList{QStringLiteral("EXCHANGE"), QStringLiteral("BATCH_DATE")}),
        schema::createTable(0, QStringLiteral("BATCHFILE"),
                            QStringLiteral("(BATCH_DATE DATE, BATCHNO NUMBER(10), EXCHANGE VARCHAR2(10))")),
        schema::createIndex(0, QStringLiteral("BATCHFILE_DAY_IDX"), QStringLiteral("BATCHFILE"),
                            QStringList{QStringLiteral("EXCHANGE"), QStringLiteral("BATCH_DATE")}),
        // A registration export marks a hundred thousand settings rows at
        // once: on a server, pages filled to three quarters take each marked
        // row beside the old one, without a new entry in every index.
        schema::fillPages(0, QStringLiteral("CUPARTYMST_FIXES"), 75),
        // The registration exports mark a whole batch and journal its rows
        // themselves; journal triggers made by older versions would journal
        // each row a second time.
        schema::once(0, QStringLiteral("Client journal triggers stand aside for set-based marks"),
                     QStringLiteral("CREATE OR REPLACE the journal triggers of %1.CUPARTYMST_FIXES"),
                     [](Context& ctx) { setupAuditLog(ctx.db(), ctx.owner(Owner::Schema)); }),
        column("BANKDETAILS", "STREAMTYPE VARCHAR2(10)"),
        // Older companies had it from their first day; a client entered
        // twice in a group is two rows, as it always was.
        schema::createTable(0, QStringLiteral("ACGROUP"),
                            QStringLiteral("(GROUPID VARCHAR2(20), CLIENTCD VARCHAR2(10))")),
        // Older versions kept PHNOS as a number, which lost a leading zero.
        schema::createTable(0, QStringLiteral("DPMASTER"),
                            QStringLiteral("(DPCODE VARCHAR2(8), DPNAME VARCHAR2(35), ADD1 VARCHAR2(35), "
                                           "ADD2 VARCHAR2(35), ADD3 VARCHAR2(35), PHNOS VARCHAR2(8), "
                                           "EXCHANGE VARCHAR2(6))")),
    };
}

}  // namespace

QList<Step> clientMasterColumnSteps() {
    QList<Step> steps;
    for (const ColumnRepair& repair : columnRepairs())
        for (const char* table : repair.tables)
            steps << column(table, repair.column);
    for (const char* table : {kClient, kClientLog})
        for (const char* declaration : kCustodianColumns)
            steps << column(table, declaration);
    for (const char* declaration : kKycColumns)
        for (const char* table : {kClient, kClientLog})
            steps << column(table, declaration);
    return steps;
}

QList<Step> declaredSteps() {
    // Clients entered but not yet taken in are laid out like the client
    // master, the columns above included.
    return clientMasterColumnSteps() +
           QList<Step>{schema::followColumns(QString::fromLatin1(kClient), QStringLiteral("CUPARTYMST_PENDING")),
                       headOffice(), accountDefaults(),
                       // Every look-up, join and note goes by the client's code;
                       // without a key, SQLite read the whole master per client.
                       schema::createIndex(0, QStringLiteral("CUPARTYMST_CODE_IDX"), QString::fromLatin1(kClient),
                                           QStringLiteral("PAR_CODE")),
                       // One settings row per client and exchange, once no twins are left.
                       settingsKey(false)} +
           auxiliarySteps();
}

}  // namespace velto::clients
