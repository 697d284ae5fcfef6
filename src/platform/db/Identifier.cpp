#include "Identifier.h"

#include "DbError.h"

#include <QRegularExpression>

namespace velto::db {

QString checkedIdentifier(const QString& name, const QString& what) {
    static const QRegularExpression valid(QStringLiteral("^[A-Z][A-Z0-9_$#]*$"));
    const QString upper = name.trimmed().toUpper();
    if (upper.size() > 128 || !valid.match(upper).hasMatch())
        throw IdentifierError(QStringLiteral("Invalid %1 \"%2\": only letters, digits, _, $ and # are allowed, "
                                             "beginning with a letter.")
                                  .arg(what, name));
    return upper;
}

QString sqlIdentifier(const QString& name, const QString& what) {
    const QString id = checkedIdentifier(name, what);
    if (id.contains(QLatin1Char('$')) || id.contains(QLatin1Char('#')))
        return QLatin1Char('"') + id.toLower() + QLatin1Char('"');
    return id;
}

QString qualified(const QString& owner, const QString& table) {
    return sqlIdentifier(owner, QStringLiteral("owner")) + QLatin1Char('.') +
           sqlIdentifier(table, QStringLiteral("table name"));
}

}  // namespace velto::db
