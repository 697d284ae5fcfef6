/*
 * Lists the steps that give the client master its KYC fields and create the tables for bank
 * statements, fair prices, MCX trades and rate files, along with many single columns. One step
 * changes stored data: it sets lots and multipliers of certain futures contracts and is wrapped as
 * a once step. The rest are declarations for the engine's helpers, returned in the order written.
 * The number that opens each line never falls along the list, and several lines rely on a table or
 * column made further up.
 */
#include "Catalogue.h"

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

// The lot and multiplier of the interest-rate futures and of the BSE yen
// contract, as the exchanges fixed them. Contracts stored since keep what
// their files or the user gave them.
void fixContractLots(Context& ctx) {
    auto& c = ctx.db();
    // The name is resolved once and put into the shared statement, so the three updates below work
    // on the same table.
    const QString table = ctx.table(Owner::Schema, QStringLiteral("CUCONTRACTS"));
    // The values are bound in the order multiplier, lot, exchange, instrument type. The updates
    // overwrite whatever is stored without looking at it, which is why this function belongs in a
    // once step: run again, it would undo values entered since. An exchange without such contracts
    // simply has no rows to change.
    const QString update =
        QStringLiteral("UPDATE %1 SET COMULTIPLIER = ?, MKTLOT = ? WHERE EXCHANGE = ? AND INSTRUMENT_TYPE = ?")
            .arg(table);
    // All NSE contracts of this type get multiplier 1 and lot 2000, whatever their symbol or
    // expiry.
    c.execute(update, {1, 2000, QStringLiteral("NSE"), QStringLiteral("FUTIRC")});
    // The same figures as for NSE, but BSE stores these contracts under another instrument type,
    // so one update could not cover both with this condition.
    c.execute(update, {1, 2000, QStringLiteral("BSE"), QStringLiteral("FUTIRD")});
    // FUTCUR covers more than one currency pair, so the symbol has to narrow the update; without
    // it every BSE currency future would get the yen's 0.01 and 100000. The added condition
    // carries the fifth placeholder, which is why JPYINR is bound last.
    c.execute(update + QStringLiteral(" AND SYMBOL = ?"),
              {0.01, 100000, QStringLiteral("BSE"), QStringLiteral("FUTCUR"), QStringLiteral("JPYINR")});
}

}  // namespace

