#pragma once

#include <QString>

namespace velto::app {

// One line of standard input, the password of a command: not echoed when
// standard input is a terminal (where `prompt` is shown first on standard
// error), never taken from the command line.
QString readPassword(const QString& prompt);

}  // namespace velto::app
