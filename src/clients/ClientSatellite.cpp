/*
 * Reads and writes one client's row in a table described by a list of columns, so the same code
 * serves tables of different layouts. The list drives both directions: load selects exactly these
 * columns into a map by name, and save takes such a map back. Save checks and binds the values
 * before it opens its transaction, then updates, and inserts only when the update met no row.
 */
#include "ClientSatellite.h"

#include "platform/db/DbError.h"

#include <QDate>

namespace velto::clients {

std::optional<QVariantMap> ClientSatellite::load(const QString& code) const {
    if (code.isEmpty())
        return std::nullopt;
    QStringList names;
    for (const SatelliteColumn& column : columns_)
        names << QLatin1String(column.name);
    const auto row = s_.db().queryRow(
        QStringLiteral("SELECT %1 FROM %2 WHERE CODE = ?").arg(names.join(QStringLiteral(", ")), s_.table(table_)),
        {code});
    if (!row)
        return std::nullopt;
    QVariantMap values;
    for (const SatelliteColumn& column : columns_) {
        const QString name = QLatin1String(column.name);
        if (column.isDate())
            values.insert(name, row->date(name));
        else
            values.insert(name, row->text(name));
    }
    return values;
}

void ClientSatellite::save(const QString& code, const QVariantMap& values) const {
    if (code.isEmpty())
        return;
    QStringList names;
    QVariantList bound;
    // The whole row is rewritten: a column that `values` leaves out is bound as an empty text or
    // an invalid date, not left as stored. To change one field, start from the map load gives.
    for (const SatelliteColumn& column : columns_) {
        const QString name = QLatin1String(column.name);
        names << name;
        if (column.isDate()) {
            bound << QVariant(values.value(name).toDate());
            continue;
        }
        const QString text = values.value(name).toString();
        if (text.size() > column.width)
            throw db::DbError(
                QStringLiteral("ORA-12899"),
                QStringLiteral("value too large for column %1 (maximum: %2)").arg(name).arg(column.width));
        bound << QVariant(text);
    }
    db::Connection& c = s_.db();
    const QString table = s_.table(table_);
    db::Transaction transaction(c);
    c.lock(table_.text() + QLatin1Char(':') + code);
    QStringList sets;
    db::Params update;
    for (qsizetype i = 0; i < names.size(); ++i) {
        sets << names[i] + QStringLiteral(" = ?");
        update.add(bound[i]);
    }
    // Bound last, because the WHERE placeholder follows those of the SET list.
    update.add(code);
    if (c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE CODE = ?").arg(table, sets.join(QStringLiteral(", "))),
                  update) == 0) {
        db::Params insert;
        insert.add(code);
        for (const QVariant& value : bound)
            insert.add(value);
        // The code takes the first placeholder and each column adds one: two columns give "VALUES
        // (?, ?, ?)".
        c.execute(QStringLiteral("INSERT INTO %1 (CODE, %2) VALUES (?%3)")
                      .arg(table, names.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(names.size())),
                  insert);
    }
    transaction.commit();
}

}  // namespace velto::clients
