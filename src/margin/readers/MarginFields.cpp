#include "MarginFields.h"

namespace velto::margin {

double marginNumber(QStringView field) {
    QString packed;
    packed.reserve(field.size());
    for (const QChar ch : field)
        if (ch != u' ' && ch != u'\t')
            packed.append(ch);
    return files::leadingNumber(packed);
}

files::Parsed<std::optional<double>> textNumber(QStringView field) {
    if (files::trimmedText(field).isEmpty())
        return std::optional<double>{};
    const files::Parsed<double> number = files::strictNumber(field);
    if (!number)
        return files::Failure{QStringLiteral("ORA-01722: invalid number (%1)").arg(field)};
    return std::optional<double>{*number};
}

files::Parsed<double> literalNumber(QStringView field) {
    const files::Parsed<double> number = files::strictNumber(field);
    if (!number)
        return files::Failure{field.trimmed().isEmpty()
                                  ? QStringLiteral("ORA-00936: missing expression (an empty number)")
                                  : QStringLiteral("ORA-01722: invalid number (%1)").arg(field)};
    return *number;
}

QString tooWide(const QString& table, const QString& column, QStringView value, qsizetype width) {
    if (value.size() <= width)
        return {};
    return QStringLiteral("ORA-12899: value too large for column \"%1\".\"%2\" (actual: %3, maximum: %4)")
        .arg(table, column)
        .arg(value.size())
        .arg(width);
}

}  // namespace velto::margin
