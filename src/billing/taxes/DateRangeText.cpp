/*
 * Turns a day range into its 21-character text and back, one day format serving both directions,
 * so that parse() reads what text() writes.
 */
#include "DateRangeText.h"

namespace velto::billing::taxes {

namespace {

const QString kDayForm = QStringLiteral("dd-MM-yyyy");

}  // namespace

std::optional<DateRangeText> DateRangeText::parse(const QString& text) {
    // Each day takes ten characters: the joining dash is at index 10.
    if (text.size() != 21 || text.at(10) != QLatin1Char('-'))
        return std::nullopt;
    const QDate from = QDate::fromString(text.left(10), kDayForm);
    const QDate to = QDate::fromString(text.mid(11), kDayForm);
    if (!from.isValid() || !to.isValid())
        return std::nullopt;
    return DateRangeText{from, to};
}

QString DateRangeText::text() const { return from.toString(kDayForm) + QLatin1Char('-') + to.toString(kDayForm); }

}  // namespace velto::billing::taxes
