/*
 * Two conversions of stored data, each started by one call with the session. The widening turns
 * what the dictionary reports, and a fixed list, into column steps, hands them to the step engine
 * as a single routine, and logs how many were applied and how many failed. The brokerage
 * conversion runs three set-based statements and its activity row before a single commit. Its
 * conditions pass over what is already converted, so repeating it on unchanged data alters no
 * further rows.
 */
#include "DataUpdation.h"

#include "common/AuditLog.h"
#include "platform/db/Dialect.h"

namespace velto::utilities {

namespace {

// Compared with the whole column name, case included. A code column under another name is missed
// by the scan and has to stand in kFixed to be widened.
const QStringList kClientCodeColumns{QStringLiteral("PAR_CODE"), QStringLiteral("CLIENTID"),
                                     QStringLiteral("CLIENTCD"), QStringLiteral("CLIENTCODE"),
                                     QStringLiteral("PARTY_CD"), QStringLiteral("SLB_CLIENTCD")};
// Older tables whose codes stay as they are; PARA is read for CUPARA below.
const QStringList kLeftOut{QStringLiteral("PARA"), QStringLiteral("PARTYMST_V1"), QStringLiteral("COSTOCKTRN_VIEW")};

// The column text carries the name and the new type together, so that each entry can have its own
// length, 10 or 20.
struct Widened {
    const char* table;
    const char* column;
};
// The code columns of other names, and the two of the position file and the
// branches that hold twenty characters.
constexpr Widened kFixed[] = {
    {"CUPARTYMST_FIXES", "CASHMARGINACCOUNTCODE VARCHAR2(10)"},
    {"CUPARTYMST_FIXES_LOG", "CASHMARGINACCOUNTCODE VARCHAR2(10)"},
    {"CUPARTYMST_FIXES", "DAILYMARGINACCOUNTCODE VARCHAR2(10)"},
    {"CUPARTYMST_FIXES_LOG", "DAILYMARGINACCOUNTCODE VARCHAR2(10)"},
    {"CUPARTYMST_FIXES", "INTROCODE VARCHAR2(10)"},
    {"CUPARTYMST_FIXES_LOG", "INTROCODE VARCHAR2(10)"},
    {"CUPARTYMST_FIXES", "MTMACCOUNTCODE VARCHAR2(10)"},
    {"CUPARTYMST_FIXES_LOG", "MTMACCOUNTCODE VARCHAR2(10)"},
    {"CUPARTYMST_FIXES", "SPECIALMARGINACCOUNTCODE VARCHAR2(10)"},
    {"CUPARTYMST_FIXES_LOG", "SPECIALMARGINACCOUNTCODE VARCHAR2(10)"},
    {"PARTYTRN", "ETAX_CLIENT VARCHAR2(10)"},
    {"PARTYTRN", "PARTY_CD VARCHAR2(10)"},
    {"PARTYTRN", "OTHERCODE VARCHAR2(10)"},
    {"CUPARTYMST", "INTROBY VARCHAR2(10)"},
    {"CUPARTYMST_LOG", "INTROBY VARCHAR2(10)"},
    {"CUPARTYMST", "PAR_CODE VARCHAR2(10)"},
    {"CUPARTYMST_LOG", "PAR_CODE VARCHAR2(10)"},
    {"VOUFILE", "BANKCASHCD VARCHAR2(10)"},
    {"CUPOSITION", "CMCODE VARCHAR2(20)"},
    {"CUBRANCHFILE", "BRANCHCODE VARCHAR2(20)"},
    {"CUBRANCHFILE", "PROCLIENT VARCHAR2(10)"},
    {"CUTRNMAST", "CLIENTCODE VARCHAR2(10)"},
};

// Only a length of exactly 6 counts, so a client-code column already brought to 10 no longer gives
// a step from the scan.
bool isSixCharacterText(const db::ColumnDef& column) {
    return column.type.kind == db::ColumnType::Kind::Varchar && column.type.length == 6;
}

// Takes a bare column name and adds the type itself, unlike the entries of kFixed, which already
// include theirs.
schema::Step widened(const QString& table, const QString& column, schema::Owner owner = schema::Owner::Schema) {
    return schema::widenColumn(0, table, column + QStringLiteral(" VARCHAR2(10)"), owner);
}

}  // namespace

// Building the routine only reads the dictionary; columns change when schema::run carries out the
// steps. A column can get two steps: CUPARTYMST.PAR_CODE at 6 characters is found by the scan and
// is also in kFixed, and the second step then asks for the length the first one gave.
schema::Routine codeWideningRoutine(schema::Context& ctx) {
    db::Connection& c = ctx.db();
    const QString owner = ctx.owner(schema::Owner::Schema);
    schema::Routine routine{QStringLiteral("Data Updation"), {}, true, false};
    for (const QString& table : c.dialect().tables(c, owner)) {
        if (kLeftOut.contains(table))
            continue;
        for (const db::ColumnDef& column : c.dialect().columnTypes(c, owner, table))
            if (kClientCodeColumns.contains(column.name) && isSixCharacterText(column))
                routine.steps << widened(table, column.name);
    }
    // The commodity back office's parameters name the columns CUPARA shares with it.
    for (const db::ColumnDef& column : c.dialect().columnTypes(c, owner, QStringLiteral("PARA")))
        if (isSixCharacterText(column))
            routine.steps << widened(QStringLiteral("CUPARA"), column.name);
    // Added without looking at the present length, so these steps are in the routine on every run.
    // The owner is looked up for each table here, whereas the steps above use the schema owner.
    for (const Widened& w : kFixed) {
        const QString table = QString::fromLatin1(w.table);
        routine.steps << schema::widenColumn(0, table, QString::fromLatin1(w.column), schema::ownerOf(table));
    }
    return routine;
}

// The routine is built in full before the engine starts, so its steps rest on the dictionary as it
// was before the first change. The activity row holds just the two counts; the returned report
// holds the entries behind them.
schema::UpgradeReport widenClientCodes(const Session& s) {
    schema::Context ctx(s.db(), s.user, s.vars.accUser);
    schema::UpgradeReport report = schema::run(ctx, {codeWideningRoutine(ctx)});
    WriteActivityLog(s, QStringLiteral("Data Updation"),
                     QStringLiteral("client codes widened: %1 columns; failed: %2")
                         .arg(report.applied.size())
                         .arg(report.failures.size()));
    return report;
}

// The slab copy is all or nothing: with three ZZZZZZ slabs and no COMMON one, three rows are
// added, but a single COMMON slab already present makes it add none.
BrokerageConversionResult convertBrokerage(const Session& s) {
    db::Connection& c = s.db();
    const QString fixes = s.table(tables::CUPARTYMST_FIXES);
    const QString slabs = s.table(tables::CUBROKSLAB);
    const QString copied = QStringLiteral(
        "SLBFROM, SLBTO, SLB_BROKTYPE, SLB_SIDEFLAG, FIXEDBROK, FIXMIN, OPTIONEXPIRY, EXCHANGE, SLB_INSTRUMENT, "
        "SLB_SYMBOL, BROKTYPE");
    db::Transaction work(c);
    BrokerageConversionResult result;
    // The subquery compares the exchange as well as the client: one with slabs on MCX alone gets
    // the method on its MCX row, and its NCDEX row stays without.
    result.methods = c.execute(
        QStringLiteral("UPDATE %1 SET BROKERAGEMETHOD = ? WHERE EXCHANGE IN (?, ?) AND BROKERAGEMETHOD IS NULL AND "
                       "EXISTS (SELECT 1 FROM %2 B WHERE B.EXCHANGE = CUPARTYMST_FIXES.EXCHANGE AND "
                       "B.SLB_CLIENTCD = CUPARTYMST_FIXES.PARTY_CD)")
            .arg(fixes, slabs),
        {QStringLiteral("Charge"), QStringLiteral("MCX"), QStringLiteral("NCDEX")});
    result.flags = c.execute(QStringLiteral("UPDATE %1 SET STAXTURNFLAG = ? WHERE STAXTURNFLAG = ?").arg(fixes),
                             {QStringLiteral("C"), QStringLiteral("Y")});
    // Slabs are read in the order stored (the one stored last wins): the
    // copies keep it.
    result.slabs = c.execute(QStringLiteral("INSERT INTO %1 (SLB_CLIENTCD, %2) SELECT ?, %2 FROM %1 WHERE "
                                            "SLB_CLIENTCD = ? AND NOT EXISTS (SELECT 1 FROM %1 WHERE SLB_CLIENTCD = ?) "
                                            "ORDER BY ROW_ID")
                                 .arg(slabs, copied),
                             {QStringLiteral("COMMON"), QStringLiteral("ZZZZZZ"), QStringLiteral("COMMON")});
    // Written before the commit, so that the activity row belongs to the same transaction as the
    // changes it counts.
    WriteActivityLog(s, QStringLiteral("Brokerage Convert"),
                     QStringLiteral("rows: CUPARTYMST_FIXES %1 methods, %2 flags; CUBROKSLAB %3")
                         .arg(result.methods)
                         .arg(result.flags)
                         .arg(result.slabs));
    work.commit();
    return result;
}

}  // namespace velto::utilities
