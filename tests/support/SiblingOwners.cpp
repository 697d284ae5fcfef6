/*
 * Builds the tables of sibling back offices inside the test's database and fills them row by row.
 * The table lists are fixed per kind; makeSiblingOwner walks the list and makeTable creates what
 * is missing, through the connection's dialect. registerSibling goes the same way for the registry
 * table and then adds a row to it. insertInto creates nothing, so the owner and its table must be
 * there first.
 */
#include "SiblingOwners.h"
#include "TableRows.h"

#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

#include <utility>
#include <vector>

namespace velto::test {

namespace {

using Tables = std::vector<std::pair<const char*, const char*>>;

// Each list is built once, on first use, and lives to the program's end, so the reference stays
// valid.
const Tables& tablesOf(SiblingKind kind) {
    // Each pair is a table's name and its columns in brackets, in Oracle's type names;
    // parseColumnList reads the text, so a new column has to keep that form.
    static const Tables capital{
        {"PARTYTRN",
         "(PARTY_CD VARCHAR2(10), WDATE DATE, DEBIT NUMBER(14,2), CREDIT NUMBER(14,2), BILLNO VARCHAR2(25), "
         "NARR VARCHAR2(200))"},
        {"PARTYMST",
         "(PAR_CODE VARCHAR2(10), MARGINACCOUNT VARCHAR2(10), FODAILYMARGINCODE VARCHAR2(10), "
         "DPACCOUNTNO VARCHAR2(16), MAINDPID VARCHAR2(16), POAFLAG VARCHAR2(1), BRANCHIND VARCHAR2(10), "
         "PAR_NAME VARCHAR2(100), GROUPCODE VARCHAR2(100), GROUPLEVEL1 VARCHAR2(100), GROUPLEVEL2 VARCHAR2(50), "
         "OP_BAL NUMBER(14,2))"},
        {"STOCKTRN", "(SDATE DATE, DEBIT NUMBER(18,4), CREDIT NUMBER(18,4))"},
        {"PARA", "(SHDIFFACCOUNT VARCHAR2(10))"},
        {"BRANCHMST", "(CODE VARCHAR2(10), STCODE VARCHAR2(10))"},
        {"FOMARGIN",
         "(CLIENTCD VARCHAR2(10), WDATE DATE, INITMARGIN NUMBER(14,2), FILETYPE VARCHAR2(10), EXCHANGE VARCHAR2(10), "
         "TYPE VARCHAR2(10), DEPOSITMARGIN NUMBER(14,2), TOTALMGN NUMBER(14,2))"},
        {"FOTRNMAST",
         "(CLIENTCODE VARCHAR2(10), TRADE_DATE DATE, EXPIRYDATE DATE, INSTRUMENT_TYPE VARCHAR2(10), "
         "SECURITYNAME VARCHAR2(20), OPTIONTYPE VARCHAR2(2), STRIKEPRICE NUMBER(14,4), TRN_QTY NUMBER(15))"},
        {"FODAILYPRICE",
         "(WDATE DATE, CONTNAME VARCHAR2(20), OPTIONTYPE VARCHAR2(2), STRIKEPRICE NUMBER(14,4), "
         "CLOSPRICE NUMBER(14,4))"},
        {"SECURITYDEPOSIT",
         "(CLIENTCD VARCHAR2(10), SCRIPCD VARCHAR2(10), TRXDATE DATE, DQTYCREDIT NUMBER(15), DQTYDEBIT NUMBER(15))"},
        {"RATEFILE",
         "(RATE_CODE VARCHAR2(10), RATE_SETTNO VARCHAR2(10), CLOS NUMBER(14,2), RATE_VAR NUMBER(14,2), "
         "ILIQUID VARCHAR2(1))"},
        {"CLGRATE",
         "(CLG_SCRIPCD VARCHAR2(10), CLG_SETTNO VARCHAR2(10), CLG_RATE NUMBER(14,2), RATE_VAR NUMBER(14,2))"},
        {"SHAREMST", "(SH_CODE VARCHAR2(10), ISINCODE VARCHAR2(12), VARIANCE NUMBER(14,2))"},
        {"DEMATLGR",
         "(CLIENTCD VARCHAR2(10), SCRIPCD VARCHAR2(10), DDATE DATE, TRXTYPE VARCHAR2(1), CREDIT NUMBER(15), "
         "DEBIT NUMBER(15))"},
        {"FDR_ENTRY", "(CODE VARCHAR2(10), AMT NUMBER(14,2), RELDATE DATE, DATETO DATE)"},
        {"SETTFILE", "(SETTNO VARCHAR2(10), PERIODFROM DATE)"},
        {"PARTYCONT_NEW", "(PARTY_CD VARCHAR2(10), PDATE DATE, GSTBILLNO VARCHAR2(50))"},
    };
    // This PARTYTRN is narrower than the capital market's: it has no BILLNO and no NARR, so a row
    // that names them doesn't fit here.
    static const Tables commodity{
        {"PARTYTRN", "(PARTY_CD VARCHAR2(10), WDATE DATE, DEBIT NUMBER(14,2), CREDIT NUMBER(14,2))"},
        {"PARTYMST_FIXES", "(PARTY_CD VARCHAR2(10), DAILYMARGINACCOUNTCODE VARCHAR2(10))"},
    };
    static const Tables bse{
        {"PARTYTRN", "(PARTY_CD VARCHAR2(10), WDATE DATE, DEBIT NUMBER(14,2), CREDIT NUMBER(14,2))"},
        {"PARTYMST", "(PAR_CODE VARCHAR2(10), FODAILYMARGINCODE VARCHAR2(10))"},
    };
    // PARA is also a capital-market table, with another column; the two stay apart only under
    // different owners.
    static const Tables depository{
        {"HOLDINGMST", "(ISINCODE VARCHAR2(12), HOLDING NUMBER(15,3), CLIENTID VARCHAR2(16), BFACTYPE VARCHAR2(2))"},
        {"PARA", "(DPCODE VARCHAR2(16))"},
    };
    switch (kind) {
    case SiblingKind::CapitalMarket:
        return capital;
    case SiblingKind::Commodity:
        return commodity;
    case SiblingKind::Bse:
        return bse;
    // Leaves the switch for the return below it, so that the function ends in a return whatever
    // the value.
    case SiblingKind::Depository:
        break;
    }
    return depository;
}

// Runs once per table, so createOwner is called again for an owner that is already there. A table
// that exists is left alone, with its columns and rows.
void makeTable(db::Connection& c, const QString& owner, const QString& table, const QString& columns) {
    const db::Dialect& dialect = c.dialect();
    dialect.createOwner(c, owner);
    if (!dialect.tableExists(c, owner, table))
        dialect.createTable(c, owner, table, db::parseColumnList(columns));
}

}  // namespace

void makeSiblingOwner(db::Connection& c, SiblingKind kind, const QString& owner) {
    // Tables are matched by name only. Were one owner made as Commodity and then as CapitalMarket,
    // its PARTYTRN would keep the four columns of the first call and lack BILLNO and NARR.
    for (const auto& [table, columns] : tablesOf(kind))
        makeTable(c, owner, QString::fromLatin1(table), QString::fromLatin1(columns));
}

void registerSibling(db::Connection& c, const QString& exchange, const QVariant& link, const QVariant& owner,
                     const QString& separate) {
    const QString system = QStringLiteral("SYSTEM"), registry = QStringLiteral("DBMAST");
    makeTable(
        c, system, registry,
        QStringLiteral("(EXCHANGE VARCHAR2(10), SEP_DB VARCHAR2(1), LINKNAME VARCHAR2(30), DBUSER VARCHAR2(30))"));
    // Names can't be bound, so the table goes into the text through db::qualified, while the
    // values are bound. They follow the column list, not the parameters: `separate` comes second.
    // Nothing looks for an earlier row, so a second call for the same exchange adds another.
    c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, SEP_DB, LINKNAME, DBUSER) VALUES (?, ?, ?, ?)")
                  .arg(db::qualified(system, registry)),
              {exchange, separate, link, owner});
}

void insertInto(db::Connection& c, const QString& owner, const QString& table,
                const std::vector<std::pair<QString, QVariant>>& values) {
    insertRow(c, db::qualified(owner, table), values);
}

}  // namespace velto::test
