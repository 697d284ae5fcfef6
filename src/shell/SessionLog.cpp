/*
 * Records log-ins and log-outs in SESSION_INFO and clears the machine mark a log-in leaves on the
 * user. A normal log-out works on the session's own connection and closes it; for a lost
 * connection, lostSessionOf keeps the needed values and closeLostSession writes them later through
 * another connection.
 */
#include "SessionLog.h"

#include "UserLogIn.h"

namespace velto::shell {

namespace {

void insertSessionRow(db::Connection& c, const QString& owner, const QString& userId, const QString& action,
                      const QString& machineIp, const QString& machineName) {
    // The time is the database server's, so rows from different workstations share one clock, the
    // same one the log-in uses to count recent failures.
    c.execute(QStringLiteral("INSERT INTO %1 (USERID, ACTION, ACTION_TIME, MACHINEIP, SOFTWARE, MACHINENAME) "
                             "VALUES (?, ?, ?, ?, ?, ?)")
                  .arg(db::qualified(owner, tables::SESSION_INFO.text())),
              {userId.toUpper(), action, c.serverNow(), machineIp, QString::fromLatin1(kSoftwareTag), machineName});
}

}  // namespace

void writeSessionLog(Session& s, const QString& action) {
    insertSessionRow(s.db(), s.user, s.vars.loginUserId, action, s.vars.machineIp, s.vars.machineName);
}

void logOut(Session& s) {
    struct CloseAtEnd {
        Session& s;
        ~CloseAtEnd() { s.con3.reset(); }
    } closeAtEnd{s};
    // `closeAtEnd` is already constructed here, so its destructor resets the connection even if
    // one of these writes throws.
    writeSessionLog(s, QStringLiteral("LOGOUT"));
    s.db().execute(
        QStringLiteral("UPDATE %1 SET MACHINEIP = NULL WHERE UPPER(USERID) = ?").arg(s.table(tables::USERFILE)),
        {s.vars.loginUserId.toUpper()});
}

LostSession lostSessionOf(const Session& s) {
    // Reads session fields only and runs no query, so it works when the connection is already
    // dead.
    return {s.comdb, s.user, s.vars.loginUserId, s.vars.machineIp, s.vars.machineName};
}

void closeLostSession(db::Connection& c, const LostSession& lost) {
    db::Transaction work(c);
    insertSessionRow(c, lost.owner, lost.userId, QStringLiteral("LOGOUT"), lost.machineIp, lost.machineName);
    c.execute(QStringLiteral("UPDATE %1 SET MACHINEIP = NULL WHERE UPPER(USERID) = ? AND MACHINEIP = ?")
                  .arg(db::qualified(lost.owner, tables::USERFILE.text())),
              {lost.userId.toUpper(), Machine{lost.machineIp, lost.machineName}.mark()});
    work.commit();
}

}  // namespace velto::shell
