/*
 * Applies one reading of a missing multiplier in C++ and in SQL; the two forms must change
 * together, or totals would differ.
 */
#include "ContractMultiplier.h"

namespace velto {

double multiplierOf(const QVariant& stored) {
    if (!stored.isValid() || stored.isNull())
        return 1;
    bool ok = false;
    const double m = stored.toDouble(&ok);
    return ok && m != 0 ? m : 1;
}

double tradeValue(double price, double quantity, const QVariant& multiplier) {
    return price * quantity * multiplierOf(multiplier);
}

// NULLIF turns 0 into NULL and COALESCE turns NULL into 1, while 0.01 stays.
QString multiplierSql(const QString& column) { return QStringLiteral("COALESCE(NULLIF(%1, 0), 1)").arg(column); }

QString tradeValueSql(const QString& price, const QString& quantity, const QString& multiplierColumn) {
    return QStringLiteral("(%1) * (%2) * %3").arg(price, quantity, multiplierSql(multiplierColumn));
}

}  // namespace velto
