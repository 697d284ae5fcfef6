#include "LedgerAmounts.h"

#include "Rounding.h"

namespace velto {

Paise Paise::fromAmount(double amount) { return {paise(amount)}; }

QString Paise::text() const {
    const qint64 whole = value / 100, cents = (value < 0 ? -value : value) % 100;
    const QString sign = value < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return QStringLiteral("%1%2.%3").arg(sign).arg(whole).arg(cents, 2, 10, QLatin1Char('0'));
}

QString paiseSql(const QString& column) {
    return QStringLiteral("CAST(ROUND(COALESCE(%1, 0) * 100) AS BIGINT)").arg(column);
}

QString sumPaiseSql(const QString& paiseExpression) {
    return QStringLiteral("COALESCE(CAST(SUM(%1) AS BIGINT), 0)").arg(paiseExpression);
}

QString balancePaiseSql(const QString& alias) {
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return sumPaiseSql(paiseSql(p + QStringLiteral("CREDIT")) + QStringLiteral(" - ") +
                       paiseSql(p + QStringLiteral("DEBIT")));
}

}  // namespace velto
