#pragma once

#include "SqlText.h"
#include "schema/Tables.h"

#include <QDate>
#include <QString>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// A future's option type: the trade book's currency futures carry "FX", the
// commodity ones "FF", and older price files none at all. Any of the three
// reads as "FF", so a future on either side meets a future on the other.
QString optionKindSql(const QString& optionType);
// Whether `optionType` is a future's.
QString isFutureSql(const QString& optionType);

// The closing-price row `price` of the trade row `trade`: same exchange,
// contract, strike and kind of option, so that an option on several strikes
// meets only its own strike's price and each trade counts once. The day is
// the caller's condition.
QString priceMatchSql(const QString& price, const QString& trade);

// " LEFT JOIN" of the closing prices of `day` as `price`, each meeting
// `trade`'s rows as priceMatchSql says: the currency book's prices, or the
// commodity book's (CODAILYPRICE).
SqlText closingPriceJoin(const Session& session, const QString& price, const QString& trade, const QDate& day,
                         const schema::Table& prices = tables::CUDAILYPRICE);

}  // namespace velto::reports::positions
