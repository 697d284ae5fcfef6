#include "DayTable.h"

#include <stdexcept>

namespace velto::trades {

namespace {
QString prefixOf(const QString& exchange) {
    if (exchange == QLatin1String("NSE"))
        return QStringLiteral("NC");
    if (exchange == QLatin1String("BSE"))
        return QStringLiteral("BC");
    // The fills booked as SGX's stage beside USE's trades, as their own
    // exchange's rows.
    if (exchange == QLatin1String("USE") || exchange == QLatin1String("SGX"))
        return QStringLiteral("UC");
    if (exchange == QLatin1String("MCX"))
        return QStringLiteral("MC");
    return {};
}
}  // namespace

bool hasDayTable(const QString& exchange) { return !prefixOf(exchange).isEmpty(); }

QString tradeDayTable(const QString& exchange, const QDate& date) {
    const QString prefix = prefixOf(exchange);
    if (prefix.isEmpty())
        throw std::invalid_argument("no day's table for the exchange " + exchange.toStdString());
    if (!date.isValid())
        throw std::invalid_argument("a day's table needs a trade date");
    return prefix + date.toString(QStringLiteral("ddMMyyyy"));
}

}  // namespace velto::trades
