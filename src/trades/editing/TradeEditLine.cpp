/*
 * Tells a save which lines really changed: loaded() finds the line a row id came from, and
 * sameAs() compares the two. exchangeSql() gives the exchange expression that guards the rows
 * written.
 */
#include "TradeEditLine.h"

#include "platform/format/Format.h"
#include "trades/TradingExchange.h"

#include <tuple>

namespace velto::trades {

// Takes the alias without its dot: for an uncleared table "T" gives T.EXCHANGE, an empty alias
// plain EXCHANGE.
QString TradeListing::exchangeSql(const QString& a) const {
    return cleared ? tradingExchangeSql(a)
                   : (a.isEmpty() ? QString() : a + QLatin1Char('.')) + QStringLiteral("EXCHANGE");
}

bool TradeEditLine::sameAs(const TradeEditLine& o) const {
    // Fields left out, such as clientName and openClose, don't make a line count as changed.
    const auto texts = [](const TradeEditLine& l) {
        return std::tuple{l.client.trimmed(),
                          l.contract.trimmed().toUpper(),
                          l.optionType,
                          l.flag,
                          l.tradeTime,
                          l.orderTime,
                          l.tradeNo.trimmed(),
                          l.orderNo.trimmed(),
                          l.branch,
                          l.rm,
                          l.stateCode,
                          l.dealingState};
    };
    // By value, "12.50" equals "12.5".
    const auto numbers = [](const TradeEditLine& l) {
        return std::tuple{format::leadingNumber(l.strike),     format::leadingNumber(l.qty),
                          format::leadingNumber(l.tradePrice), format::leadingNumber(l.brok),
                          format::leadingNumber(l.netPrice),   format::leadingNumber(l.multiplier)};
    };
    return texts(*this) == texts(o) && numbers(*this) == numbers(o);
}

const TradeEditLine* TradeListing::loaded(qint64 rowId) const {
    // The pointer leads into `lines` and holds only while that list is unchanged.
    for (const TradeEditLine& l : lines)
        if (l.rowId == rowId)
            return &l;
    return nullptr;
}

}  // namespace velto::trades
