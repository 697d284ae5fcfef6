#include "TradeScope.h"

namespace velto::brokerage {

namespace {
QString column(const QString& a, const char* name) {
    return a.isEmpty() ? QString::fromLatin1(name) : a + QLatin1Char('.') + QLatin1String(name);
}
}  // namespace

QString TradeScope::where(const QString& a) const {
    // A day's run names its day alone: the engine then seeks the trade
    // book's day index on the day and the exchange together, and meets the
    // work rows of each trade on their whole key.
    QStringList parts{
        column(a, "TRADE_DATE") + (from == to ? QStringLiteral(" = ?") : QStringLiteral(" BETWEEN ? AND ?")),
        column(a, "EXCHANGE") + QStringLiteral(" = ?"), column(a, "POSTINGFLAG") + QStringLiteral(" IS NULL")};
    if (!excludedStatuses.isEmpty()) {
        QStringList marks(excludedStatuses.size(), QStringLiteral("?"));
        // A trade without a status is an imported one: NOT IN alone would drop it.
        parts << QStringLiteral("(%1 IS NULL OR %1 NOT IN (%2))").arg(column(a, "TRADESTATUS"), marks.join(u','));
    }
    if (!client.isEmpty())
        parts << column(a, "CLIENTCODE") + QStringLiteral(" = ?");
    if (!symbol.isEmpty())
        parts << column(a, "SYMBOL") + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

db::Params TradeScope::params() const {
    db::Params p{from};
    if (from != to)
        p.add(to);
    p.add(exchange);
    for (const QString& status : excludedStatuses)
        p.add(status);
    if (!client.isEmpty())
        p.add(client);
    if (!symbol.isEmpty())
        p.add(symbol);
    return p;
}

TradeScope TradeScope::withoutSymbol() const {
    TradeScope s = *this;
    s.symbol.clear();
    return s;
}

TradeScope TradeScope::onDay(const QDate& day) const {
    TradeScope s = *this;
    s.from = s.to = day;
    return s;
}

}  // namespace velto::brokerage
