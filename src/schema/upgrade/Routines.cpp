#include "Routines.h"

#include "Catalogue.h"
#include "platform/db/Dialect.h"
#include "utilities/security/UserIdKey.h"

namespace velto::schema::upgrade {

namespace {

// One record per rewrite: two programs upgrading at once could each record one.
void foldMigrationRecords(Context& ctx) {
    auto& c = ctx.db();
    const QString records = ctx.table(Owner::Schema, QString::fromLatin1(kMigrationTable));
    QList<std::pair<QString, QVariant>> first;
    {
        auto q = c.query(
            QStringLiteral("SELECT NAME, MIN(APPLIED) FROM %1 GROUP BY NAME HAVING COUNT(*) > 1").arg(records));
        while (q.next())
            first.append({q.text(0), q.value(1)});
    }
    for (const auto& [name, applied] : first) {
        c.execute(QStringLiteral("DELETE FROM %1 WHERE NAME = ?").arg(records), {name});
        c.execute(QStringLiteral("INSERT INTO %1 (NAME, APPLIED) VALUES (?, ?)").arg(records), {name, applied});
    }
}

QList<Step> join(std::initializer_list<QList<Step>> lists) {
    QList<Step> steps;
    for (const auto& list : lists)
        steps << list;
    return steps;
}

// A change log (or the pending copy) of a table holds every column of its
// table, at least as wide: columns the table gained or widened after the copy
// was made follow it, so that logging a row loses none of its values, however
// old the copy.
Step columnsOf(const QString& table, const QString& copy) {
    // The columns of `table` that `copy` lacks or holds narrower.
    auto behind = [=](Context& ctx) {
        QList<db::ColumnDef> columns;
        for (const db::ColumnDef& def : ctx.columns(Owner::Schema, table))
            if (!ctx.hasColumn(Owner::Schema, copy, def.name) || ctx.narrower(Owner::Schema, copy, def))
                columns << def;
        return columns;
    };
    Step s;
    s.statement = [=](const Context& ctx) {
        return QStringLiteral("ALTER TABLE %1 ADD or MODIFY the columns of %2 that it lacks or holds narrower")
            .arg(ctx.table(Owner::Schema, copy), ctx.table(Owner::Schema, table));
    };
    s.needed = [=](Context& ctx) {
        return ctx.hasTable(Owner::Schema, table) && ctx.hasTable(Owner::Schema, copy) && !behind(ctx).isEmpty();
    };
    s.apply = [=](Context& ctx) {
        auto& c = ctx.db();
        const QString owner = ctx.owner(Owner::Schema);
        for (const db::ColumnDef& def : behind(ctx)) {
            if (ctx.hasColumn(Owner::Schema, copy, def.name))
                c.dialect().widenColumn(c, owner, copy, def);
            else
                c.dialect().addColumn(c, owner, copy, def);
        }
    };
    return s;
}

}  // namespace

Routine UpgradeSchema() {
    Routine r;
    r.label = QStringLiteral("Schema upgrade part 1");
    r.steps = join({
        {createTable(0, QString::fromLatin1(kMigrationTable), "(NAME VARCHAR2(60), APPLIED DATE)"),
         uniqueKey(0, "SCHEMA_MIGRATIONS_NAME", QString::fromLatin1(kMigrationTable), "NAME", false,
                   foldMigrationRecords),
         // Older versions declared the SEBI registration number under a name
         // that contract notes and registers do not read.
         renameColumn(0, "CUPARA", "COSEBIREGNO", "COSEBIREGNNO")},
        marginAndMasterSteps(),
        clientMasterSteps(),
        tradeFileSteps(),
        clientBranchTaxSteps(),
        kycBankRateSteps(),
    });
    return r;
}

Routine UpgradeSchemaPart2() {
    Routine r;
    r.label = QStringLiteral("Schema upgrade part 2");
    r.steps = join({custodialSteps(), tradeFlagCessSteps(), branchCodeSteps(), gstSteps(), custodialChargeSteps()});
    r.numbersSteps = true;
    return r;
}

Routine StartUpdation() {
    Routine r;
    r.label = QStringLiteral("Client registration tables");
    r.steps = join({
        registrationSteps(),
        gstLedgerSteps(),
        personalDetailSteps(),
        {columnsOf("CUPARTYMST", "CUPARTYMST_LOG"), columnsOf("CUPARTYMST", "CUPARTYMST_PENDING"),
         columnsOf("CUPARTYMST_FIXES", "CUPARTYMST_FIXES_LOG"), columnsOf("CUBROKSLAB", "CUBROKSLAB_LOG"),
         utilities::userIdKey()},
    });
    r.numbersSteps = true;
    r.showsFailures = false;
    return r;
}

QList<Routine> upgradeRoutines() { return {UpgradeSchema(), UpgradeSchemaPart2(), StartUpdation()}; }

UpgradeReport upgradeCompany(db::Connection& c, const QString& owner, const QString& ledgerOwner,
                             const FailureMessage& show) {
    Context ctx(c, owner, ledgerOwner);
    return run(ctx, upgradeRoutines(), show);
}

}  // namespace velto::schema::upgrade
