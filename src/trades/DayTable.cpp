#include "DayTable.h"

#include <stdexcept>

namespace velto::trades {

namespace {
QString currencyPrefix(const QString& exchange) {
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

QString prefixOf(const QString& exchange, const TradeSegment& segment) {
    if (segment.dayPrefix == TradeSegment::DayPrefix::TwoLetters)
        return currencyPrefix(exchange);
    for (const char* name : {"MCX", "NCDEX", "NMCE"})
        if (exchange == QLatin1String(name))
            return exchange;
    return {};
}
}  // namespace

bool hasDayTable(const QString& exchange, const TradeSegment& segment) {
    return !prefixOf(exchange, segment).isEmpty();
}

QString tradeDayTable(const QString& exchange, const QDate& date, const TradeSegment& segment) {
    const QString prefix = prefixOf(exchange, segment);
    if (prefix.isEmpty())
        throw std::invalid_argument("no day's table for the exchange " + exchange.toStdString() + " in " +
                                    segment.book.text().toStdString());
    if (!date.isValid())
        throw std::invalid_argument("a day's table needs a trade date");
    return prefix + date.toString(QStringLiteral("ddMMyyyy"));
}

}  // namespace velto::trades
