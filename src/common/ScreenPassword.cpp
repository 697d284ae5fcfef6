/*
 * Stores and checks a screen's password as one hashed row, replaced inside a transaction so that a
 * failed insert keeps the old one.
 */
#include "ScreenPassword.h"

#include "PasswordHash.h"

namespace velto {

void setScreenPassword(const Session& s, const schema::Table& table, const QString& password) {
    // Hashed before the transaction, so a refused password deletes nothing.
    const QString hash = hashPassword(password, LetterCase::Kept);
    const QString name = s.table(table);
    db::Transaction transaction(s.db());
    s.db().execute(QStringLiteral("DELETE FROM %1").arg(name));
    s.db().execute(QStringLiteral("INSERT INTO %1 (PWDHASH) VALUES (?)").arg(name), {hash});
    transaction.commit();
}

bool screenPasswordMatches(const Session& s, const schema::Table& table, const QString& typed) {
    // MAX returns a row even from an empty table.
    const QString stored = s.db().scalar(QStringLiteral("SELECT MAX(PWDHASH) FROM %1").arg(s.table(table))).toString();
    return verifyPassword(typed, stored, LetterCase::Kept);
}

}  // namespace velto
