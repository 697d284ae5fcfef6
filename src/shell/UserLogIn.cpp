#include "UserLogIn.h"

#include "SessionLog.h"
#include "common/AuditLog.h"
#include "common/CompanySwitch.h"
#include "common/Parameters.h"
#include "common/PasswordHash.h"

#include <QDateTime>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QThread>
#include <algorithm>

namespace velto::shell {

namespace {

// Companies whose daily batch starts by itself on the machine the parameter table names.
const QStringList kBatchCompanies = {QStringLiteral("WOZ*"), QStringLiteral("ZOW*"), QStringLiteral("YIB*"),
                                     QStringLiteral("BUH*"), QStringLiteral("YKU*"), QStringLiteral("COR*"),
                                     QStringLiteral("JOV*")};

struct Candidate {
    QString userId;  // as stored
    QString hash;
};

// The user's row whose password matches, among the rows of the id in any case.
std::optional<Candidate> matchingUser(const Session& s, const QString& userId, const QString& password) {
    auto q = s.db().query(
        QStringLiteral("SELECT USERID, PASSWRD1 FROM %1 WHERE UPPER(USERID) = ?").arg(s.table(tables::USERFILE)),
        {userId.toUpper()});
    bool known = false;
    while (q.next()) {
        known = true;
        if (verifyPassword(password, q.text(1)))
            return Candidate{q.text(0), q.text(1)};
    }
    // An unknown id is refused after the same work as a wrong password.
    if (!known)
        verifyPassword(password, QString());
    return std::nullopt;
}

// A hash of an older version, made with fewer iterations, is made again from
// the password just typed: only a log-in knows the password to do it with.
void strengthenStoredPassword(const Session& s, const Candidate& user, const QString& password) {
    if (!isWeakerPasswordHash(user.hash))
        return;
    s.db().execute(
        QStringLiteral("UPDATE %1 SET PASSWRD1 = ? WHERE USERID = ? AND PASSWRD1 = ?").arg(s.table(tables::USERFILE)),
        {hashPassword(password), user.userId, user.hash});
}

// The workstation as the activity log holds it (LOG_IP, 200 characters).
QString failureMark(const Machine& machine) { return machine.mark().left(200); }

LogInOutcome outcomeOf(LogInResult result) {
    LogInOutcome outcome;
    outcome.result = result;
    return outcome;
}

// A failure stops counting after this long, or once the id logs in at the
// workstation it was made at.
constexpr qint64 kFailuresCountMinutes = 15;
constexpr int kFreeFailures = 3;
constexpr std::chrono::milliseconds kLongestWait{30000};

// The failures of the id at this workstation alone: counted per id, a
// guesser anywhere made the administrator wait half a minute at every
// log-in of his own.
int recentFailures(const Session& s, const QString& upperId, const Machine& machine) {
    auto& c = s.db();
    QDateTime since = c.serverNow().addSecs(-60 * kFailuresCountMinutes);
    const QDateTime lastLogIn =
        c.scalar(QStringLiteral("SELECT MAX(ACTION_TIME) FROM %1 WHERE UPPER(USERID) = ? AND ACTION = 'LOGIN' "
                                "AND MACHINEIP = ? AND MACHINENAME = ?")
                     .arg(s.table(tables::SESSION_INFO)),
                 {upperId, machine.ip, machine.name})
            .toDateTime();
    if (lastLogIn.isValid() && lastLogIn > since)
        since = lastLogIn;
    return c
        .scalar(QStringLiteral(
                    "SELECT COUNT(*) FROM %1 WHERE LOG_TOPIC = ? AND LOG_USER = ? AND LOG_IP = ? AND LOG_DATE > ?")
                    .arg(s.table(tables::USER_ACTIVITY_LOG)),
                {QLatin1String(kFailedLogInTopic), upperId.left(50), failureMark(machine), since})
        .toInt();
}

void recordFailure(const Session& s, const QString& upperId, const Machine& machine) {
    WriteActivityLogOf(s, upperId, failureMark(machine), QLatin1String(kFailedLogInTopic),
                       QStringLiteral("Wrong user id or password for %1 on %2").arg(upperId, machine.mark()));
}

bool singleLogIn(const db::Row& user) {
    return user.isNull(QStringLiteral("MULTILOGIN")) || user.text(QStringLiteral("MULTILOGIN")) == QLatin1String("N");
}

}  // namespace

Machine thisMachine() {
    Machine m{QStringLiteral("127.0.0.1"), QHostInfo::localHostName()};
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            m.ip = address.toString();
            break;
        }
    return m;
}

