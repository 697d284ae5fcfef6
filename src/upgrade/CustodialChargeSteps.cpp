/*
 * Builds the list of schema steps that extend the custodian charge, margin, client and ledger
 * tables. Most entries only name a table and a column for the engine's helpers. The one written by
 * hand fills TRNX_SYMB and carries its own test, action and display text in one Step. The order of
 * the list matters: a table is created before a step puts rows in it, and a table is copied in the
 * shape it has at that point. CUST_CUCHARGES is extended here but created by custodialSteps(), so
 * these columns count on that list having run.
 */
#include "Catalogue.h"

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

// The test and the inserts below loop over this list, but the display text spells the three
// symbols out and the DELETE has three fixed placeholders. A fourth symbol therefore needs a
// change in all of these places.
const QStringList kCrossCurrencies = {QStringLiteral("EURUSD"), QStringLiteral("GBPUSD"), QStringLiteral("USDJPY")};

// The cross-currency symbols, each exactly once; other symbols stay as they are.
Step crossCurrencySymbols() {
    // The lambdas capture nothing and read kCrossCurrencies when they run, so the Step can be
    // copied and kept after this function has returned.
    Step s;
    s.statement = [](const Context& ctx) {
        // This text repeats the symbols as literals, while apply binds them as values. The two are
        // separate, so a change to one has to be carried to the other by hand.
        return QStringLiteral(
                   "DELETE FROM %1 WHERE SYMBOL IN ('EURUSD','GBPUSD','USDJPY'); "
                   "INSERT INTO %1 (SYMBOL) VALUES ('EURUSD'), ('GBPUSD'), ('USDJPY')")
            .arg(ctx.table(Owner::Schema, QStringLiteral("TRNX_SYMB")));
    };
    // TRNX_SYMB is counted without first asking whether it exists, so the step has to stay behind
    // the createTable of that table in custodialChargeSteps().
    s.needed = [](Context& ctx) {
        // The test is for exactly one row, not for at least one, because the table is created
        // without a unique key and can hold a symbol twice. With EURUSD stored twice the count is
        // 2 and the step is needed; with GBPUSD absent it is 0 and the step is needed as well.
        for (const QString& symbol : kCrossCurrencies)
            if (ctx.db()
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SYMBOL = ?")
                                .arg(ctx.table(Owner::Schema, QStringLiteral("TRNX_SYMB"))),
                            {symbol})
                    .toLongLong() != 1)
                return true;
        // Reached only when each of the three symbols was counted once, so a second run straight
        // after apply finds nothing to do.
        return false;
    };
    // Deleting first and inserting afterwards handles absent and repeated symbols alike. Two
    // EURUSD rows and no USDJPY row become one row of each symbol, without working out which case
    // applied.
    s.apply = [](Context& ctx) {
        const QString table = ctx.table(Owner::Schema, QStringLiteral("TRNX_SYMB"));
        // Rows of other symbols fall outside the IN list and are kept.
        ctx.db().execute(QStringLiteral("DELETE FROM %1 WHERE SYMBOL IN (?, ?, ?)").arg(table),
                         {kCrossCurrencies[0], kCrossCurrencies[1], kCrossCurrencies[2]});
        for (const QString& symbol : kCrossCurrencies)
            ctx.db().execute(QStringLiteral("INSERT INTO %1 (SYMBOL) VALUES (?)").arg(table), {symbol});
    };
    // The delete and the three inserts belong together: a stop between them would leave the table
    // without symbols it held before.
    s.atomic = true;
    return s;
}

}  // namespace

