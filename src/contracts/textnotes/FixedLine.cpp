/*
 * Builds a line by appending to one string; each method returns the same object, so calls chain
 * from left to right.
 */
#include "FixedLine.h"

#include "common/TextPad.h"
#include "platform/format/Format.h"

namespace velto::contracts {

FixedLine& FixedLine::spaces(int count) {
    line_ += QString(count, QLatin1Char(' '));
    return *this;
}

FixedLine& FixedLine::text(const QString& text) {
    line_ += text;
    return *this;
}

FixedLine& FixedLine::left(const QString& value, int width) {
    QString padded = value;
    line_ += LPAD(padded, width);
    return *this;
}

FixedLine& FixedLine::right(const QString& value, int width) {
    QString padded = value;
    line_ += RPAD(padded, width);
    return *this;
}

QString textOf(const QVariant& value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return format::plainForm(value.toDouble());
    return value.toString();
}

QString joinedPair(const QString& first, const QString& second) {
    // Only the outer blanks go: " A " and " B " give "A , B", and an empty second part leaves
    // "A,".
    return (first + QLatin1Char(',') + second).trimmed();
}

}  // namespace velto::contracts
