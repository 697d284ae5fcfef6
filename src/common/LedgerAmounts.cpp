#include "LedgerAmounts.h"

#include "Rounding.h"
#include "platform/db/Dialect.h"

namespace velto {

Paise Paise::fromAmount(double amount) { return {paise(amount)}; }

QString Paise::text() const {
    const qint64 whole = value / 100, cents = (value < 0 ? -value : value) % 100;
    const QString sign = value < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return QStringLiteral("%1%2.%3").arg(sign).arg(whole).arg(cents, 2, 10, QLatin1Char('0'));
}

QString paiseSql(const db::Dialect& d, const QString& column) {
    // The amount is rounded to paise as a decimal first; the product of
    // that and 100 is then a whole number up to a hair, which the outer
    // ROUND takes exactly.
    return QStringLiteral("CAST(ROUND(%1 * 100) AS BIGINT)")
        .arg(d.roundSql(QStringLiteral("COALESCE(%1, 0)").arg(column), 2));
}

QString sumPaiseSql(const QString& paiseExpression) {
    return QStringLiteral("COALESCE(CAST(SUM(%1) AS BIGINT), 0)").arg(paiseExpression);
}

QString balancePaiseSql(const db::Dialect& d, const QString& alias) {
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return sumPaiseSql(paiseSql(d, p + QStringLiteral("CREDIT")) + QStringLiteral(" - ") +
                       paiseSql(d, p + QStringLiteral("DEBIT")));
}

}  // namespace velto
