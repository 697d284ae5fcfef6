#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace velto::billing::taxes {

// A range of a rate chain as the masters show and select it: 21 characters,
// the first day "dd-mm-yyyy", "-", the last day "dd-mm-yyyy"
// ("01-07-2017-31-12-2050").
struct DateRangeText {
    QDate from;
    QDate to;

    // None unless the text is exactly that form with two calendar days.
    static std::optional<DateRangeText> parse(const QString& text);
    QString text() const;
    bool operator==(const DateRangeText&) const = default;
};

// The last day of every open range, and of the range a chain without rows offers.
inline const QDate kOpenRangeEnd{2050, 12, 31};
// What a chain without rows offers: "01-01-2000-31-12-2050".
inline const DateRangeText kWholeRange{QDate(2000, 1, 1), kOpenRangeEnd};

}  // namespace velto::billing::taxes
