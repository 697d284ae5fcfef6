#pragma once

#include <QString>
#include <QVariant>

namespace velto {

// A contract's multiplier: what its quoted price is multiplied by to give
// the rupees of one unit (0.01 for the yen, quoted per hundred; 10 for a
// commodity quoted per ten units). Contract masters of older installations
// leave it empty for most contracts, and some of their paths copied the
// empty value into trades as 0: either reads as 1, in C++ and in SQL alike,
// for a contract master row (COMULTIPLIER) and for a trade (MULTIPLIER).
double multiplierOf(const QVariant& stored);

// A trade's value in rupees: price x quantity x multiplier, the multiplier
// as stored (read as above), signed as the quantity. A per-lot ("Unit")
// brokerage is lots x rate and never goes through here: it is no value.
double tradeValue(double price, double quantity, const QVariant& multiplier);

// The same two in SQL, over columns or expressions the caller built from
// checked names: the multiplier column read as above, and price x quantity
// x that multiplier.
QString multiplierSql(const QString& column);
QString tradeValueSql(const QString& price, const QString& quantity, const QString& multiplierColumn);

}  // namespace velto
