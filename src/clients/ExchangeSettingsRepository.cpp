/*
 * Moves one client's settings on one exchange between CUPARTYMST_FIXES and an ExchangeSettings
 * value, and deletes a client's rows on every exchange at once. The list from
 * settingsColumnNames() drives both directions: reading fills the struct by column position, and
 * saving binds the struct's values in the order of the same list. A save is several statements
 * that build on one another, so the transaction around them has to span the whole call.
 */
#include "ExchangeSettingsRepository.h"

#include "common/Lookups.h"
#include "common/SettingsRows.h"

namespace velto::clients {

std::optional<ExchangeSettings> ExchangeSettingsRepository::find(const QString& partyCode,
                                                                 const QString& exchange) const {
    const QStringList columns = settingsColumnNames();
    // `columns` forms the select list and also names the values further down, so value i of the
    // row belongs to columns[i]. Two separately built lists could put a value into the wrong
    // setting.
    const auto row =
        s_.db().queryRow(QStringLiteral("SELECT %1 FROM (%2) F")
                             .arg(columns.join(QStringLiteral(", ")),
                                  foldedSettingsSql(s_, columns, QStringLiteral("PARTY_CD = ? AND EXCHANGE = ?"))),
                         {partyCode, exchange});
    if (!row)
        return std::nullopt;
    ExchangeSettings settings;
    settings.partyCode = partyCode;
    settings.exchange = exchange;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        setSettingsValue(settings, columns[i], row->value(i));
    return settings;
}

void ExchangeSettingsRepository::saveData2(const QString& shownExchange, const QString& client,
                                           const QString& targetExchange, const ExchangeSettings& settings) {
    auto& c = s_.db();
    const QString table = s_.table(tables::CUPARTYMST_FIXES);
    QStringList columns;
    db::Params values;
    for (const QString& column : settingsColumnNames()) {
        // Saving to an exchange other than the shown one keeps that row's stored opening balance;
        // a row newly inserted there gets the column's default.
        if (column == QLatin1String("OPBAL") && targetExchange != shownExchange)
            continue;
        if (column == QLatin1String("ACSTATUSDATE") && !settings.acStatusDate)
            continue;
        // Written on every row of the client below.
        if (column == QLatin1String("BROKSTRIKEPREM") || column == QLatin1String("INTAPPL"))
            continue;
        columns << column;
        values.add(settingsValue(settings, column));
    }
    // `values` stays free of the keys because the UPDATE binds them last and the INSERT first. For
    // columns A and B the UPDATE sets "A = ?, B = ?" and the INSERT has 2 + 2 placeholders.
    db::Params update = values;
    update.add(client).add(targetExchange);
    if (c.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE PARTY_CD = ? AND EXCHANGE = ?")
                      .arg(table, columns.join(QStringLiteral(" = ?, "))),
                  update) == 0) {
        db::Params insert{client, targetExchange};
        for (const auto& [name, value] : values.items())
            insert.add(value);
        c.execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, EXCHANGE, %2) VALUES (?, ?%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size())),
                  insert);
    }
    for (const auto& account : {settings.cashMarginAccount, settings.dailyMarginAccount})
        if (account && !PartyFixesExists(s_, shownExchange, *account))
            c.execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, EXCHANGE, OPBAL) VALUES (?, ?, 0)").arg(table),
                      {*account, shownExchange});
    // Runs after the INSERT so that a row just added gets these two values as well.
    c.execute(QStringLiteral("UPDATE %1 SET BROKSTRIKEPREM = ?, INTAPPL = ? WHERE PARTY_CD = ?").arg(table),
              {settingsValue(settings, QStringLiteral("BROKSTRIKEPREM")),
               settingsValue(settings, QStringLiteral("INTAPPL")), client});
}

void ExchangeSettingsRepository::removeParty(const QString& partyCode) {
    s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE PARTY_CD = ?").arg(s_.table(tables::CUPARTYMST_FIXES)),
                    {partyCode});
}

}  // namespace velto::clients
