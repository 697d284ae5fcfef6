/*
 * Words two messages about the rights of a database account, one for while it holds them and one
 * for after they were taken; an empty set of rights gives an empty text in both.
 */
#include "ApplicationRights.h"

namespace velto {

QString rightsBeyondLogOnWarning(const db::RightsBeyondLogOn& rights) {
    if (!rights.any())
        return {};
    // Both values go into one arg call, which fills the places in a single pass, so a percent sign
    // inside a role name is not taken for a place of its own.
    return QStringLiteral(
               "The database account %1, which every workstation logs on with, holds %2. That is as much as the "
               "server's own programs and files: with the right to make roles (CREATEROLE) it may grant itself any "
               "role but a superuser, pg_execute_server_program among them, which runs programs on the server as "
               "its own account, and whoever holds the account's password may do so. Run \"Start Updation\" on the "
               "administrator's workstation, whose credentials file names the administrative account (USER3 and "
               "PUSER3): it takes them away. Until then this is said at every start.")
        .arg(rights.role, rights.names());
}

QString rightsTakenNote(const db::RightsBeyondLogOn& taken) {
    if (!taken.any())
        return {};
    return QStringLiteral("The database account %1 no longer holds %2, which let it run the server's programs.")
        .arg(taken.role, taken.names());
}

}  // namespace velto
