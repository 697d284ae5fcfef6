#include "RiskSteps.h"

#include "schema/RiskParameterColumns.h"

namespace velto::margin {

using schema::addColumn;
using schema::createIndex;
using schema::createTable;
using schema::rowIdentity;

namespace {

const char* const kPledgeColumns =
    "(EXCH VARCHAR2(10), TDATE DATE, TM VARCHAR2(10), CPUCC VARCHAR2(20), INST_TYPE VARCHAR2(10), "
    "SYMB VARCHAR2(10), ISINCD VARCHAR2(12), SERIES VARCHAR2(2), QTY NUMBER, PRICE NUMBER, GROSS_VAL NUMBER, "
    "HAIRCUT NUMBER, NET_VAL NUMBER, OVERALL_PERM_QTY_ALL_SEG VARCHAR2(20), MEMBER_PERM_QTY VARCHAR2(20), "
    "NET_QTY_AFTR_LIMITS VARCHAR2(20), NET_VALUE_AFTR_LIMITS VARCHAR2(20), EXCESS_QTY VARCHAR2(20), "
    "EFFECTIVE_CASH VARCHAR2(20), LIMIT_BASE_CASH VARCHAR2(20), LIMIT_BASE_LIQUID_ASSET VARCHAR2(20), "
    "FINAL_VALUE VARCHAR2(20), CODE VARCHAR2(20))";

// Older installations made MARGINTABLE by hand before the first run; a fresh
// company gets it here with the columns the master keeps.
const char* const kMarginTableColumns =
    "(EXCHANGE VARCHAR2(10), CLIENTCODE VARCHAR2(10), INSTRUMENT_TYPE VARCHAR2(10), SYMBOL VARCHAR2(20), "
    "REGULAR_MARGIN NUMBER(14,4), SPECIAL_MARGIN NUMBER(14,4), DELIVERYPERIOD_MARGIN NUMBER(14,4), "
    "TRANSACTION_FEE_PERUNIT NUMBER(14,6), TRANSACTION_FEE_PERLAKH NUMBER(14,6), DATEFROM DATE, DATETO DATE)";

}  // namespace

QList<schema::Step> riskSteps() {
    const QString riskParameters = tables::CUREPCAT_PARAM_FILE.text();
    return {
        // Every SPAN reader selects an exchange's symbol; the import deletes by exchange.
        createTable(0, riskParameters, QLatin1String(schema::kRiskParameterColumns)),
        createIndex(0, QStringLiteral("CUREPCAT_PARAM_SYMBOL_IDX"), riskParameters,
                    QStringList{QStringLiteral("EXCHANGE"), QStringLiteral("SYMBOL")}),
        // The exposure percentages are saved row by row from one grid: a row
        // is known again by its identity, not by its symbol.
        createTable(0, QStringLiteral("CUMTMPER"),
                    QStringLiteral("(INSTRUMENT VARCHAR2(12), LOTSIZE NUMBER(6), MTMVALPER NUMBER(7,3))")),
        addColumn(0, QStringLiteral("CUMTMPER"), QStringLiteral("TYPE VARCHAR2(6)")),
        rowIdentity(0, QStringLiteral("CUMTMPER")),
        createTable(0, QStringLiteral("MARGINTABLE"), QLatin1String(kMarginTableColumns)),
        // The stock status corrects and deletes single movements, which carry no key of their own.
        rowIdentity(0, QStringLiteral("SECURITYDEPOSIT")),
        createTable(0, QStringLiteral("VARDATE"), QStringLiteral("(VARDATE DATE)")),
        createTable(0, QStringLiteral("VARSCRIP"),
                    QStringLiteral("(SLNO NUMBER(4), SYMBOL VARCHAR2(10), SCRIPNAME VARCHAR2(60))")),
        createTable(0, QStringLiteral("CUSEC_PLEDGE"), QLatin1String(kPledgeColumns)),
    };
}

}  // namespace velto::margin
