/*
 * Writes the SQL that pairs trade rows with closing prices: closingPriceJoin binds the day and
 * takes the rest of its ON condition from priceMatchSql, which passes both sides' option types
 * through optionKindSql before comparing them.
 */
#include "PriceMatch.h"

#include "common/Session.h"

namespace velto::reports::positions {

QString optionKindSql(const QString& optionType) {
    return QStringLiteral("CASE WHEN COALESCE(%1, 'FF') IN ('FF', 'FX', '') THEN 'FF' ELSE %1 END").arg(optionType);
}

QString isFutureSql(const QString& optionType) {
    return QStringLiteral("COALESCE(%1, 'FF') IN ('FF', 'FX', '')").arg(optionType);
}

QString priceMatchSql(const QString& price, const QString& trade) {
    return QStringLiteral(
               "%1.EXCHANGE = %2.EXCHANGE AND %1.CONTNAME = %2.SECURITYNAME AND COALESCE(%1.STRIKEPRICE, 0) = "
               "COALESCE(%2.STRIKEPRICE, 0) AND %3 = %4")
        .arg(price, trade, optionKindSql(price + QStringLiteral(".OPTIONTYPE")),
             optionKindSql(trade + QStringLiteral(".OPTIONTYPE")));
}

SqlText closingPriceJoin(const Session& session, const QString& price, const QString& trade, const QDate& day,
                         const schema::Table& prices) {
    SqlText j;
    // The day stands in the ON condition, not in a WHERE, so a trade without a price that day
    // keeps its row with NULL price columns.
    j.bind(QStringLiteral(" LEFT JOIN %1 %2 ON %2.WDATE = ? AND ").arg(session.table(prices), price), dateValue(day));
    j << priceMatchSql(price, trade);
    // The ON condition ends open, so a caller can narrow it with a further AND, as rangePositions
    // does.
    return j;
}

}  // namespace velto::reports::positions
