/*
 * Moves the tax tables from service tax to GST: it adds the columns and tables for the new taxes,
 * ends the old rates on the eve of GST and inserts starting rates for three exchanges. Two data
 * changes are wrapped as once steps, while each starting rate is a Step that looks for an existing
 * rate before it inserts. The two date constants tie them together, so that the old rates stop on
 * the day before the new ones start.
 */
#include "Catalogue.h"

#include <QDate>

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

// These two have to stay adjacent days. A gap would leave days without a rate, and an overlap
// would leave days with both taxes.
const QDate kGstStart(2017, 7, 1);
const QDate kLastServiceTaxDay(2017, 6, 30);

// Service tax and its cesses ended when GST began: rates stored as running
// past that day end on its eve.
void closeServiceTaxRates(Context& ctx) {
    auto& c = ctx.db();
    // A service tax rate stored to the end of 2050 is cut to the last service tax day, while one
    // that ended in 2016 is not matched. The four GST types are left out because a GST rate
    // already stored would otherwise end before it began. Rows whose DATETO or TAXTYPE is null
    // match neither comparison and stay as they are.
    c.execute(
        QStringLiteral("UPDATE %1 SET DATETO = ? WHERE DATETO >= ? AND TAXTYPE NOT IN ('CGST', 'SGST', 'IGST', 'UTT')")
            .arg(ctx.table(Owner::Schema, QStringLiteral("STAXMST"))),
        {kLastServiceTaxDay, kGstStart});
    // The cess rates table is made at log-in.
    if (ctx.hasTable(Owner::Schema, QStringLiteral("SBCSTAXMST")))
        c.execute(QStringLiteral("UPDATE %1 SET DATETO = ? WHERE DATETO >= ?")
                      .arg(ctx.table(Owner::Schema, QStringLiteral("SBCSTAXMST"))),
                  {kLastServiceTaxDay, kGstStart});
}

// The year 2017-18 charged service tax until GST began.
void setServiceTaxOf2017(Context& ctx) {
    // The year is picked by its last day, so the parameter rows of other years keep their rates.
    // All exchanges with a row for that year are changed, as the condition does not name one.
    ctx.db().execute(QStringLiteral("UPDATE %1 SET NEWSTAXDATE = ?, STAXPER = 0, STAXPER_OLD = 14 WHERE FINYRTO = ?")
                         .arg(ctx.table(Owner::Schema, QStringLiteral("CUPARA"))),
                     {kGstStart, QDate(2018, 3, 31)});
}

// A GST rate of an exchange, where the exchange has no rate of that tax at all.
Step gstRate(const QString& exchange, const QString& taxType, int rate) {
    // Exchange, tax and rate are captured by value, so each of the Steps made in the loop below
    // keeps its own set.
    Step s;
    s.statement = [=](const Context& ctx) {
        // The rate is a number and goes in by a second arg call, since the call with several
        // arguments takes strings only. It fills %4, the one placeholder left.
        return QStringLiteral(
                   "INSERT INTO %1(EXCHANGE,TAXTYPE,DATEFROM,DATETO,TAXPER) VALUES(%2,%3,'01JUL2017',"
                   "'31DEC2050',%4)")
            .arg(ctx.table(Owner::Schema, QStringLiteral("STAXMST")), shownValue(exchange), shownValue(taxType))
            .arg(rate);
    };
    s.needed = [=](Context& ctx) {
        // Dates and percentage play no part in the test. If NSE already has a CGST row at 6, or
        // one that has expired, nothing is inserted and the stored row stands.
        return !ctx.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TAXTYPE = ? AND EXCHANGE = ?")
                                    .arg(ctx.table(Owner::Schema, QStringLiteral("STAXMST"))),
                                {taxType, exchange});
    };
    s.apply = [=](Context& ctx) {
        // The dates are bound as QDate values, so they do not depend on the date format of the
        // session, unlike the '01JUL2017' of the display text.
        ctx.db().execute(
            QStringLiteral("INSERT INTO %1 (EXCHANGE, TAXTYPE, DATEFROM, DATETO, TAXPER) VALUES (?, ?, ?, ?, ?)")
                .arg(ctx.table(Owner::Schema, QStringLiteral("STAXMST"))),
            {exchange, taxType, kGstStart, QDate(2050, 12, 31), rate});
    };
    return s;
}

}  // namespace

