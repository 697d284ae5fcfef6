/*
 * Reads a password as one line of standard input, hiding it while it is typed on a terminal and
 * reading it plainly from a pipe or file.
 */
#include "ConsoleInput.h"

#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace velto::app {

QString readPassword(const QString& prompt) {
    QTextStream err(stderr);
    const bool terminal = ::isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        err << prompt << Qt::flush;
        ::tcgetattr(STDIN_FILENO, &saved);
        // Changed separately so that saved can put the echo back.
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString password = in.readLine();
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        err << Qt::endl;
    }
    return password;
}

}  // namespace velto::app
