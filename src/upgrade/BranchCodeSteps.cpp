/*
 * Declares one stretch of the schema upgrade as an ordered list of steps. Calling the function
 * changes no table: each step carries its own action, which runs later against a Context. The
 * stretch leans on earlier ones, as TAXMASTER and CUPARTYMST_LOG, which gain columns here, are
 * created in clientMasterSteps.
 */
#include "Catalogue.h"

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

// Order and owner both matter. CURPARA is copied from CUPARA after VOU_SYSADM and STAMPROUND are
// added but before the KKC columns, so moving that step changes which columns the copy can carry.
// PARTYTRN gets BRCODE under Owner::Ledger but EXCHANGE under Owner::Sysadm, so steps on one table
// name may concern different owners. STRIKEPRICE takes the same type in all four trade tables:
// NUMBER(14,4) leaves ten digits before the point, up to 9999999999.9999. CLTR_APPLY is likewise
// declared alike in CUPARTYMST and its PENDING and LOG tables.
QList<Step> branchCodeSteps() {
    return {
        addColumn(0, "DBMAST", "DBUSER VARCHAR2(20) DEFAULT 'SYSADM'", Owner::System),
        addColumn(0, "CUTRNMAST", "BRCODE VARCHAR2(10)"),
        addColumn(0, "CUCTRNMAST", "BRCODE VARCHAR2(10)"),
        addColumn(0, "CUBILL", "BRCODE VARCHAR2(10)"),
        addColumn(0, "PARTYTRN", "BRCODE VARCHAR2(10)", Owner::Ledger),
        addColumn(0, "VOUFILE", "BRCODE VARCHAR2(10)"),
        addColumn(0, "CUTRNMAST", "RM_CODE VARCHAR2(10)"),
        addColumn(0, "CUCTRNMAST", "RM_CODE VARCHAR2(10)"),
        addColumn(0, "CUPARA", "VOU_SYSADM VARCHAR2(1) DEFAULT 'N'"),
        addColumn(0, "PARTYTRN", "EXCHANGE VARCHAR2(10)", Owner::Sysadm),
        addColumn(0, "VOUFILE", "EXCHANGE VARCHAR2(10)", Owner::Sysadm),
        addColumn(0, "VOUFILE_LOG", "EXCHANGE VARCHAR2(10)", Owner::Sysadm),
        addColumn(0, "PARTYTRN", "STAXTURN NUMBER(14,2)", Owner::Sysadm),
        addColumn(0, "CUPARA", "STAMPROUND VARCHAR2(1) DEFAULT 'Y'"),
        addColumn(0, "TRBSE", "FILETYPE VARCHAR2(25)"),
        addColumn(0, "CUTRNMAST", "FILETYPE VARCHAR2(25)"),
        addColumn(0, "CUTRNMAST", "CPCODE VARCHAR2(10)"),
        addColumn(0, "CUCTRNMAST", "CPCODE VARCHAR2(10)"),
        copyTable(0, "CURPARA", "CUPARA", Rows::All, Owner::System),
        addColumn(0, "TAXMASTER", "MACHINEIP VARCHAR2(50)"),
        addColumn(0, "TAXMASTER", "CHNGDATE DATE"),
        addColumn(0, "TAXMASTER", "CHNGTIME VARCHAR2(10)"),
        addColumn(0, "TAXMASTER", "LOGIN_USER VARCHAR2(100)"),
        addColumn(0, "CUPARA", "KKCCONTROLCODE VARCHAR2(10)"),
        addColumn(0, "CUPARA", "KKCAPPDATE DATE"),
        addColumn(0, "CUBILL", "KKC_STAX NUMBER(14,2)"),
        addColumn(0, "CUPARTYMST_PENDING", "CLTR_APPLY VARCHAR2(1) DEFAULT 'N'"),
        addColumn(0, "CUPARTYMST", "CLTR_APPLY VARCHAR2(1) DEFAULT 'N'"),
        addColumn(0, "CUPARTYMST_LOG", "CLTR_APPLY VARCHAR2(1) DEFAULT 'N'"),
        addColumn(0, "CUPARA", "CLTR_CONTROLAC VARCHAR2(20)"),
        widenColumn(0, "CUTRNMAST", "STRIKEPRICE NUMBER(14,4)"),
        widenColumn(0, "TRCU", "STRIKEPRICE NUMBER(14,4)"),
        widenColumn(0, "TRBSE", "STRIKEPRICE NUMBER(14,4)"),
        widenColumn(0, "TRUSE", "STRIKEPRICE NUMBER(14,4)"),
        addColumn(0, "CUPARA", "TAX3ONEXP VARCHAR2(1)"),
        createTable(0, "PENALTY_TB",
                    "(EXCHANGE VARCHAR2(10), WDATE DATE, TR_DATE DATE, CODE VARCHAR2(15), SHORTFAL_AMT NUMBER(14,2), "
                    "PENALTY_AMT NUMBER(14,2))"),
        addColumn(0, "BANKMASTER", "IFSCCODE VARCHAR2(16)"),
        addColumn(0, "BANKMASTER", "ADD1 VARCHAR2(150)"),
        addColumn(0, "BANKMASTER", "ADD2 VARCHAR2(150)"),
        addColumn(0, "BANKMASTER", "ADD3 VARCHAR2(150)"),
        addColumn(0, "BANKMASTER", "PINCODE VARCHAR2(50)"),
        addColumn(0, "BANKMASTER", "CITY VARCHAR2(50)"),
        widenColumn(0, "TRBSE", "ASSET_CODE VARCHAR2(10)"),
    };
}

}  // namespace velto::upgrade
