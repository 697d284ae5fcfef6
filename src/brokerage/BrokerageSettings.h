#pragma once

#include "clients/ExchangeSettings.h"
#include "common/Session.h"

#include <QHash>
#include <optional>

namespace velto::brokerage {

// How a client's brokerage is applied on an exchange: the method and the
// decimals of the rate, from the client master's exchange settings. A client
// without a settings row, or with an empty value, reads as "Charge" and 2
// decimals, as the import brokerage reads him: his trades are priced, never
// marked priced with stale amounts. The method is held as the one reading
// of what is stored gives it (brokerageMethodOf), so that each engine's
// test of the three texts sees "PAY" as "Pay"; what an "Ignore" client's
// trades keep is settled after every run, in IgnoredBrokerage.h.
struct BrokerageSettings {
    QString method = QStringLiteral("Charge");  // "Charge", "Pay" or "Ignore"
    int decimals = 2;                           // BROKUPTODECIMAL

    // The method of a stored BROKERAGEMETHOD, empty or none among it.
    void readMethod(const std::optional<QString>& stored);

    static BrokerageSettings from(const std::optional<clients::ExchangeSettings>& row);
    // The settings of every client of the exchange (or of `client` alone),
    // in one query; a client missing here reads as BrokerageSettings{}.
    static QHash<QString, BrokerageSettings> ofExchange(const Session& s, const QString& exchange,
                                                        const QString& client = {});

    bool pay() const { return method == QLatin1String("Pay"); }
    // "Ignore": no brokerage at all, and so no tax on it.
    bool ignored() const { return method == QLatin1String("Ignore"); }
    // The decimals of the engines that never round to fewer than two.
    int atLeastTwo() const { return decimals > 2 ? decimals : 2; }

    // For set-based statements: a LEFT JOIN of the settings row of `clientSql`
    // on the exchange (one mark: the exchange), and the method and decimals
    // of alias `a` with the same defaults.
    static QString joinSql(const Session& s, const QString& a, const QString& clientSql);
    static QString methodSql(const QString& a);
    static QString decimalsSql(const QString& a);
};

}  // namespace velto::brokerage
