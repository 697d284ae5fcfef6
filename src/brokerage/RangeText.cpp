/*
 * Turns two dates into one fixed-width text and back, splitting by position because hyphens also
 * stand inside each date.
 */
#include "RangeText.h"

#include "common/DateText.h"

namespace velto::brokerage {

QString rangeText(const QDate& from, const QDate& to) {
    return from.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char('-') + to.toString(QStringLiteral("dd-MM-yyyy"));
}

std::optional<std::pair<QDate, QDate>> readRangeText(const QString& text) {
    const QString t = text.trimmed();
    // The length, 10 + 1 + 10, is tested first, so at(10) is never asked of a shorter text.
    if (t.size() != 21 || t.at(10) != QLatin1Char('-'))
        return std::nullopt;
    const QDate from = readDateText(t.left(10));
    const QDate to = readDateText(t.mid(11, 10));
    if (!from.isValid() || !to.isValid())
        return std::nullopt;
    return std::make_pair(from, to);
}

}  // namespace velto::brokerage
