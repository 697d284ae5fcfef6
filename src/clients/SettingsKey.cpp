/*
 * Guards the rule of one settings row per client and exchange: it defines the key, words the
 * question put to the user about twin rows, and merges them once he agrees. The key step looks for
 * twins itself each time it runs, so it can be tried again after every merge, and the key comes
 * only when the last twins are gone.
 */
#include "SettingsKey.h"

#include "common/SchemaSteps.h"
#include "common/SettingsRows.h"

namespace velto::clients {

namespace {
const QString kSettings = tables::CUPARTYMST_FIXES.text();
}  // namespace

schema::Step settingsKey(bool listed) {
    return schema::heldKey(
        0, QLatin1String(kSettingsKey), kSettings, {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE")},
        [listed](schema::Context& ctx) {
            // Twins are looked for when the step runs, not when it is built. The result true
            // reports that twins remain, with or without a note, so `listed` changes the report
            // and not the decision.
            const QList<TwinSettings> twins = twinSettings(ctx.db(), ctx.table(schema::Owner::Schema, kSettings),
                                                           ctx.columns(schema::Owner::Schema, kSettings));
            if (listed && !twins.isEmpty()) {
                QStringList lines{QStringLiteral("Client settings held twice on an exchange (%1): one row per "
                                                 "client and exchange is kept by a key once they are merged in the "
                                                 "client master.")
                                      .arg(twins.size())};
                for (const TwinSettings& t : twins)
                    lines << t.text();
                ctx.note(lines.join(QLatin1Char('\n')));
            }
            return !twins.isEmpty();
        });
}

QString twinSettingsQuestion(const Session& s, const QString& client, const QString& exchange) {
    // The twins found cover every client on the exchange, so the others are passed over. Without a
    // match the empty text below tells the caller there is nothing to ask.
    for (const TwinSettings& t : twinSettings(s, exchange)) {
        if (t.party != client)
            continue;
        const QString differing = t.differing.isEmpty()
                                      ? QStringLiteral("alike in every setting")
                                      : QStringLiteral("differing in ") + t.differing.join(QStringLiteral(", "));
        return QStringLiteral(
                   "Client %1 holds %2 settings rows for %3, %4.\n\nMerge them into the one row his "
                   "figures are read from (each setting the greater of the rows' values)? The other "
                   "rows are deleted.")
            .arg(client)
            .arg(t.rows)
            .arg(exchange, differing);
    }
    return {};
}

void mergeClientSettings(Session& s, const QString& client, const QString& exchange) {
    {
        // The inner block ends the transaction before ensure runs, so the key step sees the merged
        // rows as committed. If the merge throws, the key is not attempted.
        db::Transaction work(s.db());
        mergeTwinSettings(s, client, exchange);
        work.commit();
    }
    ensure(s, {settingsKey(false)});
}

}  // namespace velto::clients
