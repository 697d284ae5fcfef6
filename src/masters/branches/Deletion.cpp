/*
 * Words the outcome of a delete and asks the database whether a code is still carried somewhere.
 * Both public usedIn overloads end in the local helper, which takes the table's owner, plain name
 * and qualified name: the first two for the dictionary lookup, the last for the query.
 */
#include "Deletion.h"

#include "platform/db/Dialect.h"

namespace velto::masters {

QString Deletion::refusal() const {
    // With users "Clients" and "RMs" the text ends in "Clients, RMs"; after a successful delete it
    // is empty.
    switch (kind) {
    case InUse:
        return QStringLiteral("Cannot Delete: Code used by ") + users.join(QStringLiteral(", "));
    case NotFound:
        return QStringLiteral("Record Not Found!");
    case Deleted:
        break;
    }
    return {};
}

namespace {

// Whether OWNER.NAME (`qualified`) holds `values` in `columns`.
bool usedIn(const Session& s, const QString& owner, const QString& name, const QString& qualified,
            const QStringList& columns, const db::Params& values) {
    db::Connection& c = s.db();
    // A query naming an absent column would fail, so one missing column already answers false.
    for (const QString& column : columns)
        if (!c.dialect().columnExists(c, owner, name, column))
            return false;
    // Columns and values pair up by position, and one row must match them all: A and B give "A = ?
    // AND B = ?".
    QStringList conditions;
    for (const QString& column : columns)
        conditions << column + QStringLiteral(" = ?");
    return c.exists(QStringLiteral("SELECT 1 WHERE EXISTS (SELECT 1 FROM %1 WHERE %2)")
                        .arg(qualified, conditions.join(QStringLiteral(" AND "))),
                    values);
}

}  // namespace

bool usedIn(const Session& s, const schema::Table& table, const QStringList& columns, const db::Params& values) {
    return usedIn(s, s.owner(table), table.text(), s.table(table), columns, values);
}

bool usedIn(const Session& s, const schema::BooksTable& table, const QStringList& columns, const db::Params& values) {
    return usedIn(s, table.reader(), columns, values);
}

}  // namespace velto::masters