// PARTYTRN is the one table here that belongs to Owner::Ledger, and each step on it has to name
// that owner. The thirteen contact columns from CUST_NAME to CUST_TELEPHONE are added to
// CUPARTYMST and CUPARTYMST_LOG with the same types, so a new width has to be given in both blocks
// to keep them alike.
QList<Step> custodialChargeSteps() {
    // CUMARGIN_MG17 is copied, without rows, before CUMARGIN receives MTM_T, MARG_PLG and the PEAK
    // columns. A copy made from a CUMARGIN that does not have them yet lacks them too, so moving
    // the copyTable line changes the shape of the new table.
    return {
        addColumn(0, "CUPARTYMST_FIXES", "CPCODE VARCHAR2(15)"),
        addColumn(0, "CUPARTYMST_FIXES_LOG", "CPCODE VARCHAR2(15)"),
        addColumn(0, "CUST_CUCHARGES", "TURNOVER NUMBER(15,2)"),
        addColumn(0, "CUST_CUCHARGES", "TURNOVER_STRIKE NUMBER(15,2)"),
        addColumn(0, "CUST_CUCHARGES", "TURNOVER_SP NUMBER(15,2)"),
        addColumn(0, "CUST_CUCHARGES", "TRXN_CHRG_CGST NUMBER(15,2)"),
        addColumn(0, "CUST_CUCHARGES", "TRXN_CHRG_SGST NUMBER(15,2)"),
        addColumn(0, "CUST_CUCHARGES", "TRXN_CHRG_IGST NUMBER(15,2)"),
        addColumn(0, "CUST_CUCHARGES", "TRXN_CHRG_UTT NUMBER(15,2)"),
        addColumn(0, "CUST_CUCHARGES", "TAX_INCLUDE_FLAG VARCHAR2(1)"),
        addColumn(0, "CUST_CUCHARGES", "TOTAL_BROK NUMBER(15,2)"),
        addColumn(0, "CUPARTYMST", "CUST_TRXN_CHRG VARCHAR2(1)"),
        addColumn(0, "CUPARTYMST", "CUST_STAMP_DUTY VARCHAR2(1)"),
        addColumn(0, "CUPARTYMST", "CUST_SEBI_CHRG VARCHAR2(1)"),
        addColumn(0, "CUPARA", "SEBI_CONTROL VARCHAR2(15)"),
        createTable(0, "TRNX_SYMB", "(SYMBOL VARCHAR2(25))"),
        crossCurrencySymbols(),
        createTable(0, "TMMASTER",
                    "(TMID VARCHAR2(10), CLIENTID VARCHAR2(10), EXCHANGE VARCHAR2(10), UCCODE VARCHAR2(10), "
                    "UCC VARCHAR2(10))"),
        widenColumn(0, "CUDAILYPRICE", "STRIKEPRICE NUMBER(14,4)"),
        addColumn(0, "CUPARTYMST_FIXES", "CUSTODIAN VARCHAR2(1)"),
        addColumn(0, "CUPARTYMST_FIXES_LOG", "CUSTODIAN VARCHAR2(1)"),
        createTable(0, "RBIREFRATE", "(TRDATE DATE, SYMB VARCHAR2(6), REF_RATE NUMBER(14,4))"),
        addColumn(0, "CUTRNMAST", "REF_PRICE NUMBER(14,4)"),
        addColumn(0, "PARTYTRN", "GST_TAXABLE_AMT NUMBER(14,2)", Owner::Ledger),
        addColumn(0, "PARTYTRN", "P_CGST NUMBER(14,2)", Owner::Ledger),
        addColumn(0, "PARTYTRN", "P_SGST NUMBER(14,2)", Owner::Ledger),
        addColumn(0, "PARTYTRN", "P_IGST NUMBER(14,2)", Owner::Ledger),
        addColumn(0, "PARTYTRN", "P_UTT NUMBER(14,2)", Owner::Ledger),
        copyTable(0, "CUMARGIN_MG17", "CUMARGIN", Rows::None),
        addColumn(0, "PARTYTRN", "GSTREG_NO VARCHAR2(25)", Owner::Ledger),
        addColumn(0, "CUBILL", "GSTREG_NO VARCHAR2(25)"),
        addColumn(0, "CUMARGIN", "MTM_T NUMBER(14,2)"),
        widenColumn(0, "PARTYTRN", "MARGINFLAG VARCHAR(10)", Owner::Ledger),
        addColumn(0, "CUST_CUCHARGES", "BILL_DATE DATE"),
        addColumn(0, "CUST_CUCHARGES", "GSTBILLNO VARCHAR2(16)"),
        addColumn(0, "CUST_CUCHARGES", "GSTNO NUMBER"),
        addColumn(0, "CUTRNMAST", "EXCH_NEW VARCHAR2(20)"),
        addColumn(0, "CUTRNMAST_SUMM", "EXCH_NEW VARCHAR2(20)"),
        addColumn(0, "CUPARA", "TOT_CONTROLAC VARCHAR2(50)"),
        addColumn(0, "CUBILL", "TOT NUMBER(14,2)"),
        addColumn(0, "CUPARTYMST", "TOT_APPLIED VARCHAR2(1)"),
        addColumn(0, "CUPARTYMST_LOG", "TOT_APPLIED VARCHAR2(1)"),
        addColumn(0, "CUMARGIN", "MARG_PLG NUMBER(14,2)"),
        addColumn(0, "CUMARGIN", "PEAK_D NUMBER(14,2)"),
        addColumn(0, "CUMARGIN", "PEAK_REP NUMBER(14,2)"),
        addColumn(0, "CUMARGIN", "BANKP NUMBER(14,2)"),
        addColumn(0, "CUMARGIN", "DELVB NUMBER(14,2)"),
        addColumn(0, "CUMARGIN", "EARLY_PAYIN NUMBER(14,2)"),
        addColumn(0, "CUMARGIN", "PEAK_TD NUMBER(14,2)"),
        addColumn(0, "CUPARTYMST", "CUST_NAME VARCHAR2(150)"),
        addColumn(0, "CUPARTYMST", "CUST_PAN VARCHAR2(10)"),
        addColumn(0, "CUPARTYMST", "CUST_EMAIL VARCHAR2(60)"),
        addColumn(0, "CUPARTYMST", "CUST_ADDRESS VARCHAR2(255)"),
        addColumn(0, "CUPARTYMST", "CUST_CITY VARCHAR2(50)"),
        addColumn(0, "CUPARTYMST", "CUST_STATE VARCHAR2(150)"),
        addColumn(0, "CUPARTYMST", "CUST_STATEOTH VARCHAR2(75)"),
        addColumn(0, "CUPARTYMST", "CUST_COUNTRY VARCHAR2(100)"),
        addColumn(0, "CUPARTYMST", "CUST_PINCODE VARCHAR2(10)"),
        addColumn(0, "CUPARTYMST", "CUST_MOBILE VARCHAR2(17)"),
        addColumn(0, "CUPARTYMST", "CUST_ISD NUMBER(14)"),
        addColumn(0, "CUPARTYMST", "CUST_STD NUMBER(10)"),
        addColumn(0, "CUPARTYMST", "CUST_TELEPHONE VARCHAR2(60)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_NAME VARCHAR2(150)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_PAN VARCHAR2(10)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_EMAIL VARCHAR2(60)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_ADDRESS VARCHAR2(255)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_CITY VARCHAR2(50)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_STATE VARCHAR2(150)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_STATEOTH VARCHAR2(75)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_COUNTRY VARCHAR2(100)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_PINCODE VARCHAR2(10)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_MOBILE VARCHAR2(17)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_ISD NUMBER(14)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_STD NUMBER(10)"),
        addColumn(0, "CUPARTYMST_LOG", "CUST_TELEPHONE VARCHAR2(60)"),
    };
}

}  // namespace velto::upgrade
