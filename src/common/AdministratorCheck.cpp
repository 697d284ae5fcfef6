/*
 * Answers false before any query unless the level is "00" and something was typed, then checks the
 * text against PASSWRD1 of the logged-in user, whose id is matched in upper case.
 */
#include "AdministratorCheck.h"

#include "PasswordHash.h"

namespace velto {

bool administratorConfirms(const Session& s, const QString& typedPassword) {
    if (s.vars.userLevel != QLatin1String("00") || typedPassword.isEmpty())
        return false;
    const QVariant stored =
        s.db().scalar(QStringLiteral("SELECT PASSWRD1 FROM %1 WHERE UPPER(USERID) = ?").arg(s.table(tables::USERFILE)),
                      {s.vars.loginUserId.toUpper()});
    return verifyPassword(typedPassword, stored.toString());
}

}  // namespace velto
