#pragma once

#include "BillDay.h"
#include "BillType.h"
#include "ClientSwitches.h"
#include "RateBook.h"

namespace velto::billing {

// Everything a day's charge steps read besides the trades, read once per
// trading day and exchange before the run changes anything: the day's
// parameters and rates, the rate rows of every exchange in force that day,
// the clients' places and their settings on the exchange.
struct BillSetup {
    BillDay day;
    RateBook rates;
    QHash<QString, ClientPlace> places;
    QHash<QString, clients::ExchangeSettings> settings;

    // `client` empty: every client.
    static BillSetup load(const Session& s, const QDate& tradeDate, const QString& exchange,
                          const QString& client = {});

    // A client with trades but no settings row reads as empty settings.
    clients::ExchangeSettings settingsOf(const QString& client) const;
    ClientPlace placeOf(const QString& client) const;
};

}  // namespace velto::billing
