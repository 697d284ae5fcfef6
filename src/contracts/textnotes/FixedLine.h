#pragma once

#include <QString>
#include <QVariant>

namespace velto::contracts {

// A line of the pre-printed stationery, put together piece by piece. Widths
// are minimums: a longer value is written whole and pushes the rest of the
// line right, and trailing blanks stay, as the stationery's columns expect.
class FixedLine {
public:
    FixedLine& spaces(int count);
    // Fixed text, or a value in its own length.
    FixedLine& text(const QString& text);
    // A value padded behind (left-aligned) or in front (right-aligned) to `width`.
    FixedLine& left(const QString& value, int width);
    FixedLine& right(const QString& value, int width);

    const QString& str() const { return line_; }
    // Not explicit: a line is its text, taken wherever a text is.
    operator QString() const { return line_; }

private:
    QString line_;
};

// A column's text, empty when NULL; a number (an order number) in its plain
// digits, never an exponent, a whole one in all its digits.
QString textOf(const QVariant& value);
// Two address lines joined by a comma, then trimmed: "," when both are empty.
QString joinedPair(const QString& first, const QString& second);

}  // namespace velto::contracts
