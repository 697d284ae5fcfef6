/*
 * Loads client settings for an exchange with one query and returns them keyed by party code; a
 * client without a row has no entry.
 */
#include "ClientSwitches.h"

namespace velto::billing {

QHash<QString, clients::ExchangeSettings> exchangeSettings(const Session& s, const QString& exchange,
                                                           const QString& client) {
    const QStringList columns = clients::settingsColumnNames();
    QString sql = QStringLiteral("SELECT PARTY_CD, %1 FROM %2 WHERE EXCHANGE = ?")
                      .arg(columns.join(QStringLiteral(", ")), s.table(tables::CUPARTYMST_FIXES));
    db::Params params{exchange};
    if (!client.isEmpty()) {
        sql += QStringLiteral(" AND PARTY_CD = ?");
        params.add(client);
    }
    QHash<QString, clients::ExchangeSettings> settings;
    auto q = s.db().query(sql, params);
    while (q.next()) {
        clients::ExchangeSettings one;
        one.partyCode = q.text(0);
        one.exchange = exchange;
        // The same column list builds the SELECT and names the values here; the index is shifted
        // by one because PARTY_CD comes first.
        for (int i = 0; i < columns.size(); ++i)
            clients::setSettingsValue(one, columns.at(i), q.rawValue(i + 1));
        // Should a party code come twice, the later row replaces the earlier.
        settings.insert(one.partyCode, one);
    }
    return settings;
}

}  // namespace velto::billing