std::chrono::milliseconds logInDelay(int failures) {
    if (failures < kFreeFailures)
        return std::chrono::milliseconds(0);
    const int doublings = std::min(failures - kFreeFailures, 5);
    return std::min(std::chrono::milliseconds(1000 << doublings), kLongestWait);
}

void sleepFor(std::chrono::milliseconds wait) {
    if (wait.count() > 0)
        QThread::msleep(static_cast<unsigned long>(wait.count()));
}

LogInOutcome LogIn(Session& s, const QString& userId, const QString& password, const Machine& machine,
                   const QString& exchange, const LogInPause& pause) {
    // Passwords are short and compared without case: the hash alone would
    // let a guesser try thousands an hour.
    pause(logInDelay(recentFailures(s, userId.toUpper(), machine)));
    const auto candidate = matchingUser(s, userId, password);
    if (!candidate) {
        recordFailure(s, userId.toUpper(), machine);
        return {};
    }
    auto& c = s.db();
    const QString users = s.table(tables::USERFILE);
    const QString upperId = candidate->userId.toUpper();

    db::Transaction work(c);
    // Holds the user's rows until the mark is written: a second log-in of the
    // same user waits here and then sees the mark.
    c.execute(QStringLiteral("UPDATE %1 SET MACHINEIP = MACHINEIP WHERE UPPER(USERID) = ?").arg(users), {upperId});
    const auto user = c.queryRow(
        QStringLiteral("SELECT USERID, RECORDID1, MULTILOGIN, MACHINEIP, USER_DEF_IP FROM %1 WHERE USERID = ? "
                       "AND PASSWRD1 = ?")
            .arg(users),
        {candidate->userId, candidate->hash});
    if (!user)
        return {};  // changed meanwhile
    if (singleLogIn(*user) && !user->isNull(QStringLiteral("MACHINEIP")) &&
        user->text(QStringLiteral("MACHINEIP")) != machine.mark())
        return outcomeOf(LogInResult::MultipleLogin);
    if (!user->isNull(QStringLiteral("USER_DEF_IP")) && user->text(QStringLiteral("USER_DEF_IP")) != machine.ip)
        return outcomeOf(LogInResult::RestrictedMachine);

    auto& v = s.vars;
    v.loginUserId = upperId;
    v.userLevel =
        user->isNull(QStringLiteral("RECORDID1")) ? QStringLiteral("01") : user->text(QStringLiteral("RECORDID1"));
    CreateUserMenus(s);
    v.loginName = userId;
    SetSessionContext(s, QLatin1String(kContextUser), v.loginUserId);
    SetSessionContext(s, QLatin1String(kContextMachine), machine.name);
    SetSessionContext(s, QLatin1String(kContextProgram), QLatin1String(kProgramName));
    c.execute(QStringLiteral("UPDATE %1 SET MACHINEIP = ? WHERE UPPER(USERID) = ? AND COALESCE(MULTILOGIN, 'N') = 'N'")
                  .arg(users),
              {machine.mark(), v.loginUserId});
    v.machineIp = machine.ip;
    v.machineName = machine.name;
    strengthenStoredPassword(s, *candidate, password);
    LogInOutcome outcome = outcomeOf(LogInResult::Accepted);
    if (matchesCompany(v, kBatchCompanies)) {
        LoadTaxParams(s, exchange);
        outcome.armBatchTimer = v.localIpRir == v.machineIp;
    }
    outcome.rights = readMenuRights(s);
    writeSessionLog(s, QStringLiteral("LOGIN"));
    work.commit();
    return outcome;
}

}  // namespace velto::shell
