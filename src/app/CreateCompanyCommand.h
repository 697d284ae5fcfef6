#pragma once

#include <QStringList>

namespace velto::app {

// velto --create-company --data-source <source> --owner <OWNER> --company <name>
//       --admin <USERID> [--admin-name <name>] [--list-name <name>] [--app-dir <folder>]
// Creates a company database with its first administrator, whose password is
// read from standard input (not echoed on a terminal), and lists it once in
// "dblist.dbl" (see createListedCompany: run again, it finishes a creation
// that was stopped part-way). Returns the process exit code.
int runCreateCompany(const QStringList& arguments, const QString& applicationFolder);

}  // namespace velto::app
