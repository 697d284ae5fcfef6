#pragma once

#include "UserMenus.h"

#include <chrono>
#include <functional>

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

// What a failed log-in leaves in the activity log (USER_ACTIVITY_LOG.LOG_TOPIC).
inline constexpr const char* kFailedLogInTopic = "LOGIN FAILED";

// The wait before a log-in of an id that failed `failures` times lately:
// none for the first three, then 1, 2, 4 ... seconds, never above 30. Only
// the failures of the last quarter of an hour, since the id's last log-in,
// count: nobody is locked out for good.
std::chrono::milliseconds logInDelay(int failures);
// How a log-in waits: the main window's thread sleeps.
using LogInPause = std::function<void(std::chrono::milliseconds)>;
void sleepFor(std::chrono::milliseconds wait);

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
// so two log-ins at the same moment cannot both pass. A wrong id or password
// records its id, machine and time in the activity log and nothing else. Before
// the password is checked, the log-in waits as long as `logInDelay` says for
// the id's recent failures. `exchange` is the main window's current exchange.
LogInOutcome LogIn(Session& s, const QString& userId, const QString& password, const Machine& machine,
                   const QString& exchange, const LogInPause& pause = sleepFor);

}  // namespace velto::shell
