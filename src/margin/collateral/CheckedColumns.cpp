/*
 * Checks values against a table's column types, read once at construction, and either returns each
 * fault or collects it.
 */
#include "CheckedColumns.h"

#include "platform/db/Dialect.h"

namespace velto::margin {

CheckedColumns::CheckedColumns(const Session& s, const schema::Table& t)
    : checker_(s.db().dialect().columnTypes(s.db(), s.owner(t), t.text())) {}

files::Parsed<QVariant> CheckedColumns::check(const char* column, const QVariant& value) const {
    // The column name is put before the reason, so a fault reads "CLOSPRICE: ..." and can be told
    // from others on its line.
    files::Parsed<QVariant> checked = checker_.check(checker_.indexOf(QLatin1String(column)), value);
    if (!checked)
        return files::Failure{QStringLiteral("%1: %2").arg(QLatin1String(column), checked.reason())};
    return checked;
}

QVariant CheckedColumns::checked(const char* column, const QVariant& value, QStringList& faults) const {
    const files::Parsed<QVariant> stored = check(column, value);
    if (!stored) {
        faults << stored.reason();
        return {};
    }
    return *stored;
}

}  // namespace velto::margin
