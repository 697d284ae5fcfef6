#include "Connection.h"
#include "Identifier.h"
#include "PostgresDialect.h"
#include "platform/secrets/Secrets.h"

#include <QMessageAuthenticationCode>

namespace velto::db {

namespace {

// The database's lock secret: made once, by the first program that takes a
// lock there, in a table of the database's owner (the application role)
// that no other role is granted, the Query Builder's log-ons least of all.
const QString kSecretTable = QStringLiteral("public.VELTO_LOCK_KEY");

// The table's owner, when it is there.
std::optional<QString> tableOwner(Connection& c) {
    const std::optional<Row> owner = c.queryRow(
        QStringLiteral("SELECT pg_get_userbyid(relowner) FROM pg_catalog.pg_class WHERE oid = to_regclass(?)"),
        {kSecretTable});
    return owner ? std::optional<QString>(owner->text(0)) : std::nullopt;
}

QString databaseOwner(Connection& c) {
    return c
        .scalar(QStringLiteral(
            "SELECT pg_get_userbyid(datdba) FROM pg_catalog.pg_database WHERE datname = current_database()"))
        .toString();
}

QVariant keptSecret(Connection& c) {
    const std::optional<QString> owner = tableOwner(c);
    if (!owner)
        return {};
    // Anyone who may make tables in the schema could have made it first,
    // with a secret of their own.
    if (*owner != databaseOwner(c))
        throw DbError(ora::Other, QStringLiteral("The key of the program's locks (%1) belongs to %2, not to the "
                                                 "database's owner: an administrator drops it, and the program "
                                                 "makes it again.")
                                      .arg(kSecretTable, *owner));
    return c.scalar(QStringLiteral("SELECT SECRET FROM %1 WHERE ONE = 1").arg(kSecretTable));
}

}  // namespace

// Advisory locks take a 64-bit key, and any session may take any key: a
// statement typed in the Query Builder that computed a program lock's key
// from its name could hold that lock. The key is the first eight bytes of
// the name's HMAC under the database's secret, which every program of the
// company reads alike and no typed statement can.
qint64 PostgresDialect::advisoryKey(Connection& c, const QString& name) const {
    const QByteArray digest =
        QMessageAuthenticationCode::hash(name.toUtf8(), lockSecret(c), QCryptographicHash::Sha256);
    qint64 key = 0;
    for (int i = 0; i < 8; ++i)
        key = (key << 8) | static_cast<unsigned char>(digest[i]);
    return key;
}

const QByteArray& PostgresDialect::lockSecret(Connection& c) const {
    if (!lockSecret_.isEmpty())
        return lockSecret_;
    QVariant secret = keptSecret(c);
    if (secret.isNull()) {
        // Two programs may make it at once: the second's table or row is
        // refused as already there, and the first's row read.
        try {
            c.executeIsolated(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (ONE INTEGER PRIMARY KEY CHECK (ONE = 1), "
                                             "SECRET VARCHAR(64) NOT NULL)")
                                  .arg(kSecretTable));
        } catch (const DbError&) {  // NOLINT(bugprone-empty-catch): the other program made it
            // Made by the other program meanwhile; any other refusal fails
            // the insert below, which reports it.
        }
        // An account that is a member of the owner's role, as the
        // administrative one, makes it the owner's.
        if (const std::optional<QString> owner = tableOwner(c); owner && *owner != databaseOwner(c))
            c.executeIsolated(QStringLiteral("ALTER TABLE %1 OWNER TO %2")
                                  .arg(kSecretTable, sqlIdentifier(databaseOwner(c), QStringLiteral("role"))));
        c.executeIsolated(
            QStringLiteral("INSERT INTO %1 (ONE, SECRET) VALUES (1, ?) ON CONFLICT DO NOTHING").arg(kSecretTable),
            {QString::fromLatin1(secrets::randomBytes(32).toHex())});
        secret = keptSecret(c);
    }
    if (secret.isNull())
        throw DbError(ora::Other, QStringLiteral("The key of the program's locks (%1) cannot be read in this "
                                                 "transaction: try again.")
                                      .arg(kSecretTable));
    lockSecret_ = secret.toString().toLatin1();
    return lockSecret_;
}

}  // namespace velto::db
