/*
 * Builds the ordered list of schema steps for trade flags, passive tax rates, voucher series and
 * the bill's cess columns. Plain additions come straight from the step engine; two local builders
 * start from an addColumn step and replace both its `statement`, the text, and its `apply`, the
 * work, so a change to one needs the matching change to the other. Order matters where a step
 * builds on an earlier one: CUBILL gets SBC_STAX before convertCessColumn reads it, and VOU_SERIES
 * is created before it gets MONTHLY.
 */
#include "Catalogue.h"

#include "platform/db/Dialect.h"

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

// A passive transaction-tax rate column, filled from the present rate of every
// transaction-tax row when it first appears.
Step passiveRate(const QString& column, const QString& type) {
    Step s = addColumn(0, "TAXMASTER", column + QLatin1Char(' ') + type);
    // Taken before `apply` is replaced below, so that the new function can still run the engine's
    // own column addition first.
    const auto add = s.apply;
    s.statement = [column, type](const Context& ctx) {
        return QStringLiteral("ALTER TABLE %1 ADD %2 %3; UPDATE %1 SET %2=TAXPER WHERE TAXTYPE='TRXNTAX'")
            .arg(ctx.table(Owner::Schema, QStringLiteral("TAXMASTER")), column, type);
    };
    // The fill touches only rows whose new column is still null, so a passive rate already entered
    // is kept. Rows of other tax types stay null.
    s.apply = [add, column](Context& ctx) {
        add(ctx);
        ctx.db().execute(QStringLiteral("UPDATE %1 SET %2 = TAXPER WHERE TAXTYPE = 'TRXNTAX' AND %2 IS NULL")
                             .arg(ctx.table(Owner::Schema, QStringLiteral("TAXMASTER")), column));
    };
    s.atomic = true;
    return s;
}

// The cess of a bill moves aside while its column takes its type, and back;
// SBC1 keeps a copy and marks the conversion done. All of it or nothing.
Step convertCessColumn() {
    Step s = addColumn(0, "CUBILL", "SBC1 NUMBER(14,2)");
    const auto add = s.apply;
    s.statement = [](const Context& ctx) {
        return QStringLiteral(
                   "ALTER TABLE %1 ADD SBC1 NUMBER(14,2); UPDATE %1 SET SBC1=SBC_STAX,SBC_STAX=NULL; "
                   "ALTER TABLE %1 MODIFY SBC_STAX NUMBER(14,2); UPDATE %1 SET SBC_STAX=SBC1")
            .arg(ctx.table(Owner::Schema, QStringLiteral("CUBILL")));
    };
    // The order carries the values across: SBC1 must exist before it can take the copy, and
    // SBC_STAX must be empty while its type changes, since Oracle refuses to cut the precision or
    // scale of a column that holds values. A cess of 12.50 waits in SBC1 while SBC_STAX is null,
    // then returns as 12.50.
    s.apply = [add](Context& ctx) {
        auto& c = ctx.db();
        const QString bills = ctx.table(Owner::Schema, QStringLiteral("CUBILL"));
        add(ctx);
        // One UPDATE can copy and clear at once because SQL reads the row's old values for every
        // right-hand side.
        c.execute(QStringLiteral("UPDATE %1 SET SBC1 = SBC_STAX, SBC_STAX = NULL").arg(bills));
        c.dialect().widenColumn(c, ctx.owner(Owner::Schema), QStringLiteral("CUBILL"),
                                db::parseColumnDef(QStringLiteral("SBC_STAX NUMBER(14,2)")));
        c.execute(QStringLiteral("UPDATE %1 SET SBC_STAX = SBC1").arg(bills));
    };
    s.atomic = true;
    return s;
}

}  // namespace

// The PARTYTRN steps name Owner::Ledger because that table is not under the builders' default
// owner. Its longest custodial bill number takes 8 + 8 + 1 + 10 = 27 letters, so BILLNO has three
// to spare.
QList<Step> tradeFlagCessSteps() {
    return {
        createTable(0, "TRN_ACTIVEPASSIVE",
                    "(TR_DATE DATE, INSTRU VARCHAR2(50), TR_ID NUMBER(22), OR_ID NUMBER(22), FLG VARCHAR2(1))"),
        addColumn(0, "CUTRNMAST", "APFLAG VARCHAR2(1) DEFAULT 'A'"),
        addColumn(0, "CUCTRNMAST", "APFLAG VARCHAR2(1) DEFAULT 'A'"),
        passiveRate("PASSIVE_TAX", "NUMBER(14,9)"),
        passiveRate("OPTPASSIVE_TAX", "NUMBER"),
        addColumn(0, "CUPARA", "ACTIVE_FLAG VARCHAR2(1) DEFAULT 'N'"),
        createTable(0, "CALL_TRADE_MST",
                    "(EXCHANGE VARCHAR2(10), CTCLID VARCHAR2(20), SLBFROM DATE, SLBTO DATE, AMT NUMBER(14,4))"),
        addColumn(0, "FIXBROKMAST", "CALC_TYPE VARCHAR2(5) DEFAULT 'Value'"),
        addColumn(0, "CUTRNMAST", "REMARK VARCHAR2(6)"),
        addColumn(0, "CUTRNMAST_SUMM", "REMARK VARCHAR2(6)"),
        widenColumn(0, "CUTRNMAST", "TRADENO NUMBER(8)"),
        widenColumn(0, "CUCTRNMAST", "TRADENO NUMBER(8)"),
        addColumn(0, "VOUFILE", "BILLDATE DATE"),
        widenColumn(0, "CUPOSITION", "SETTPRICE NUMBER"),
        addColumn(0, "CUBILL", "SBC_STAX NUMBER(14,2)"),
        addColumn(0, "CUBROKSLAB", "SHARERATE NUMBER(14,9)"),
        addColumn(0, "CUBROKSLAB", "FIXBROK_NEW NUMBER(14,9)"),
        addColumn(0, "CUBROKSLAB", "FIXMIN_NEW NUMBER(14,9)"),
        addColumn(0, "CUBROKSLAB_LOG", "SHARERATE NUMBER(14,9)"),
        addColumn(0, "CUBROKSLAB_LOG", "FIXBROK_NEW NUMBER(14,9)"),
        addColumn(0, "CUBROKSLAB_LOG", "FIXMIN_NEW NUMBER(14,9)"),
        addColumn(0, "TAXMASTER", "FIXAMT VARCHAR2(1) DEFAULT 'N'"),
        convertCessColumn(),
        createTable(0, "VOU_SERIES", "(SERIES VARCHAR2(50), VOUTYPE VARCHAR2(10))"),
        addColumn(0, "VOU_SERIES", "MONTHLY VARCHAR2(1) DEFAULT 'Y'"),
        addColumn(0, "VOUFILE", "VOU_SERIES VARCHAR2(25)"),
        widenColumn(0, "BILLNOFILE", "BILLTYPE VARCHAR2(10)"),
        // Thirty letters hold the custodial bill number "CCD/NSE/" + ddmmyyyy +
        // "/" + a ten-letter client code.
        widenColumn(0, "PARTYTRN", "BILLNO VARCHAR2(30)", Owner::Ledger),
        widenColumn(0, "PARTYTRN", "SBILLNO VARCHAR2(25)", Owner::Ledger),
        widenColumn(0, "VOUFILE", "VOUNO VARCHAR2(25)"),
        addColumn(0, "CUPARA", "CONT_VOUNO VARCHAR2(1) DEFAULT 'N'"),
    };
}

}  // namespace velto::upgrade
