/*
 * Shared input handling for commands that run without a window. readCommandLine fills a parser
 * with the command's own options and checks that the required ones are present. readPassword takes
 * one line from standard input, and readNewPassword builds on it by rejecting an empty entry and
 * asking for a confirmation. Prompts and refusals go to standard error, which leaves standard
 * output free for a command's results.
 */
#include "CommandLine.h"

#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace velto::app {

std::optional<QString> readNewPassword(const QString& prompt) {
    QTextStream err(stderr);
    const QString password = readPassword(prompt);
    if (password.isEmpty()) {
        err << "An empty password is refused: nothing is changed.\n";
        return std::nullopt;
    }
    // Only a terminal gets the second prompt; input from a pipe or file supplies the password
    // once.
    if (::isatty(STDIN_FILENO) && readPassword(QStringLiteral("The same again: ")) != password) {
        err << "The two passwords differ: nothing is changed.\n";
        return std::nullopt;
    }
    return password;
}

QString readPassword(const QString& prompt) {
    QTextStream err(stderr);
    const bool terminal = ::isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        err << prompt << Qt::flush;
        ::tcgetattr(STDIN_FILENO, &saved);
        // The untouched copy in saved is what restores the terminal afterwards; without it the
        // shell would stay silent after the command.
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString password = in.readLine();
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        // With echo off the user's Enter did not move the cursor, so the line is ended here.
        err << Qt::endl;
    }
    return password;
}

bool readCommandLine(QCommandLineParser& parser, const QStringList& arguments, const QCommandLineOption& command,
                     const QList<QCommandLineOption>& options, std::initializer_list<const char*> required) {
    parser.addOption(command);
    parser.addOption({QStringLiteral("app-dir"), QStringLiteral("Application folder."), QStringLiteral("folder")});
    parser.addOptions(options);
    // process() itself prints an error and exits the program on an unknown option, so false is
    // returned only for a missing required one.
    parser.process(arguments);
    for (const char* option : required) {
        if (!parser.isSet(QString::fromLatin1(option))) {
            QTextStream(stderr) << "--" << option << " is required\n";
            return false;
        }
    }
    return true;
}

}  // namespace velto::app
