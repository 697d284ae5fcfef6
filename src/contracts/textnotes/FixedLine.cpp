#include "FixedLine.h"

#include "common/TextPad.h"
#include "platform/format/Format.h"

#include <cmath>

namespace velto::contracts {

namespace {

// 2 to the 53rd: up to it a double holds every whole number.
constexpr double kWholeDoubles = 9007199254740992.0;

}  // namespace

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
    if (value.typeId() == QMetaType::Double) {
        // A server hands a NUMBER column over as a double: a whole number
        // that the double holds exactly (order numbers run to 16 digits)
        // prints in every digit, not at the 15 significant digits of an amount.
        const double v = value.toDouble();
        if (v == std::trunc(v) && std::fabs(v) <= kWholeDoubles)
            return QString::number(qint64(v));
        return format::plainForm(v);
    }
    return value.toString();
}

QString joinedPair(const QString& first, const QString& second) {
    return (first + QLatin1Char(',') + second).trimmed();
}

}  // namespace velto::contracts
