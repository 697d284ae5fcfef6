#include "Deletion.h"

#include "platform/db/Dialect.h"

namespace velto::masters {

QString Deletion::refusal() const {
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

bool usedIn(const Session& s, const schema::Table& table, const QStringList& columns, const db::Params& values) {
    db::Connection& c = s.db();
    for (const QString& column : columns)
        if (!c.dialect().columnExists(c, s.owner(table), table.text(), column))
            return false;
    QStringList conditions;
    for (const QString& column : columns)
        conditions << column + QStringLiteral(" = ?");
    return c.exists(QStringLiteral("SELECT 1 WHERE EXISTS (SELECT 1 FROM %1 WHERE %2)")
                        .arg(s.table(table), conditions.join(QStringLiteral(" AND "))),
                    values);
}

}  // namespace velto::masters
