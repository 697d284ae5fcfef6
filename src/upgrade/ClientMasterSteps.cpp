#include "Catalogue.h"

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

// The dispatch log of mailed documents, one row per document, as the mail
// screen writes it; SEGMENT follows in a step of its own. The address is as
// wide as the client master's and the paths as the signed copy's: a row
// that did not fit was refused after its mail had gone, and the run lost
// the log of every mail after it.
const char* const kDispatchLog =
    "(CODE VARCHAR2(10), EMAILNO VARCHAR2(150), SENDID VARCHAR2(10), SENDDATE DATE, FILENAME VARCHAR2(300), "
    "CERTFILE VARCHAR2(300), SIGN_ID VARCHAR2(100), DOC_TYPE VARCHAR2(30), SIGN_FILE VARCHAR2(300), "
    "STATUS VARCHAR2(100), EXCHANGE VARCHAR2(10), FILE_DATE DATE)";

// Older installations keep a template of the log, with rows, under SYSTEM:
// the company's log starts as its copy. Elsewhere the log is made from its
// own declaration, so that every company has one.
Step dispatchLog() {
    const QString table = QStringLiteral("DIGITAL_LOGFILE");
    Step copy = copyTable(54, table, table, Rows::All, Owner::Schema, Owner::System);
    Step declared = createTable(54, table, QString::fromLatin1(kDispatchLog));
    Step s = declared;
    s.statement = [copy, declared](const Context& ctx) {
        return copy.statement(ctx) + QStringLiteral(", or where SYSTEM keeps none, ") + declared.statement(ctx);
    };
    s.apply = [copy, declared, table](Context& ctx) {
        (ctx.hasTable(Owner::System, table) ? copy : declared).apply(ctx);
    };
    return s;
}

}  // namespace

QList<Step> clientMasterSteps() {
    return {
        addColumn(23, "CUPARTYMST", "SUBBRANCHIND VARCHAR2(6)"),
        createTable(24, "TAXMASTER",
                    "(EXCHANGE VARCHAR2(6), TAXTYPE VARCHAR2(10), CLIENTCD VARCHAR2(10), DATEFROM DATE, DATETO DATE, "
                    "TAXPER NUMBER(14,9))"),
        createIndex(24, "TAXMASTER_IDX", "TAXMASTER", "CLIENTCD"),
        // The rate columns come right after the table, so that one run leaves it complete.
        addColumn(331, "TAXMASTER", "CODETYPE VARCHAR2(10)"),
        addColumn(331, "TAXMASTER", "FUTPER NUMBER(14,4)"),
        addColumn(331, "TAXMASTER", "OPTPER NUMBER(14,4)"),
        addColumn(331, "TAXMASTER", "SPFLAG VARCHAR2(2)"),
        addColumn(332, "TAXMASTER", "MAX_TAX NUMBER(14,2)"),
        addColumn(25, "CUPARTYMST_FIXES", "UCCFLAG VARCHAR2(1)"),
        addColumn(26, "CUPARTYMST_FIXES", "MEMBER VARCHAR2(1)"),
        addColumn(27, "CUPARTYMST", "CITY VARCHAR2(20)"),
        addColumn(28, "CUPARTYMST", "STATE VARCHAR2(20)"),
        addColumn(29, "CUPARTYMST", "COUNTRY VARCHAR2(20)"),
        addColumn(30, "CUPARTYMST_FIXES", "EXPFLAG VARCHAR2(1)"),
        addColumn(31, "CUPARTYMST_FIXES", "STAXSTAMPFLAG VARCHAR2(1) DEFAULT 'N'"),
        addColumn(30, "CUBILL", "STAX_STAMP NUMBER(14,2)"),
        addColumn(31, "CUPARA", "STAXSTAMP_CONTROL VARCHAR2(10)"),
        addColumn(32, "CUPARTYMST", "INCORPDATE DATE"),
        addColumn(33, "CUPARTYMST", "ROC_AUTH VARCHAR2(50)"),
        addColumn(34, "CUPARTYMST", "ROC_PLACE VARCHAR2(25)"),
        addColumn(35, "CUPARTYMST", "ROC_CONTPERSON VARCHAR2(35)"),
        addColumn(36, "CUPARTYMST", "ROC_CONTDESG VARCHAR2(35)"),
        addColumn(37, "CUPARTYMST", "ROC_CONTADD VARCHAR2(50)"),
        addColumn(37, "CUPARTYMST", "ROC_REGNO VARCHAR2(35)"),
        addColumn(38, "CUPARTYMST", "ROC_REGNO VARCHAR2(25)"),
        widenColumn(39, "TAXMASTER", "TAXTYPE VARCHAR2(10)"),
        addColumn(40, "CUPARA", "VALDATEINFIN VARCHAR2(1) DEFAULT 'Y'"),
        addColumn(40, "CUPARTYMST", "RECORD_FILENO VARCHAR2(20)"),
        insertRow(41, "CUINSTRUMENTS", {{"EXCHANGE", "NSE"}, {"INSTRUMENT_TYPE", "FUTIRD"}}),
        createTable(42, "PCRTABLE",
                    "(EXCHANGE VARCHAR2(6), CODE VARCHAR2(10), TRADE_DATE DATE, FINBAL NUMBER(14,2), "
                    "MARGIN NUMBER(14,2))"),
        copyTable(43, "CUPARTYMST_LOG", "CUPARTYMST", Rows::None),
        addColumn(44, "CUPARTYMST_LOG", "LOGIN_USERID VARCHAR2(10)"),
        addColumn(45, "CUPARTYMST_LOG", "STATUS VARCHAR2(10)"),
        addColumn(46, "CUPARTYMST_LOG", "CHNGDATE DATE"),
        addColumn(47, "CUPARTYMST_LOG", "MACHINEIP VARCHAR2(100)"),
        copyTable(48, "CUPARTYMST_FIXES_LOG", "CUPARTYMST_FIXES", Rows::None),
        addColumn(49, "CUPARTYMST_FIXES_LOG", "LOGIN_USERID VARCHAR2(10)"),
        addColumn(50, "CUPARTYMST_FIXES_LOG", "STATUS VARCHAR2(10)"),
        addColumn(51, "CUPARTYMST_FIXES_LOG", "CHNGDATE DATE"),
        addColumn(52, "CUPARTYMST_FIXES_LOG", "MACHINEIP VARCHAR2(100)"),
        addColumn(53, "CUPARA", "GREV_EMAIL VARCHAR2(50)"),
        dispatchLog(),
        // A copy of an older template may lack the columns the mail run writes.
        addColumn(54, "DIGITAL_LOGFILE", "EXCHANGE VARCHAR2(10)"),
        addColumn(54, "DIGITAL_LOGFILE", "FILE_DATE DATE"),
        addColumn(54, "DIGITAL_LOGFILE", "SEGMENT VARCHAR2(15)"),
        widenColumn(54, "DIGITAL_LOGFILE", "EMAILNO VARCHAR2(150)"),
        widenColumn(54, "DIGITAL_LOGFILE", "FILENAME VARCHAR2(300)"),
        widenColumn(54, "DIGITAL_LOGFILE", "CERTFILE VARCHAR2(300)"),
        // The files a mail attached or signed, as long as the site's paths are.
        widenPathColumn(QStringLiteral("DIGITAL_LOGFILE"), "FILENAME"),
        widenPathColumn(QStringLiteral("DIGITAL_LOGFILE"), "CERTFILE"),
        widenPathColumn(QStringLiteral("DIGITAL_LOGFILE"), "SIGN_FILE"),
    };
}

}  // namespace velto::upgrade