QList<Step> gstSteps() {
    // The four tax amounts of CUBILL are first added and then widened to the same type. The adding
    // has to come first, because widenColumn names a column that must be there. The closing of the
    // old rates stands ahead of the GST rates inserted further down.
    QList<Step> steps = {
        addColumn(0, "CUBILL", "CGST NUMBER(14,2)"),
        addColumn(0, "CUBILL", "SGST NUMBER(14,2)"),
        addColumn(0, "CUBILL", "IGST NUMBER(14,2)"),
        addColumn(0, "CUBILL", "UTT NUMBER(14,2)"),
        widenColumn(0, "CUBILL", "CGST NUMBER(14,2)"),
        widenColumn(0, "CUBILL", "SGST NUMBER(14,2)"),
        widenColumn(0, "CUBILL", "IGST NUMBER(14,2)"),
        widenColumn(0, "CUBILL", "UTT NUMBER(14,2)"),
        createTable(0, "TAX_DETAIL", "(EXCHANGE VARCHAR2(6), TAXTYPE VARCHAR2(10), GST VARCHAR2(1) DEFAULT 'Y')"),
        addColumn(0, "BRANCHMST", "STCODE VARCHAR2(10)"),
        addColumn(0, "CUPARA", "DEF_STCODE VARCHAR2(10)"),
        addColumn(0, "CUTRNMAST", "CLIENT_STATECD VARCHAR2(10)"),
        addColumn(0, "CUTRNMAST", "DEALING_STATECD VARCHAR2(10)"),
        addColumn(0, "CUBILL", "CLIENT_STATECD VARCHAR2(10)"),
        addColumn(0, "CUBILL", "DEALING_STATECD VARCHAR2(10)"),
        addColumn(0, "CUBILL", "DEALING_BRCODE VARCHAR2(10)"),
        addColumn(0, "STATEMST", "UT VARCHAR2(1) DEFAULT 'N'"),
        addColumn(0, "CUBILL", "UT_STATE VARCHAR2(1)"),
        addColumn(0, "PARTYTRN", "CLIENT_STATECD VARCHAR2(10)", Owner::Ledger),
        addColumn(0, "PARTYTRN", "DEALING_STATECD VARCHAR2(10)", Owner::Ledger),
        addColumn(0, "PARTYTRN", "DEALING_BRCODE VARCHAR2(10)", Owner::Ledger),
        once(0, "STAXMST and SBCSTAXMST closed at 30 June 2017",
             "UPDATE %1.STAXMST and %1.SBCSTAXMST SET DATETO='30JUN2017' WHERE DATETO>='01JUL2017' (service tax)",
             closeServiceTaxRates),
    };
    // Four taxes on three exchanges make twelve steps. IGST gets 18 and the others 9, so CGST and
    // SGST together, 9 + 9, equal the single IGST rate.
    for (const char* tax : {"CGST", "SGST", "IGST", "UTT"})
        for (const char* exchange : {"MCX", "NSE", "BSE"})
            steps << gstRate(QString::fromLatin1(exchange), QString::fromLatin1(tax),
                             QLatin1String(tax) == QLatin1String("IGST") ? 18 : 9);
    // GSTSTATEMST, created here, is the table from which gstLedgerSteps() derives its accounts.
    // TAX_DETAIL was declared above with its GST column, and the addColumn here names that column
    // again for a table that was made without it.
    steps << QList<Step>{
        once(0, "CUPARA service tax of 2017-18",
             "UPDATE %1.CUPARA SET NEWSTAXDATE='01JUL2017',STAXPER=0,STAXPER_OLD=14 WHERE FINYRTO='31MAR2018'",
             setServiceTaxOf2017),
        addColumn(0, "BRANCHMST", "BRGSTIN VARCHAR2(70)"),
        addColumn(0, "CUPARTYMST", "GSTSTATECODE VARCHAR2(10)"),
        addColumn(0, "CUPARTYMST_LOG", "GSTSTATECODE VARCHAR2(10)"),
        createTable(0, "GSTSTATEMST",
                    "(CODE VARCHAR2(10), NAME VARCHAR2(25), UT VARCHAR2(1), STATE_GSTIN VARCHAR2(50))"),
        addColumn(0, "STATEMST", "STATE_GSTIN VARCHAR2(50)"),
        addColumn(0, "STATEMST", "STATEID VARCHAR2(5)"),
        addColumn(0, "TAX_DETAIL", "GST VARCHAR2(1)"),
        addColumn(0, "CUPARTYMST_FIXES", "GST VARCHAR2(1) DEFAULT 'Y'"),
        addColumn(0, "CUPARTYMST_FIXES_LOG", "GST VARCHAR2(1) DEFAULT 'Y'"),
        addColumn(0, "CUBILL", "TAX1_GST VARCHAR2(1)"),
        addColumn(0, "CUBILL", "TAX2_GST VARCHAR2(1)"),
        addColumn(0, "CUBILL", "TAX3_GST VARCHAR2(1)"),
        addColumn(0, "CUBILL", "TAX4_GST VARCHAR2(1)"),
        addColumn(0, "PARTYTRN", "GSTNO NUMBER(14)", Owner::Ledger),
        addColumn(0, "PARTYTRN", "GSTBILLNO VARCHAR2(50)", Owner::Ledger),
        addColumn(0, "CUBILL", "TOTAL_CHRG NUMBER(14,2)"),
        addColumn(0, "CUBILL", "GSTBILLNO VARCHAR2(50)"),
        addColumn(0, "PARTYTRN", "SEGMENT VARCHAR2(10)", Owner::Ledger),
        addColumn(0, "PARTYTRN", "PEN_DATE DATE", Owner::Ledger),
        addColumn(0, "PARTYTRN", "MTYPE VARCHAR2(4)", Owner::Ledger),
        addColumn(0, "CUBILL", "GSTNO1 NUMBER"),
    };
    return steps;
}

}  // namespace velto::upgrade
