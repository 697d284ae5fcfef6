#pragma once

#include <QStringList>

namespace velto::app {

// velto --set-brokerage-password --list-name <name> [--app-dir <folder>]
// Sets the password that guards the brokerage master in companies that keep
// it behind one, read from standard input (not echoed on a terminal) and
// stored hashed in the company database, letter case kept. Returns the
// process exit code.
int runSetBrokeragePassword(const QStringList& arguments, const QString& applicationFolder);

// velto --set-clearing-password --list-name <name> [--app-dir <folder>]
// The same for the clearing-charge slab master.
int runSetClearingPassword(const QStringList& arguments, const QString& applicationFolder);

}  // namespace velto::app
