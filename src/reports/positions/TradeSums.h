#pragma once

#include "common/ContractMultiplier.h"

#include <QString>

// The sums over a trade book's rows (alias T) that the position reports
// group: per trade q, its value q x p x m and its brokerage, an empty one
// counting nothing so that the trade keeps its value.
namespace velto::reports::positions::sums {

inline const QString kQty = QStringLiteral("T.TRN_QTY");
inline const QString kMultiplier = multiplierSql(QStringLiteral("T.MULTIPLIER"));
inline const QString kTraded = QStringLiteral("T.TRN_QTY * T.TRADEPRICE * ") + kMultiplier;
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

// The same terms as the engine adds them fastest. On the server, figures
// read back as the program's doubles are summed as doubles and quantities as
// whole numbers (exact): summed as NUMERIC, a month of trades spends most of
// a report's time in decimal arithmetic. The embedded engine adds REALs and
// integers already, and a cast there is only work.
struct Terms {
    QString qty = kQty;        // q
    QString traded = kTraded;  // q x p x m
    QString brok = kBrok;
    QString netValue = QStringLiteral("T.TRN_QTY * T.NETPRICE");                          // q x net price
    QString turnover = QStringLiteral("ABS(T.TRN_QTY) * T.TRADEPRICE * ") + kMultiplier;  // |q| x p x m
    QString unit = QStringLiteral("CASE WHEN T.UNIT IS NULL OR T.UNIT = 0 THEN T.TRN_QTY ELSE T.UNIT END");

    static Terms forServer(bool server) {
        if (!server)
            return {};
        const auto real = [](const QString& e) { return QStringLiteral("CAST(%1 AS DOUBLE PRECISION)").arg(e); };
        Terms t;
        t.qty = QStringLiteral("CAST(T.TRN_QTY AS BIGINT)");
        const QString q = real(t.qty);
        const QString pm = real(QStringLiteral("T.TRADEPRICE")) + QStringLiteral(" * ") + real(kMultiplier);
        t.traded = q + QStringLiteral(" * ") + pm;
        t.brok = real(kBrok);
        t.netValue = q + QStringLiteral(" * ") + real(QStringLiteral("T.NETPRICE"));
        t.turnover = QStringLiteral("ABS(%1) * %2").arg(q, pm);
        t.unit = QStringLiteral("CAST(%1 AS BIGINT)").arg(Terms().unit);
        return t;
    }
};

// Purchases with their brokerage, sales less theirs, sale minus purchase,
// the quantity and the brokerage.
inline QString valuesWithBrokerage(const Terms& t = {}) {
    return QStringLiteral(
               "%1 AS PUR_VALUE, %2 AS SALE_VALUE, SUM(CASE WHEN T.TRN_QTY > 0 THEN 0 - (%3 + %4) ELSE ABS(%3) - %4 "
               "END) AS NET_VALUE, SUM(%5) AS QTY, SUM(%4) AS BROK")
        .arg(bought(t.traded + QStringLiteral(" + ") + t.brok),
             sold(QStringLiteral("ABS(%1) - %2").arg(t.traded, t.brok)), t.traded, t.brok, t.qty);
}

}  // namespace velto::reports::positions::sums
