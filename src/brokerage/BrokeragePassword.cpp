#include "BrokeragePassword.h"

#include "common/PasswordHash.h"

namespace velto::brokerage {

void setBrokeragePassword(const Session& s, const QString& password) {
    const QString hash = hashPassword(password, LetterCase::Kept);
    const QString table = s.table(tables::BROKMASTER_PWD);
    db::Transaction transaction(s.db());
    s.db().execute(QStringLiteral("DELETE FROM %1").arg(table));
    s.db().execute(QStringLiteral("INSERT INTO %1 (PWDHASH) VALUES (?)").arg(table), {hash});
    transaction.commit();
}

bool brokeragePasswordMatches(const Session& s, const QString& typed) {
    const QString stored =
        s.db().scalar(QStringLiteral("SELECT MAX(PWDHASH) FROM %1").arg(s.table(tables::BROKMASTER_PWD))).toString();
    return verifyPassword(typed, stored, LetterCase::Kept);
}

}  // namespace velto::brokerage
