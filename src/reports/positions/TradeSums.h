#pragma once

#include <QString>

// The sums over a trade book's rows (alias T) that the position reports
// group: per trade q, its value q x p x m and its brokerage, an empty one
// counting nothing so that the trade keeps its value.
namespace velto::reports::positions::sums {

inline const QString kQty = QStringLiteral("T.TRN_QTY");
inline const QString kTraded = QStringLiteral("T.TRN_QTY * T.TRADEPRICE * T.MULTIPLIER");
inline const QString kBrok = QStringLiteral("COALESCE(T.TRN_BROK, 0)");

inline QString bought(const QString& value) {
    return QStringLiteral("SUM(CASE WHEN T.TRN_QTY > 0 THEN %1 ELSE 0 END)").arg(value);
}
inline QString sold(const QString& value) {
    return QStringLiteral("SUM(CASE WHEN T.TRN_QTY < 0 THEN %1 ELSE 0 END)").arg(value);
}

// Purchases with their brokerage, sales less theirs: the brokerage always
// against the client.
inline QString purchasesWithBrokerage() { return bought(kTraded + QStringLiteral(" + ") + kBrok); }
inline QString salesLessBrokerage() { return sold(QStringLiteral("ABS(%1) - %2").arg(kTraded, kBrok)); }

// The same terms in the program's doubles, quantities as whole numbers:
// summed as NUMERIC on the server, a month of trades spends most of a
// report's time in decimal arithmetic, for figures read back as doubles.
inline const QString kWholeQty = QStringLiteral("CAST(T.TRN_QTY AS BIGINT)");
inline const QString kTradedDouble = QStringLiteral(
    "CAST(CAST(T.TRN_QTY AS BIGINT) AS DOUBLE PRECISION) * CAST(T.TRADEPRICE AS DOUBLE PRECISION) * "
    "CAST(T.MULTIPLIER AS DOUBLE PRECISION)");
inline const QString kBrokDouble = QStringLiteral("CAST(COALESCE(T.TRN_BROK, 0) AS DOUBLE PRECISION)");

// Purchases with their brokerage, sales less theirs, sale minus purchase,
// the quantity and the brokerage, in doubles.
inline QString valuesWithBrokerage() {
    return QStringLiteral(
               "%1 AS PUR_VALUE, %2 AS SALE_VALUE, SUM(CASE WHEN T.TRN_QTY > 0 THEN 0 - (%3 + %4) ELSE ABS(%3) - %4 "
               "END) AS NET_VALUE, SUM(%5) AS QTY, SUM(%4) AS BROK")
        .arg(bought(kTradedDouble + QStringLiteral(" + ") + kBrokDouble),
             sold(QStringLiteral("ABS(%1) - %2").arg(kTradedDouble, kBrokDouble)), kTradedDouble, kBrokDouble,
             kWholeQty);
}

}  // namespace velto::reports::positions::sums
