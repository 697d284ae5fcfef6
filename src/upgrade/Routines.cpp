#include "Routines.h"

#include "Catalogue.h"
#include "clients/SettingsKey.h"
#include "common/ProtectedValues.h"
#include "schema/BooksViews.h"
#include "trades/TradeMultipliers.h"
#include "utilities/security/UserIdKey.h"

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

// One record per rewrite: two programs upgrading at once could each record one.
void foldMigrationRecords(Context& ctx) {
    auto& c = ctx.db();
    const QString records = ctx.table(Owner::Schema, QString::fromLatin1(kMigrationTable));
    QList<std::pair<QString, QVariant>> first;
    {
        auto q =
            c.query(QStringLiteral("SELECT NAME, MIN(APPLIED) FROM %1 GROUP BY NAME HAVING COUNT(*) > 1").arg(records));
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
         renameColumn(0, "CUPARA", "COSEBIREGNO", "COSEBIREGNNO"),
         // The ledger's cheque number holds the text codes that margin
         // postings write beside the numbers of cheques.
         widenColumn(0, "PARTYTRN", "CHQNO VARCHAR2(10)", Owner::Ledger)},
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
        {followColumns("CUPARTYMST", "CUPARTYMST_LOG"), followColumns("CUPARTYMST", "CUPARTYMST_PENDING"),
         followColumns("CUPARTYMST_FIXES", "CUPARTYMST_FIXES_LOG"), followColumns("CUBROKSLAB", "CUBROKSLAB_LOG"),
         utilities::userIdKey()},
        // Passwords of the earlier protected form, bound to their place.
        {protectedValuesInTheirPlace()},
        // Stored values no reader can misread: every trade's multiplier, and
        // one settings row per client and exchange once the twins are merged.
        trades::multiplierRepairs(),
        trades::multiplierChecks(),
        {clients::settingsKey(true)},
        // Last, over the books' columns as the steps before left them.
        booksViewSteps(),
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

}  // namespace velto::upgrade
