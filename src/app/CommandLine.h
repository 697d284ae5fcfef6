#pragma once

#include <QCommandLineParser>
#include <QString>
#include <initializer_list>
#include <optional>

namespace velto::app {

// What the commands that run without a window share.

// One line of standard input, the password of a command: not echoed when
// standard input is a terminal (where `prompt` is shown first on standard
// error), never taken from the command line.
QString readPassword(const QString& prompt);
// A new password as readPassword reads it, typed twice on a terminal.
// Nothing, with the reason on standard error, when it is empty or the two differ.
std::optional<QString> readNewPassword(const QString& prompt);

// Reads the command line of the command `command` (its own option, the
// options given and --app-dir). False, with the first missing one named on
// standard error, unless every option of `required` is there.
bool readCommandLine(QCommandLineParser& parser, const QStringList& arguments, const QCommandLineOption& command,
                     const QList<QCommandLineOption>& options, std::initializer_list<const char*> required);

}  // namespace velto::app
