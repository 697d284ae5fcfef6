#include "Catalogue.h"

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

// The activity flag has one position per exchange (NSE, MCX, USE, BSE): a flag
// stored before the fourth exchange gets "0" for each missing position, and a
// client without one is active nowhere.
void padActivityFlags(Context& ctx) {
    auto& c = ctx.db();
    const QString table = ctx.table(Owner::Schema, QStringLiteral("CUPARTYMST"));
    c.execute(QStringLiteral("UPDATE %1 SET ACTIVEFLAG = SUBSTR(ACTIVEFLAG || '0000', 1, 4) "
                             "WHERE ACTIVEFLAG IS NOT NULL AND LENGTH(ACTIVEFLAG) < 4")
                  .arg(table));
    c.execute(QStringLiteral("UPDATE %1 SET ACTIVEFLAG = '0000' WHERE ACTIVEFLAG IS NULL").arg(table));
}

}  // namespace

QList<Step> tradeFileSteps() {
    return {
        widenColumn(56, "CUCONTRACTS", "MKTLOT NUMBER(8)"),
        addColumn(57, "MSGSETUP", "NEXTQUEUEDELAY NUMBER(3)"),
        addColumn(58, "MSGSETUP", "MAILINQUEUE NUMBER(3)"),
        addColumn(59, "MSGSETUP", "TIMEDOUT NUMBER(5)"),
        addColumn(60, "MSGSETUP", "FILE_METHOD VARCHAR2(10)"),
        addColumn(60, "CUBILL", "TAX1 NUMBER(14,2)"),
        addColumn(60, "CUBILL", "TAX2 NUMBER(14,2)"),
        addColumn(60, "CUBILL", "STAX_TAX1 NUMBER(14,2)"),
        addColumn(60, "CUBILL", "STAX_TAX2 NUMBER(14,2)"),
        createTable(61, "TRUSE",
                    "(TRADENO VARCHAR2(25), TRADEDATE VARCHAR2(20), TRADESTATUS VARCHAR2(2), SEG_IND VARCHAR2(1), "
                    "SETT_TYPE VARCHAR2(1), PROD_TYPE VARCHAR2(3), PROD_CODE VARCHAR2(7), ASSET_CODE VARCHAR2(8), "
                    "EXPIRYDATE VARCHAR2(11), STRIKEPRICE NUMBER(11,4), OPTIONTYPE VARCHAR2(2), CALEVEL VARCHAR2(1), "
                    "BUYTMID VARCHAR2(6), SELLTMID VARCHAR2(6), TRADEPRICE NUMBER(20,4), TRADEQTY NUMBER(12), "
                    "SERIES_ID NUMBER(10), BUY_LOC_ID VARCHAR2(16), BUY_CMCODE VARCHAR2(6), SELL_CMCODE VARCHAR2(6), "
                    "SELL_LOC_ID VARCHAR2(16), BUY_CUST_PART VARCHAR2(12), BUY_CONF VARCHAR2(1), "
                    "SELL_CUST_PART VARCHAR2(12), SELL_CONF VARCHAR2(1), BUY_COV VARCHAR2(1), SELL_COV VARCHAR2(1), "
                    "BUY_OLD_CUST VARCHAR2(12), BUY_OLD_CMCODE VARCHAR2(6), SELL_OLD_CUST VARCHAR2(12), "
                    "SELL_OLD_CMCODE VARCHAR2(6), BUY_TERMID VARCHAR2(6), SELL_TERMID VARCHAR2(6), "
                    "BUY_ORDERNO VARCHAR2(16), SELL_ORDERNO VARCHAR2(16), BUY_CLIENTCODE VARCHAR2(12), "
                    "SELL_CLIENTCODE VARCHAR2(12), BUY_REMARKS VARCHAR2(24), SELL_REMARKS VARCHAR2(24), "
                    "BUY_POS VARCHAR2(1), SELL_POS VARCHAR2(1), BUY_PC VARCHAR2(1), SELL_PC VARCHAR2(1), "
                    "BUY_ORDTIME VARCHAR2(20), SELL_ORDTIME VARCHAR2(20), BUY_ORD_ACTIVE VARCHAR2(1), "
                    "SELL_ORD_ACTIVE VARCHAR2(1))"),
        createTable(62, "TRUSE_SINGLE_TERM",
                    "(TRD_NO VARCHAR2(15), TRD_STATUS VARCHAR2(5), SYMBOL VARCHAR2(10), INSTRUMENT_TYPE VARCHAR2(10), "
                    "EXP_DATE VARCHAR2(20), TEMP1 VARCHAR2(10), TEMP2 VARCHAR2(10), TEMP3 VARCHAR2(10), "
                    "TEMP4 VARCHAR2(10), TEMP5 VARCHAR2(10), TEMP6 VARCHAR2(10), TEMP7 VARCHAR2(10), "
                    "BS_IND VARCHAR2(2), QTY NUMBER(14,2), RATE NUMBER(14,4), CL_PRO_IND VARCHAR2(20), "
                    "USERID VARCHAR2(20), MEM_ID VARCHAR2(20), TEMP8 VARCHAR2(10), TRD_DATE VARCHAR2(20), "
                    "ORDER_TIME VARCHAR2(20), ORD_NO VARCHAR2(15), TEMP9 VARCHAR2(10), TEMP10 VARCHAR2(20))"),
        widenColumn(62, "TRUSE_SINGLE_TERM", "SYMBOL VARCHAR2(12)"),
        addColumn(63, "DAYTASK", "OPTDLY VARCHAR2(5)"),
        addColumn(52, "CUMARGIN", "SPLMGN1 NUMBER(14,2)"),
        addColumn(52, "CUMARGIN", "COMBAL NUMBER(14,2)"),
        addColumn(52, "CUMARGIN", "MCXNSEBAL NUMBER(14,2)"),
        addColumn(52, "CUMARGIN", "BANKRECP NUMBER(14,2)"),
        addColumn(52, "CUMARGIN", "BSEBAL NUMBER(14,2)"),
        widenColumn(52, "CUTRNMAST", "TRADEPRICE NUMBER(14,6)"),
        widenColumn(52, "CUTRNMAST", "NETPRICE NUMBER(14,6)"),
        insertRow(64, "CUINSTRUMENTS", {{"EXCHANGE", "USE"}, {"INSTRUMENT_TYPE", "FUTCUR"}}),
        insertRow(65, "CUINSTRUMENTS", {{"EXCHANGE", "USE"}, {"INSTRUMENT_TYPE", "OPTCUR"}}),
        createTable(65, "TRCU",
                    "(TRADENO VARCHAR2(25), TRSTATUS VARCHAR2(2), SYMBOL VARCHAR2(15), INSTRUMENT_TYPE VARCHAR2(6), "
                    "EXPIRYDATE VARCHAR2(15), STRIKEPRICE NUMBER(14,2), OPTIONTYPE VARCHAR2(2), TEMP1 VARCHAR2(50), "
                    "TEMP2 VARCHAR2(50), TEMP3 VARCHAR2(50), USERID VARCHAR2(12), TEMP4 VARCHAR2(50), "
                    "BUYSELLIND VARCHAR2(2), QTY NUMBER(10), TRADEPRICE NUMBER(16,4), TEMP5 VARCHAR2(50), "
                    "CLIENTCODE VARCHAR2(15), TMID VARCHAR2(10), TEMP6 VARCHAR2(50), TEMP7 VARCHAR2(50), "
                    "TRADEDATE VARCHAR2(22), ORDERNO VARCHAR2(18), TEMP8 VARCHAR2(50), ORDERDATE VARCHAR2(22), "
                    "CTCLID VARCHAR2(16))"),
        widenColumn(65, "CUBRANCHFILE", "BRANCHCODE VARCHAR2(12)"),
        widenColumn(65, "CUTRNMAST", "USERID VARCHAR2(12)"),
        widenColumn(65, "TRCU", "USERID VARCHAR2(12)"),
        addColumn(65, "TRCU", "CTCLID VARCHAR2(16)"),
        addColumn(66, "CUBRANCHFILE", "CTCLID VARCHAR2(15)"),
        addColumn(66, "CUTRNMAST", "FUTFLAG VARCHAR2(1)"),
        addColumn(67, "CUTRNMAST", "CTCLID VARCHAR2(15)"),
        addColumn(68, "CUPARA", "STAXREGNO VARCHAR2(30)"),
        addColumn(69, "CURRENT_STATUS", "TRADEDATE DATE"),
        addColumn(70, "CUPARTYMST", "ROC_DR_NAME VARCHAR2(60)"),
        addColumn(70, "CUPARTYMST", "ROC_DR_ADD VARCHAR2(60)"),
        addColumn(70, "CUPARTYMST", "ROC_DR_PHONE VARCHAR2(60)"),
        addColumn(70, "CUPARTYMST", "ROC_DR_ITAXNO VARCHAR2(10)"),
        addColumn(70, "CUPARTYMST", "ROC_DR_EMAIL VARCHAR2(60)"),
        addColumn(71, "CUPARTYMST_LOG", "ROC_DR_NAME VARCHAR2(60)"),
        addColumn(71, "CUPARTYMST_LOG", "ROC_DR_ADD VARCHAR2(60)"),
        addColumn(71, "CUPARTYMST_LOG", "ROC_DR_PHONE VARCHAR2(60)"),
        addColumn(71, "CUPARTYMST_LOG", "ROC_DR_ITAXNO VARCHAR2(10)"),
        addColumn(71, "CUPARTYMST_LOG", "ROC_DR_EMAIL VARCHAR2(60)"),
        widenColumn(72, "TRUSE", "CTCLID VARCHAR2(16)"),
        addColumn(73, "PCRTABLE", "CMFINBAL NUMBER(14,2)"),
        addColumn(74, "CUPARTYMST", "ACTIVEFLAG VARCHAR2(3)"),
        widenColumn(74, "CUPARTYMST", "ACTIVEFLAG VARCHAR2(4)"),
        once(74, "CUPARTYMST.ACTIVEFLAG four positions",
             "UPDATE %1.CUPARTYMST SET ACTIVEFLAG to four positions, '0000' where empty", padActivityFlags),
    };
}

}  // namespace velto::upgrade
