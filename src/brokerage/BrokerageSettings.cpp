/*
 * Turns stored exchange settings into a brokerage method and a number of decimals, from a loaded
 * row, from one query over an exchange, or as SQL fragments. The first two pass the method through
 * readMethod, and all three fall back to 2 decimals.
 */
#include "BrokerageSettings.h"

#include "common/BrokerageMethod.h"
#include "common/SettingsRows.h"

namespace velto::brokerage {

void BrokerageSettings::readMethod(const std::optional<QString>& stored) {
    method = methodText(brokerageMethodOf(stored));
}

BrokerageSettings BrokerageSettings::from(const std::optional<clients::ExchangeSettings>& row) {
    BrokerageSettings settings;
    if (!row)
        return settings;
    settings.readMethod(row->brokerageMethod);
    if (row->brokUpToDecimal)
        settings.decimals = static_cast<int>(*row->brokUpToDecimal);
    return settings;
}

QHash<QString, BrokerageSettings> BrokerageSettings::ofExchange(const Session& s, const QString& exchange,
                                                                const QString& client) {
    QHash<QString, BrokerageSettings> settings;
    db::Params params{exchange};
    QString sql = QStringLiteral("SELECT PARTY_CD, BROKERAGEMETHOD, BROKUPTODECIMAL FROM %1 WHERE EXCHANGE = ?")
                      .arg(s.table(tables::CUPARTYMST_FIXES));
    if (!client.isEmpty()) {
        sql += QStringLiteral(" AND PARTY_CD = ?");
        params.add(client);
    }
    db::Query q = s.db().query(sql, params);
    while (q.next()) {
        BrokerageSettings one;
        one.readMethod(q.isNull(1) ? std::nullopt : std::optional<QString>(q.text(1)));
        // Only NULL keeps the default of 2; a stored 0 is taken as 0 decimals.
        if (!q.isNull(2))
            one.decimals = static_cast<int>(q.integer(2));
        settings.insert(q.text(0), one);
    }
    return settings;
}

// The exchange is tested in the ON clause, so a client without a settings row stays in the result
// with NULLs, which decimalsSql turns into 2. In a WHERE clause the test would drop him.
QString BrokerageSettings::joinSql(const Session& s, const QString& a, const QString& clientSql) {
    return QStringLiteral("LEFT JOIN %1 %2 ON %2.PARTY_CD = %3 AND %2.EXCHANGE = ?")
        .arg(settingsJoinSql(s), a, clientSql);
}

QString BrokerageSettings::methodSql(const QString& a) { return brokerageMethodSql(a); }

QString BrokerageSettings::decimalsSql(const QString& a) {
    return QStringLiteral("COALESCE(%1.BROKUPTODECIMAL, 2)").arg(a);
}

}  // namespace velto::brokerage
