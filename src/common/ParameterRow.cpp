/*
 * Fetches chosen columns of one CUPARA row in a single query and fills NULLs from the column
 * catalogue. Both ways to pick the row, by exchange and first in order, end in read(), which keeps
 * the list of selected columns beside the row. The typed getters ask holder() which column
 * supplies the value and use the catalogue's default when it names none. holder() in turn relies
 * on stored(), which refuses a column that was not selected.
 */
#include "ParameterRow.h"

#include "ParameterColumns.h"

#include <stdexcept>

namespace velto {

std::optional<ParameterRow> ParameterRow::read(const Session& s, const QStringList& columns, const QString& condition,
                                               const db::Params& params) {
    QStringList selected;
    for (const QString& column : columns) {
        const ParameterColumn& c = parameterColumn(column);
        selected << column;
        if (c.nullFrom && !selected.contains(QLatin1String(c.nullFrom)))
            selected << QString::fromLatin1(c.nullFrom);
    }
    // A fall-back column may be asked for by name as well: for STAXPAY, STAXCD the loop adds
    // STAXCD twice, once as the fall-back and once for itself.
    selected.removeDuplicates();
    auto row = s.db().queryRow(QStringLiteral("SELECT %1 FROM %2 %3")
                                   .arg(selected.join(QStringLiteral(", ")), s.table(tables::CUPARA), condition),
                               params);
    if (!row)
        return std::nullopt;
    return ParameterRow(selected, *row);
}

std::optional<ParameterRow> ParameterRow::of(const Session& s, const QString& exchange, const QStringList& columns) {
    return read(s, columns, QStringLiteral("WHERE EXCHANGE = ?"), {exchange});
}

ParameterRow ParameterRow::required(const Session& s, const QString& exchange, const QStringList& columns) {
    auto row = of(s, exchange, columns);
    if (!row)
        throw db::DbError(db::ora::NoDataFound,
                          QStringLiteral("no data found: no parameter row of exchange %1").arg(exchange));
    return *row;
}

std::optional<ParameterRow> ParameterRow::first(const Session& s, const QStringList& columns) {
    return read(s, columns, QStringLiteral("ORDER BY EXCHANGE"), {});
}

QVariant ParameterRow::stored(const QString& column) const {
    if (!columns_.contains(column))
        throw std::logic_error(QStringLiteral("CUPARA.%1 was not read").arg(column).toStdString());
    return row_.value(column);
}

std::optional<QString> ParameterRow::holder(const QString& column) const {
    if (!isNull(column))
        return column;
    // One step only: the fall-back's own nullFrom is not followed, and when both columns are NULL
    // the default is that of the column asked for.
    const char* fallback = parameterColumn(column).nullFrom;
    if (fallback && !isNull(QString::fromLatin1(fallback)))
        return QString::fromLatin1(fallback);
    return std::nullopt;
}

QString ParameterRow::text(const QString& column) const {
    if (auto from = holder(column))
        return row_.text(*from);
    return QString::fromLatin1(parameterColumn(column).nullValue);
}

double ParameterRow::number(const QString& column) const {
    if (auto from = holder(column))
        return row_.number(*from);
    return QString::fromLatin1(parameterColumn(column).nullValue).toDouble();
}

QDate ParameterRow::date(const QString& column) const {
    if (auto from = holder(column))
        return row_.date(*from);
    return {};
}

}  // namespace velto
