#pragma once

#include <QString>

namespace velto::brokerage {

// Brok Calc adds an order's call-and-trade charge to one of its trades and
// marks that trade REMARK "C", so that a second run does not charge the order
// again. A statement that writes a trade's brokerage anew drops the charge
// with it and must drop the mark too, or the next Brok Calc takes the order
// for charged and it pays nothing. Other remarks (a deal number) stay.
// `alias` is the trade book's alias with its dot ("T."), or empty.
inline QString chargeMarkCleared(const QString& alias = QStringLiteral("T.")) {
    return QStringLiteral("REMARK = CASE WHEN %1REMARK = 'C' THEN NULL ELSE %1REMARK END").arg(alias);
}

}  // namespace velto::brokerage
