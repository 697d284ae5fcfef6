/*
 * Lists the schema steps that prepare the client, trade and parameter tables for custodian clients
 * and create the tables of their charges and contract notes. It holds no logic of its own: the
 * engine's helpers turn each line into a Step, and the caller receives them in the order written.
 * That order carries meaning, since several lines extend a table or column that an earlier line
 * made.
 */
#include "Catalogue.h"

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

// CUST_CUCHARGES and CUCPARTYCONT are created here and then extended, so their addColumn lines
// have to stay below the createTable. custodialChargeSteps() adds further columns to
// CUST_CUCHARGES.
QList<Step> custodialSteps() {
    // FUTINT is added with four decimals and then changed to nine, and BSFLAG of CUCPARTYCONT goes
    // from one character to four. Under Oracle's NUMBER rules 0.00012 is rounded to 0.0001 at
    // scale 4 and kept whole at scale 9, while NUMBER(14,9) leaves five digits before the point.
    return {
        // The expiry flag lives in the per-exchange settings since.
        dropColumn(0, "CUPARTYMST", "EXPFLAG"),
        addColumn(0, "CUPARA", "STAMPONCL VARCHAR2(1) DEFAULT 'Y'"),
        addColumn(0, "CUTRNMAST", "DEAL_NO VARCHAR2(10)"),
        addColumn(0, "CUTRNMAST", "BNKREFNO VARCHAR2(10)"),
        addColumn(0, "CUPARA", "TAX2ONCL VARCHAR2(1) DEFAULT 'Y'"),
        addColumn(0, "TAXMASTER", "FUTINT NUMBER(14,4)"),
        widenColumn(0, "TAXMASTER", "FUTINT NUMBER(14,9)"),
        addColumn(0, "CUBATCH_PATH", "CONT_HTML_PATH VARCHAR2(100)"),
        addColumn(0, "CUPARA", "TAX1ONCL VARCHAR2(1) DEFAULT 'Y'"),
        copyTable(0, "CUPARTYCONT_CUST", "CUPARTYCONT", Rows::None),
        createTable(0, "CUST_CUCHARGES",
                    "(EXCHANGE VARCHAR2(10), TRADE_DATE DATE, CLIENTCD VARCHAR2(10), CONTNAME VARCHAR2(25), "
                    "OPTIONTYPE VARCHAR2(2), STRIKEPRICE NUMBER(14,2), DEBIT NUMBER(14,2), BROK NUMBER(14,2), "
                    "STAX NUMBER(14,2), BSFLAG VARCHAR2(5 BYTE), MKTRATE NUMBER(14,4))"),
        addColumn(0, "CUST_CUCHARGES", "CUST_QTY NUMBER"),
        addColumn(0, "CUST_CUCHARGES", "CUST_TRXN NUMBER"),
        addColumn(0, "CUST_CUCHARGES", "CUST_SEBI NUMBER"),
        addColumn(0, "CUST_CUCHARGES", "CUST_STAMP NUMBER"),
        addColumn(0, "CUST_CUCHARGES", "STAX_TRXN NUMBER"),
        addColumn(0, "CUPARTYMST", "SEBI_REGNO VARCHAR2(15)"),
        addColumn(0, "CUPARTYMST", "MRATEDEC_FO NUMBER(1)"),
        addColumn(0, "CUPARTYMST", "STP_BROKROUND_FO VARCHAR(1)"),
        addColumn(0, "CUPARTYMST", "CPCODE VARCHAR2(35)"),
        addColumn(0, "CUPARTYMST", "UCC_CODE VARCHAR2(35)"),
        addColumn(0, "CUPARTYMST", "INCLUDE_STAX VARCHAR2(1)"),
        addColumn(0, "CUPARTYMST", "STPDECIMAL_FO NUMBER(22)"),
        createTable(0, "CUCPARTYCONT",
                    "(EXCHANGE VARCHAR2(10), PARTY_CD VARCHAR2(10), PDATE DATE, CONTNO VARCHAR2(100), "
                    "CONTSLNO NUMBER(22), CONTNAME VARCHAR2(50), STRIKEPRICE NUMBER(14,2), OPTIONTYPE VARCHAR2(2), "
                    "BSFLAG VARCHAR2(1))"),
        widenColumn(0, "CUCPARTYCONT", "BSFLAG VARCHAR2(4)"),
        addColumn(0, "CUCPARTYCONT", "GSTBILLNO VARCHAR2(50)"),
        addColumn(0, "CUCPARTYCONT", "GSTNO NUMBER"),
        addColumn(0, "CUCPARTYCONT", "ST_CODE VARCHAR2(10)"),
    };
}

}  // namespace velto::upgrade
