#pragma once

#include "UserMenus.h"

namespace velto::shell {

// This machine as the log-in knows it. A single-log-in user's open session
// is marked in USERFILE.MACHINEIP with "name(ip)".
struct Machine {
    QString ip;
    QString name;
    QString mark() const { return name + QLatin1Char('(') + ip + QLatin1Char(')'); }
};
// The host name and the first IPv4 address that is not the loopback.
Machine thisMachine();

enum class LogInResult {
    Accepted,
    InvalidUser,        // no such user, or the wrong password
    MultipleLogin,      // a single-log-in user open on another machine
    RestrictedMachine,  // a user bound to another address
};

struct LogInOutcome {
    LogInResult result = LogInResult::InvalidUser;
    bool armBatchTimer = false;  // this machine runs the company's daily batch
    MenuRights rights;           // of the user, for the main window
};

// Checks the user id and password against USERFILE and, when they are right
// and the machine rules allow it, opens the user's session: the program-wide
// variables of the user and the machine, the missing menu-right rows, the
// session context, the machine mark and the "LOGIN" row; a password hash
// of fewer iterations than new hashes get is made again. The rules are
// checked and the mark written in one transaction that holds the user's row,
// so two log-ins at the same moment cannot both pass. A refused log-in
// writes nothing. `exchange` is the main window's current exchange.
LogInOutcome LogIn(Session& s, const QString& userId, const QString& password, const Machine& machine,
                   const QString& exchange);

}  // namespace velto::shell
