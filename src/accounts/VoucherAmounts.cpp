/*
 * Turns typed amount and cheque cells into whole numbers, with empty cells as 0 and unreadable
 * ones as nothing.
 */
#include "VoucherAmounts.h"

#include "common/AmountText.h"

#include <QRegularExpression>

namespace velto::accounts {

std::optional<qint64> paiseOf(const QString& cell) {
    static const QRegularExpression plain(QStringLiteral("^(\\d{1,12})(?:\\.(\\d{0,2}))?$"));
    if (cell.trimmed().isEmpty())
        return 0;
    const std::optional<QString> text = plainAmountText(cell);
    if (!text)
        return std::nullopt;
    const auto m = plain.match(*text);
    if (!m.hasMatch())
        return std::nullopt;
    // Padding on the right makes "1500.5" 50 paise, not 5, giving 150050; "1500" and "1500." both
    // get "00".
    const QString decimals = m.captured(2).leftJustified(2, QLatin1Char('0'));
    return m.captured(1).toLongLong() * 100 + decimals.toLongLong();
}

double amountOf(qint64 paise) { return double(paise) / 100.0; }

std::optional<int> chequeOf(const QString& cell) {
    static const QRegularExpression digits(QStringLiteral("^\\d{1,7}$"));
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return 0;
    // Seven digits at most, so toInt cannot overflow.
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

}  // namespace velto::accounts
