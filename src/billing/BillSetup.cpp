/*
 * Gathers a day's charge inputs in one load, after which each client's settings and place are
 * looked up in memory.
 */
#include "BillSetup.h"

namespace velto::billing {

BillSetup BillSetup::load(const Session& s, const QDate& tradeDate, const QString& exchange, const QString& client) {
    return {BillDay::load(s, tradeDate, exchange), RateBook::load(s, tradeDate), clientPlaces(s, client),
            exchangeSettings(s, exchange, client)};
}

clients::ExchangeSettings BillSetup::settingsOf(const QString& client) const {
    auto it = settings.constFind(client);
    if (it != settings.constEnd())
        return *it;
    // Only the code and exchange are filled in, and the map gains no entry for the client.
    clients::ExchangeSettings none;
    none.partyCode = client;
    none.exchange = day.exchange;
    return none;
}

ClientPlace BillSetup::placeOf(const QString& client) const {
    return places.value(client, ClientPlace{client, QString(), QStringLiteral("HO")});
}

}  // namespace velto::billing
