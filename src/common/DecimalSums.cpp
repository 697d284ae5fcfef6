#include "DecimalSums.h"

namespace velto {

QString decimalSumSql(const db::Dialect& d, const QString& term) {
    // Whole millionths of a rupee, the places the trade book keeps a price
    // in, add up exactly on both engines.
    return QStringLiteral("(SUM(%1) / 1000000.0)").arg(d.roundSql(QStringLiteral("(%1) * 1000000").arg(term), 0));
}

}  // namespace velto