// Some columns are declared narrow and widened by a later line: ROC_CONTADD2 from 25 to 100
// characters and CINNO from 20 to 30. Each pair has to keep its order, since the widening names a
// column that the line before it adds. BANKDATA and RATEFILE are created with columns that later
// lines add once more, such as RUN_BAL and WDATE; those lines serve a table that was made without
// them. A column meant for new and older databases alike therefore has to appear in both places,
// with the same type.
QList<Step> kycBankRateSteps() {
    // The copies take the shape their source has at that point. CUTRNMAST_SUMM is copied before
    // CUTRNMAST gets VALUE_DATE, so a copy made from a table still without that column lacks it,
    // whereas BANKDATA_OPN comes after the last BANKDATA column and has them all. PARTYTRN_OPN is
    // written out in full and belongs to Owner::Ledger like PARTYTRN; a row in it must give
    // PARTY_CD, WDATE, TRN_TYPE and VALUE_DATE. TRMCX keeps its dates and times as text, so
    // comparing or sorting them goes by characters and not by time.
    return {
        createTable(143, "CUDAILYPRICE_FAIR",
                    "(WDATE DATE, CONTNAME VARCHAR2(35), STRIKEPRICE NUMBER(9,2), CLOSPRICE NUMBER(11,4), "
                    "EXPIRYDATE DATE, OPTIONTYPE VARCHAR2(2), EXCHANGE VARCHAR2(6), PRICEUNIT VARCHAR2(10), "
                    "UM VARCHAR2(10))"),
        addColumn(143, "CUPARTYMST", "OCCUPATION VARCHAR2(2)"),
        addColumn(143, "CUPARTYMST_LOG", "OCCUPATION VARCHAR2(2)"),
        addColumn(143, "CUPARTYMST", "NATIONALITY VARCHAR2(1)"),
        addColumn(143, "CUPARTYMST", "OCCUPATION_OTH VARCHAR2(50)"),
        addColumn(143, "CUPARTYMST", "NATIONALITY_OTH VARCHAR2(25)"),
        addColumn(143, "CUPARTYMST", "UCCSTATECD VARCHAR2(2)"),
        addColumn(143, "CUPARTYMST", "UCCSTATECD_OTH VARCHAR2(25)"),
        addColumn(143, "CUPARTYMST", "PER_UCCSTATECD VARCHAR2(2)"),
        addColumn(143, "CUPARTYMST", "PER_PINCODE VARCHAR2(6)"),
        addColumn(143, "CUPARTYMST", "UCCCOUNTRYCD VARCHAR2(3)"),
        addColumn(143, "CUPARTYMST", "STDCODE VARCHAR2(10)"),
        addColumn(143, "CUPARTYMST", "GENDER VARCHAR2(2)"),
        addColumn(143, "CUPARTYMST", "MARITAL_STATUS VARCHAR2(2)"),
        addColumn(143, "CUPARTYMST", "CPFLAG VARCHAR2(1)"),
        addColumn(143, "CUPARTYMST", "GROSSINCOMERANGE VARCHAR2(1)"),
        addColumn(143, "CUPARTYMST", "GROSSINCOMEDATE DATE"),
        addColumn(143, "CUPARTYMST", "NETWORTHDATE DATE"),
        addColumn(143, "CUPARTYMST", "NETWORTHINCOME NUMBER(30,6)"),
        addColumn(143, "CUPARTYMST", "PEP VARCHAR2(1)"),
        addColumn(143, "CUPARTYMST", "INPERSONDATE DATE"),
        addColumn(143, "CUPARA", "STAMPONEXPIRY VARCHAR2(1) DEFAULT 'Y'"),
        addColumn(143, "CUPARA", "TURNTAXONEXPIRY VARCHAR2(1) DEFAULT 'Y'"),
        addColumn(143, "CUPARTYMST", "PLAN VARCHAR2(25)"),
        addColumn(143, "CUPARTYMST", "DIN1 VARCHAR2(25)"),
        addColumn(143, "CUPARTYMST", "ROC_CONTPERSON2 VARCHAR2(25)"),
        addColumn(143, "CUPARTYMST", "ROC_CONTDESG2 VARCHAR2(25)"),
        addColumn(143, "CUPARTYMST", "ROC_CONTADD2 VARCHAR2(25)"),
        widenColumn(143, "CUPARTYMST", "ROC_CONTADD2 VARCHAR2(100)"),
        addColumn(143, "CUPARTYMST", "ROC_CONTPHONE2 VARCHAR2(25)"),
        addColumn(143, "CUPARTYMST", "ROC_CONTITAXNO2 VARCHAR2(10)"),
        addColumn(143, "CUPARTYMST", "ROC_CONTEMAIL2 VARCHAR2(30)"),
        addColumn(143, "CUPARTYMST", "DIN2 VARCHAR2(30)"),
        addColumn(143, "CUPARTYMST_FIXES", "INTAPPL VARCHAR2(1) DEFAULT 'N'"),
        addColumn(143, "BRANCHMST", "FAX VARCHAR2(25)"),
        addColumn(143, "VOUFILE", "BROKFLAG VARCHAR2(1)"),
        createTable(143, "TRMCX",
                    "(TRADENO NUMBER(15), TRADESTATUS VARCHAR2(5), INSTRUMENT_TYPE VARCHAR2(6), SYMBOL VARCHAR2(15), "
                    "EXPIRYDATE VARCHAR2(10), TEMP1 VARCHAR2(10), TEMP2 VARCHAR2(10), TEMP3 VARCHAR2(35), "
                    "TEMP4 VARCHAR2(30), TEMP5 VARCHAR2(10), TEMP6 VARCHAR2(10), TEMP7 VARCHAR2(20), "
                    "TEMP8 VARCHAR2(20), USERID VARCHAR2(15), TEMP9 VARCHAR2(10), BUYSELLIND VARCHAR2(1), "
                    "TRN_QTY NUMBER(12), TRADEPRICE NUMBER(14,4), TEMP10 VARCHAR2(10), ORGCLIENTID VARCHAR2(15), "
                    "TMID VARCHAR2(15), TEMP13 VARCHAR2(15), TEMP14 VARCHAR2(15), TRADEDATE VARCHAR2(25), "
                    "TRADETIME VARCHAR2(25), ORDERNO NUMBER(16), TEMP15 VARCHAR2(10), ORDERDATE VARCHAR2(25), "
                    "CTCLID NUMBER(16), TEMP16 VARCHAR2(20), TEMP17 VARCHAR2(50), TEMP18 VARCHAR2(20), "
                    "TEMP19 VARCHAR2(20), TEMP20 VARCHAR2(20), TEMP21 VARCHAR2(10))"),
        addColumn(143, "ACFIXES", "INT_CAL VARCHAR2(1) DEFAULT 'N'"),
        addColumn(143, "ACFIXES", "STAX_STAMP VARCHAR2(1) DEFAULT 'N'"),
        copyTable(143, "CUTRNMAST_SUMM", "CUTRNMAST", Rows::None),
        widenColumn(143, "CUTRNMAST_SUMM", "CTCLID VARCHAR2(16)"),
        addColumn(143, "SHAREMST", "ILIQUID VARCHAR2(1) DEFAULT 'N'"),
        addColumn(143, "SHAREMST", "LIMIT NUMBER(14,2)"),
        addColumn(143, "CUPARA", "MAX_STAMP_COMB_BILL VARCHAR2(1) DEFAULT 'N'"),
        insertRow(143, "CUINSTRUMENTS", {{"EXCHANGE", "MCX"}, {"INSTRUMENT_TYPE", "FUTIRF"}}),
        insertRow(143, "CUINSTRUMENTS", {{"EXCHANGE", "NSE"}, {"INSTRUMENT_TYPE", "FUTIRC"}}),
        once(143, "CUCONTRACTS lots and multipliers",
             "UPDATE %1.CUCONTRACTS SET COMULTIPLIER, MKTLOT of NSE FUTIRC, BSE FUTIRD and BSE FUTCUR JPYINR",
             fixContractLots),
        addColumn(143, "CUPARTYCONT", "CONT_ADD1 VARCHAR2(150)"),
        addColumn(143, "CUPARTYCONT", "CONT_ADD2 VARCHAR2(150)"),
        addColumn(143, "CUPARTYCONT", "CONT_ADD3 VARCHAR2(150)"),
        addColumn(143, "CUPARTYCONT", "CONT_ADD4 VARCHAR2(150)"),
        addColumn(143, "CUPARTYCONT", "CONT_CITY VARCHAR2(50)"),
        addColumn(143, "CUPARTYCONT", "CONT_PIN VARCHAR2(6)"),
        addColumn(143, "CUPARTYCONT", "CONT_STATE VARCHAR2(30)"),
        addColumn(143, "CUPARTYCONT", "CONT_PHNOS VARCHAR2(55)"),
        addColumn(143, "CUPARTYCONT", "CONT_MOBILENOS VARCHAR2(55)"),
        addColumn(143, "CUPARTYCONT", "CONT_EMAILNO VARCHAR2(150)"),
        addColumn(143, "CUPARA", "CINNO VARCHAR2(20)"),
        widenColumn(143, "CUPARA", "CINNO VARCHAR2(30)"),
        addColumn(143, "CUTRNMAST", "VALUE_DATE DATE"),
        createTable(143, "BANKDATA",
                    "(BANKCODE VARCHAR2(10), BOOKDATE DATE, NARR VARCHAR2(70), LBALANCE NUMBER(20,2), "
                    "CREDIT NUMBER(20,2), DEBIT NUMBER(20,2), VALUEDATE DATE, REFNO VARCHAR2(30), "
                    "TRNBRANCH VARCHAR2(30), IMPORT_DATE DATE, CONTROLNO NUMBER(14,2), RECO_FLAG VARCHAR2(1), "
                    "BANK_USER VARCHAR2(8), UPD_TYPE VARCHAR2(1), RECO_FLAG1 VARCHAR2(1) DEFAULT 'N', "
                    "RUN_BAL NUMBER(14,2), RLDATE DATE)"),
        addColumn(143, "BANKDATA", "RUN_BAL NUMBER(14,2)"),
        addColumn(143, "PARTYTRN", "BANK_USER VARCHAR2(10)", Owner::Ledger),
        addColumn(344, "PARTYTRN", "UPD_TYPE VARCHAR2(1)", Owner::Ledger),
        addColumn(345, "BANKDATA", "BANK_USER VARCHAR2(10)"),
        addColumn(346, "BANKDATA", "UPD_TYPE VARCHAR2(1)"),
        addColumn(346, "BANKDATA", "RECO_FLAG1 VARCHAR2(1) DEFAULT 'N'"),
        copyTable(346, "BANKDATA_OPN", "BANKDATA", Rows::None),
        createTable(346, "PARTYTRN_OPN",
                    "(PARTY_CD VARCHAR2(10) NOT NULL, WDATE DATE NOT NULL, NARR VARCHAR2(200), DEBIT NUMBER(14,2), "
                    "CREDIT NUMBER(14,2), BILLNO VARCHAR2(25), CHQNO NUMBER(7), SCRIPCD VARCHAR2(6), "
                    "TRN_TYPE VARCHAR2(1) NOT NULL, QTY NUMBER(10), RATE NUMBER(22,4), TR_DATE DATE, "
                    "VALUE_DATE DATE NOT NULL, MKT_RATE NUMBER(8,2), TRN_FLAG VARCHAR2(1), BROK NUMBER(9,2), "
                    "STAX NUMBER(8,2), SETTNO VARCHAR2(6), TRNSLNO NUMBER(14), POSTED VARCHAR2(1), "
                    "USERID VARCHAR2(10), CONTROLNO NUMBER(14), ETAX_CLIENT VARCHAR2(10), DELVPOST VARCHAR2(1), "
                    "NSETAX NUMBER(8,2), CBILLNO VARCHAR2(16), SBILLNO VARCHAR2(16), REALDATE DATE, "
                    "MARGINFLAG VARCHAR2(1), WNSETAX NUMBER(14,2), TDELVBROK NUMBER(10,2), BRANCHCODE VARCHAR2(10), "
                    "SHCD VARCHAR2(10), SHCD_ORG VARCHAR2(6), BANK_CTRLNO NUMBER(14), BANK_USER VARCHAR2(8), "
                    "UPD_TYPE VARCHAR2(1), STAMP NUMBER(14,2), EXP_FLAG VARCHAR2(1), STATUS VARCHAR2(10), "
                    "CHNGDATE DATE, CHNGTIME VARCHAR2(10), MACHINEIP VARCHAR2(20), PARTYCD_OLD VARCHAR2(10), "
                    "CNV VARCHAR2(50), SHCD_NSE VARCHAR2(50), STAX_NSETAX NUMBER)",
                    Owner::Ledger),
        addColumn(346, "SECURITYDEPOSIT", "EXCH VARCHAR2(10)"),
        createTable(346, "RATEFILE",
                    "(TRN_CODE VARCHAR2(1), RATE_SYMBOL VARCHAR2(10), SERIES VARCHAR2(2), OPRATE NUMBER(8,2), "
                    "HIGH NUMBER(8,2), LOW NUMBER(8,2), CLOS NUMBER(8,2), RATE_CODE VARCHAR2(6), "
                    "RATE_SETTNO VARCHAR2(6), WDATE DATE)"),
        addColumn(346, "RATEFILE", "RATE_VAR NUMBER(14,2)"),
        addColumn(346, "RATEFILE", "RATE_VAR_NOELM NUMBER(14,2)"),
        addColumn(346, "SHAREMST", "VARIANCE_NOELM NUMBER(14,2)"),
        addColumn(346, "CUPARA", "EXCL_ELM VARCHAR2(1) DEFAULT 'N'"),
        addColumn(346, "RATEFILE", "WDATE DATE"),
    };
}

}  // namespace velto::upgrade
