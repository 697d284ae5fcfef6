/*
 * Adds pairs to the ignore list and deletes the staged trades that match it. Saving checks the
 * entry first, then looks it up and inserts it inside a transaction of its own. Dropping is one
 * DELETE without a commit, so the import's transaction decides whether it lasts.
 */
#include "TradeIgnoreList.h"

#include "common/ColumnLimits.h"

namespace velto::trades {

namespace {
ui::Message plain(const QString& text) { return {ui::applicationTitle(), text, ui::Icon::None, ui::Buttons::Ok}; }
}  // namespace

RunResult TradeIgnoreList::save(const TradeIgnoreEntry& entry) {
    RunResult result;
    // Fills the shared result and returns a copy, so a check can refuse in one statement.
    const auto refuse = [&](ui::Message message) {
        result.outcome = Outcome::Refused;
        result.message = std::move(message);
        return result;
    };
    // Trimming serves only this test: a code typed with a leading blank passes and is stored with
    // it.
    if (entry.tmid.trimmed().isEmpty())
        return refuse(plain(QStringLiteral("TMID is Mandatory.")));
    if (entry.code.trimmed().isEmpty())
        return refuse(plain(QStringLiteral("Client Code is Mandatory.")));
    const ColumnLimits limits(s_, tables::TRADEIGNORE);
    const std::pair<const char*, const QString*> values[] = {
        {"TMID", &entry.tmid}, {"CODE", &entry.code}, {"EXCHANGE", &entry.exchange}};
    // The first value that does not fit ends the save, before a transaction is opened.
    for (const auto& [column, value] : values)
        if (const QString misfit = limits.misfit(QLatin1String(column), *value); !misfit.isEmpty())
            return refuse({QStringLiteral("Error"), misfit, ui::Icon::Critical, ui::Buttons::Ok});

    db::Connection& c = s_.db();
    const QString list = s_.table(tables::TRADEIGNORE);
    db::Transaction work(c);
    // Empty text is stored as NULL: an empty exchange is found as one.
    const bool noExchange = entry.exchange.isEmpty();
    // The values must match the placeholders of the lookup below: two for an empty exchange, three
    // otherwise. IS NULL takes no value, and "EXCHANGE = ?" would never find a NULL.
    db::Params key{entry.tmid, entry.code};
    if (!noExchange)
        key.add(entry.exchange);
    const bool listed =
        c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE TMID = ? AND CODE = ? AND %2")
                     .arg(list, noExchange ? QStringLiteral("EXCHANGE IS NULL") : QStringLiteral("EXCHANGE = ?")),
                 key);
    if (!listed)
        result.rows = c.execute(QStringLiteral("INSERT INTO %1 (TMID, CODE, EXCHANGE) VALUES (?, ?, ?)").arg(list),
                                {entry.tmid, entry.code, entry.exchange});
    work.commit();
    // A pair already listed inserts nothing and leaves the row count untouched, yet shows the same
    // message; only the outcome tells the two apart.
    result.outcome = listed ? Outcome::AlreadyDone : Outcome::Done;
    result.message = plain(QStringLiteral("Updated Successfully"));
    return result;
}

qint64 TradeIgnoreList::dropIgnoredTrades(const Session& s, const TradeScope& scope) {
    const QString staged = scope.sql(s);
    // Older versions compared the two codes written one after the other, so
    // member "AB" with client "C" also dropped member "A"'s client "BC".
    db::Params params = scope.params();
    // The exchange comes last because its placeholder follows those of the scope's condition.
    params.add(scope.exchange);
    // EXISTS ties each staged row to the list by member and client code separately. A list row
    // with a NULL exchange equals no value and so removes nothing.
    return s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND EXISTS (SELECT 1 FROM %3 I WHERE "
                                         "I.TMID = %1.TMID AND I.CODE = %1.ORGCLIENTID AND I.EXCHANGE = ?)")
                              .arg(staged, scope.where(), s.table(tables::TRADEIGNORE)),
                          params);
}

}  // namespace velto::trades
