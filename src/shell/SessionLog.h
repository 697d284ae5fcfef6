#pragma once

#include "common/Session.h"

namespace velto::shell {

// The software tag of the session log rows.
inline const char* const kSoftwareTag = "VELTOSX";

// Writes one SESSION_INFO row ("LOGIN" or "LOGOUT") for the session's user and machine.
void writeSessionLog(Session& s, const QString& action);

// The log-out of a session: the LOGOUT row, the user's machine mark cleared
// (whatever case the stored id has), and the connection closed. The connection
// is closed even when a write fails; the failure is then thrown.
void logOut(Session& s);

// A session whose connection was lost before it could log out: what its
// log-out still has to record once the database can be reached again.
struct LostSession {
    QString dataSource;  // as listed
    QString owner;
    QString userId;
    QString machineIp, machineName;
};
LostSession lostSessionOf(const Session& s);
// Writes the lost session's LOGOUT row through `c` and clears its machine
// mark, unless the user has been marked by another machine since.
void closeLostSession(db::Connection& c, const LostSession& lost);

}  // namespace velto::shell
