#include "SessionLog.h"

namespace velto::shell {

void writeSessionLog(Session& s, const QString& action) {
    auto& c = s.db();
    c.execute(QStringLiteral("INSERT INTO %1 (USERID, ACTION, ACTION_TIME, MACHINEIP, SOFTWARE, MACHINENAME) "
                             "VALUES (?, ?, ?, ?, ?, ?)")
                  .arg(s.table(tables::SESSION_INFO)),
              {s.vars.loginUserId.toUpper(), action, c.serverNow(), s.vars.machineIp,
               QString::fromLatin1(kSoftwareTag), s.vars.machineName});
}

void logOut(Session& s) {
    struct CloseAtEnd {
        Session& s;
        ~CloseAtEnd() { s.con3.reset(); }
    } closeAtEnd{s};
    writeSessionLog(s, QStringLiteral("LOGOUT"));
    s.db().execute(
        QStringLiteral("UPDATE %1 SET MACHINEIP = NULL WHERE UPPER(USERID) = ?").arg(s.table(tables::USERFILE)),
        {s.vars.loginUserId.toUpper()});
}

}  // namespace velto::shell
