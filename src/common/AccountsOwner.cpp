/*
 * Turns VOU_SYSADM of the first parameter row, by EXCHANGE, into the session's `accUser`; no row,
 * or a value other than an exact "Y", gives the session's own user.
 */
#include "AccountsOwner.h"

namespace velto {

QString accountsOwnerFor(const QString& vouSysadm, const QString& user) {
    return vouSysadm == QLatin1String("Y") ? QStringLiteral("SYSADM") : user;
}

void rereadAccountsOwner(Session& s) {
    const auto first = s.db().queryRow(
        QStringLiteral("SELECT COALESCE(VOU_SYSADM, 'N') FROM %1 ORDER BY EXCHANGE").arg(s.table(tables::CUPARA)));
    s.vars.accUser = accountsOwnerFor(first ? first->text(0) : QString(), s.user);
}

}  // namespace velto
