/*
 * Builds the list of schema steps behind the clearing and pledge charges; nothing is run here, the
 * list goes to the caller. Two helpers spell out column groups that are long or shared, and
 * clearingSteps sets them into the table definitions. Within a table the order counts: it is
 * created first, and added columns, row identity and index follow. The names must agree with the
 * SQL of the slab and pledge code, which writes these columns by name.
 */
#include "ClearingSteps.h"

#include "common/PasswordHash.h"

namespace velto::billing::clearing {

namespace {

// The 42 slab columns, 21 for each family. The names must stay those that unseenSlabs builds, plus
// OPT_DAILY_TOP5 from the screen's boxes, or saving a new row fails on a column the table does not
// have.
QString slabColumns() {
    QStringList columns;
    for (const char* family : {"FUT", "OPT"}) {
        // For n = 1 this gives FUT_DAILY_TOS1 and FUT_DAILY_TOE1 with two decimals and
        // FUT_DAILY_TOP1 with six. The first arg call fills every %1 and the second every %2, so
        // the order of the two calls matters.
        for (int n = 1; n <= 5; ++n)
            columns << QStringLiteral(
                           "%1_DAILY_TOS%2 NUMBER(20,2), %1_DAILY_TOE%2 NUMBER(20,2), "
                           "%1_DAILY_TOP%2 NUMBER(12,6)")
                           .arg(QLatin1String(family))
                           .arg(n);
        // The monthly group has two slabs where the daily one has five; changing either count
        // means changing the loops of unseenSlabs too.
        for (int n = 1; n <= 2; ++n)
            columns << QStringLiteral(
                           "%1_MONTHLY_TOS%2 NUMBER(20,2), %1_MONTHLY_TOE%2 NUMBER(20,2), "
                           "%1_MONTHLY_TOP%2 NUMBER(12,6)")
                           .arg(QLatin1String(family))
                           .arg(n);
    }
    return columns.join(QStringLiteral(", "));
}

// The invoice columns of both registers.
QString registerColumns() {
    // Shared by CLEARING_DATEWISE and PLEDGE_DATEWISE_NEW, so a column added here reaches both
    // definitions. Amounts hold two decimals and at most twelve digits before the point.
    return QStringLiteral(
        "GROSS NUMBER(14,2), CGST NUMBER(14,2), SGST NUMBER(14,2), IGST NUMBER(14,2), "
        "UTT NUMBER(14,2), NET NUMBER(14,2), CLIENT_STATECD VARCHAR2(20), "
        "DEALING_STATECD VARCHAR2(20), GSTNO NUMBER(9), GSTBILLNO VARCHAR2(20)");
}

}  // namespace

QList<schema::Step> clearingSteps() {
    const QString slabs = QStringLiteral("TXNCHARGES");
    // The steps that alter or index TXNCHARGES stand after the one that creates it. saveSlab
    // writes DLYCHRG_MINMONTH, CHANGE_DATE and DATETO and finds a held row by its identity, so it
    // depends on those steps as well. In PLEDGE_DATEWISE the rate PER has two decimals: a rate
    // such as 0.025 is kept rounded, and a charge cannot be worked out again exactly from the
    // stored row.
    return {
        // Shared with the exchange-side back offices, which keep the columns
        // after DELV_CM for their own computations.
        schema::createTable(
            0, slabs,
            QStringLiteral("(FIRMNUMBER VARCHAR2(20), TRDATE DATE, OOWNCODE VARCHAR2(10), EXCD VARCHAR2(10), "
                           "FUT NUMBER(12,6), OPT NUMBER(12,6), MAXPDAY NUMBER(15,2), MAXPMONTH NUMBER(15,2), "
                           "REMARK VARCHAR2(100), DTOFTRAN DATE, MINPMONTH NUMBER(15,2), FIXPMONTH NUMBER(15,2), "
                           "RPT_DTIME DATE, PC_IP VARCHAR2(50), PC_HOST VARCHAR2(50), FUT_IRF NUMBER(12,6), "
                           "OPT_IRF NUMBER(12,6), DLYCHRG NUMBER(12,6), JOBB_CM NUMBER(12,6), DELV_CM NUMBER(12,6), "
                           "%1, BASE VARCHAR2(1), PNAME VARCHAR2(10), FUT_OVER VARCHAR2(1), XEXEC VARCHAR2(1), "
                           "ASSIGN VARCHAR2(1), ASEX_ON_PREM VARCHAR2(1), ASEX_ON_FUTRATE VARCHAR2(1), "
                           "LATEPAYIN_BASED VARCHAR2(1), CYCLEX VARCHAR2(1), VERIFY_YN VARCHAR2(1), "
                           "LATEPAYIN_PER NUMBER(12,6), FUT_PRO NUMBER(12,6), OPT_PRO NUMBER(12,6), "
                           "FUT_PRO_PERLOT NUMBER(12,6), OPT_PRO_PERLOT NUMBER(12,6), PRO_CODE VARCHAR2(10))")
                .arg(slabColumns())),
        // Columns the slab screen of older versions added when it opened.
        schema::addColumn(0, slabs, QStringLiteral("DLYCHRG_MINMONTH NUMBER(15,2)")),
        schema::addColumn(0, slabs, QStringLiteral("CHANGE_DATE DATE")),
        schema::addColumn(0, slabs, QStringLiteral("DATETO DATE")),
        // The screen holds a row by its identity, where Oracle-era ones held its ROWID.
        schema::rowIdentity(0, slabs),
        schema::createIndex(0, QStringLiteral("TXNCHARGES_CODE_IDX"), slabs,
                            QStringList{QStringLiteral("EXCD"), QStringLiteral("OOWNCODE")}),
        schema::createTable(0, QStringLiteral("TXNCHARGES_PWD"),
                            QStringLiteral("(PWDHASH VARCHAR2(%1))").arg(kPasswordHashWidth)),
        // The pledge charge of a date per client and security; the charge
        // limit is CHRG_LIMIT, LIMIT being a word both engines keep for themselves.
        schema::createTable(0, QStringLiteral("PLEDGE_DATEWISE"),
                            QStringLiteral("(CLIENTTO VARCHAR2(20), DDATE DATE, SCRIPCD VARCHAR2(50), "
                                           "CREDIT NUMBER(14,2), DEBIT NUMBER(14,2), MARKET NUMBER(14,2), "
                                           "VALUE NUMBER(14,2), CHRG NUMBER(14,2), PER NUMBER(14,2), "
                                           "FLAT_C NUMBER(14,2), MIN_C NUMBER(14,2), MAX_C NUMBER(14,2), "
                                           "CHRG_LIMIT NUMBER(14,2), CHRG_NEW NUMBER(14,2))")),
        schema::addColumn(0, QStringLiteral("PLEDGE_DATEWISE"), QStringLiteral("FIXPERMONTH NUMBER")),
        schema::addColumn(0, QStringLiteral("PLEDGE_DATEWISE"), QStringLiteral("EXCH VARCHAR2(10)")),
        // The commodity clients' securities ledger: pledged holdings ("B"),
        // pledge and re-pledge rows ("M", "R").
        schema::createTable(0, QStringLiteral("DEMATLGR_COMM"),
                            QStringLiteral("(CLIENTTO VARCHAR2(20), DDATE DATE, SCRIPCD VARCHAR2(50), "
                                           "CREDIT NUMBER(14,2), DEBIT NUMBER(14,2), TRXTYPE VARCHAR2(2), "
                                           "TRX_FLAG VARCHAR2(2), REMARK VARCHAR2(100), EXCHANGE VARCHAR2(10))")),
        // The registers of the posted clearing and pledge charges.
        schema::createTable(0, QStringLiteral("CLEARING_DATEWISE"),
                            QStringLiteral("(EXCH VARCHAR2(10), WDATE DATE, DATEFR DATE, DATETO DATE, "
                                           "CLIENTCODE VARCHAR2(20), FUT_TURN NUMBER(14,2), OPT_TURN NUMBER(14,2), "
                                           "FUT_CHRG NUMBER(14,2), OPT_CHRG NUMBER(14,2), %1)")
                                .arg(registerColumns())),
        schema::createTable(0, QStringLiteral("PLEDGE_DATEWISE_NEW"),
                            QStringLiteral("(EXCH VARCHAR2(10), WDATE DATE, DATEFR DATE, DATETO DATE, "
                                           "CLIENTCODE VARCHAR2(20), %1)")
                                .arg(registerColumns())),
    };
}

}  // namespace velto::billing::clearing
