#pragma once

#include <QStringList>

namespace velto::app {

// velto --set-password --list-name <name> --user <USERID> [--app-dir <folder>]
// Sets the password of a user of the company that "dblist.dbl" lists under
// <name>, read from standard input (not echoed on a terminal): the way in
// for the person installing when no administrator can log in. A company
// without any administrator gets the user as its administrator. Returns the
// process exit code.
int runSetPassword(const QStringList& arguments, const QString& applicationFolder);

}  // namespace velto::app
