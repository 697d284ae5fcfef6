/*
 * Turns names from outside into text that can be spliced into SQL, or throws IdentifierError. The
 * SQL spellings start from one check that trims, upper-cases and matches the name; whether to
 * quote is decided afterwards on that folded form, and a table name is two such spellings joined
 * by a dot. The text literal has a looser pattern of its own, since it must also take the dots and
 * double quotes of names already spelled.
 */
#include "Identifier.h"

#include "DbError.h"

#include <QRegularExpression>
#include <QSet>

namespace velto::db {

QString checkedIdentifier(const QString& name, const QString& what) {
    static const QRegularExpression valid(QStringLiteral("^[A-Z][A-Z0-9_$#]*$"));
    const QString upper = name.trimmed().toUpper();
    // The length is counted after folding: 128 characters pass, 129 are refused. An empty or blank
    // name fails the pattern, which needs a first letter.
    if (upper.size() > 128 || !valid.match(upper).hasMatch())
        throw IdentifierError(QStringLiteral("Invalid %1 \"%2\": only letters, digits, _, $ and # are allowed, "
                                             "beginning with a letter.")
                                  .arg(what, name));
    return upper;
}

QString checkedOwner(const QString& name) {
    const QString owner = checkedIdentifier(name, QStringLiteral("owner"));
    // The comparison is on the folded name, so "main" and " pg_temp" are refused too, while PGDATA
    // passes for want of the underscore.
    if (owner == QLatin1String("MAIN") || owner == QLatin1String("TEMP") ||
        owner == QLatin1String("INFORMATION_SCHEMA") || owner.startsWith(QLatin1String("PG_")))
        throw IdentifierError(
            QStringLiteral("The owner \"%1\" is a name the database keeps for itself: choose another.").arg(name));
    return owner;
}

namespace {

// Words that one of the engines reserves, so that a column of an Oracle-era
// company database named so (SHAREMST.LIMIT) must be quoted to be used at all.
bool isReservedWord(const QString& id) {
    // Entries must be in upper case: the lookup is exact and the caller passes a folded name.
    static const QSet<QString> words = {
        QStringLiteral("ALL"),        QStringLiteral("AND"),        QStringLiteral("ANY"),
        QStringLiteral("AS"),         QStringLiteral("ASC"),        QStringLiteral("BETWEEN"),
        QStringLiteral("BY"),         QStringLiteral("CASE"),       QStringLiteral("CHECK"),
        QStringLiteral("COLUMN"),     QStringLiteral("CONSTRAINT"), QStringLiteral("CREATE"),
        QStringLiteral("DEFAULT"),    QStringLiteral("DESC"),       QStringLiteral("DISTINCT"),
        QStringLiteral("DO"),         QStringLiteral("ELSE"),       QStringLiteral("END"),
        QStringLiteral("EXCEPT"),     QStringLiteral("FOR"),        QStringLiteral("FOREIGN"),
        QStringLiteral("FROM"),       QStringLiteral("GRANT"),      QStringLiteral("GROUP"),
        QStringLiteral("HAVING"),     QStringLiteral("IN"),         QStringLiteral("INTO"),
        QStringLiteral("IS"),         QStringLiteral("LIMIT"),      QStringLiteral("NOT"),
        QStringLiteral("NULL"),       QStringLiteral("OFFSET"),     QStringLiteral("ON"),
        QStringLiteral("OR"),         QStringLiteral("ORDER"),      QStringLiteral("PRIMARY"),
        QStringLiteral("REFERENCES"), QStringLiteral("SELECT"),     QStringLiteral("TABLE"),
        QStringLiteral("THEN"),       QStringLiteral("TO"),         QStringLiteral("UNION"),
        QStringLiteral("UNIQUE"),     QStringLiteral("USER"),       QStringLiteral("USING"),
        QStringLiteral("WHEN"),       QStringLiteral("WHERE"),      QStringLiteral("WITH"),
    };
    return words.contains(id);
}

}  // namespace

QString sqlIdentifier(const QString& name, const QString& what) {
    const QString id = checkedIdentifier(name, what);
    // The check has already ruled out a double quote within the name, so none needs doubling. For
    // example, limit folds to LIMIT, is found reserved and returns as "limit" with its quotes,
    // while trades returns as a bare TRADES.
    if (id.contains(QLatin1Char('$')) || id.contains(QLatin1Char('#')) || isReservedWord(id))
        return QLatin1Char('"') + id.toLower() + QLatin1Char('"');
    return id;
}

QString qualified(const QString& owner, const QString& table) {
    return sqlIdentifier(owner, QStringLiteral("owner")) + QLatin1Char('.') +
           sqlIdentifier(table, QStringLiteral("table name"));
}

QString nameLiteral(const QString& name) {
    static const QRegularExpression written(QStringLiteral("^[A-Za-z0-9_$#.\"]+$"));
    // No apostrophe can pass the pattern, so the text needs no escaping between the quotes added
    // below; the name keeps its case.
    if (!written.match(name).hasMatch())
        throw IdentifierError(QStringLiteral("Invalid name \"%1\" for a statement's text.").arg(name));
    return QLatin1Char('\'') + name + QLatin1Char('\'');
}

}  // namespace velto::db
