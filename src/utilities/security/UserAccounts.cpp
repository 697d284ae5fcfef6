/*
 * Keeps the user accounts: reading, saving and deleting users, setting passwords, and the data
 * lock dates with their unlock days. Ids pass through normalisedUserId() and are compared with the
 * upper-cased column, so stored case does not matter. Saving, deleting and the installer's reset
 * take a named lock inside a transaction before they test what exists; leaving early means leaving
 * without a commit. Expected refusals come back as outcomes or messages, while a missing security
 * right throws.
 */
#include "UserAccounts.h"

#include "PasswordPolicy.h"
#include "SecurityRight.h"
#include "common/Dictionary.h"
#include "common/PasswordHash.h"

#include <QRegularExpression>
#include <stdexcept>

namespace velto::utilities {

namespace {

QString users(const Session& s) { return s.table(tables::USERFILE); }

// The exchange's own unlock-days column: MCX and NSE are read and changed,
// USE and BSE only written when a user is created.
QString unlockDaysColumn(const QString& exchange, bool creating) {
    // The exchange name must match exactly. NSE is kept in the column named NCDEXUNLOCKDAYS.
    if (exchange == QLatin1String("MCX"))
        return QStringLiteral("MCXUNLOCKDAYS");
    if (exchange == QLatin1String("NSE"))
        return QStringLiteral("NCDEXUNLOCKDAYS");
    if (creating && exchange == QLatin1String("USE"))
        return QStringLiteral("USEUNLOCKDAYS");
    if (creating && exchange == QLatin1String("BSE"))
        return QStringLiteral("BSEUNLOCKDAYS");
    // Empty means that the exchange has no column for this purpose, and the callers then leave it
    // out of their SQL.
    return {};
}

// A new user's day count: NULL for an empty box.
QVariant daysOrNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(leadingNumber(text)); }

// Tables holding rows per user id that must go with the user. MNUFILE and
// FOMNUFILE belong to older versions and may be missing.
const schema::Table kUserRightsTables[] = {tables::CUMNUFILE,     tables::CLNTSEC, tables::VOUUSERFILE,
                                           tables::OPBALUSERFILE, tables::MNUFILE, tables::FOMNUFILE};

}  // namespace

// The width is tested on the normalised id, the form in which it is stored. An empty id is not
// refused here.
QString userIdRefusal(const QString& userId) {
    if (normalisedUserId(userId).size() > kUserIdWidth)
        return QStringLiteral("Login Name can have at most %1 characters.").arg(kUserIdWidth);
    return {};
}

std::optional<UserDetails> readUser(const Session& s, const QString& userId, const QString& exchange,
                                    const UserDetails& shown) {
    const QString daysColumn = unlockDaysColumn(exchange, false);
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT USERNAME, MACHINEIP, USER_DEF_IP, UNLOCKVOU, MULTILOGIN, GRPCODE%1 FROM %2 "
                       "WHERE UPPER(USERID) = ?")
            .arg(daysColumn.isEmpty() ? QString() : QStringLiteral(", ") + daysColumn, users(s)),
        {normalisedUserId(userId)});
    if (!row)
        return std::nullopt;
    // Starts from what the window shows, so that fields the query does not cover, such as the
    // unlock days of an exchange without a readable column, keep their shown value.
    UserDetails user = shown;
    // saveUser() takes an empty password as "unchanged", so a user who is loaded and saved keeps
    // the stored one.
    user.password.clear();
    user.userName = row->text(0);
    user.machineIp = row->text(1);
    user.defaultIp = row->text(2);
    user.voucherUnlockDays = row->text(3);
    user.multiLogin = row->isNull(4) ? QStringLiteral("N") : row->text(4);
    // The older restriction is carried as stored, so that loading one user
    // after another never passes the first one's on.
    user.allGroups = row->text(5) == QLatin1String("ALL");
    user.groupText = user.allGroups ? QString() : row->text(5);
    // Column 6 is in the query only when the exchange has a days column.
    if (!daysColumn.isEmpty())
        user.exchangeUnlockDays = row->text(6);
    return user;
}

bool userExists(const Session& s, const QString& userId) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE UPPER(USERID) = ?").arg(users(s)),
                         {normalisedUserId(userId)});
}

// Creates or updates one user, as `creating` says, and never turns one into the other: an id
// already taken answers AlreadyExists, a missing one NoSuchUser. Too long an id throws
// std::invalid_argument before the transaction begins.
SaveOutcome saveUser(const Session& s, const UserDetails& user, const QString& exchange, bool creating) {
    requireSecurityRight(s);
    auto& c = s.db();
    const QString id = normalisedUserId(user.userId);
    if (const QString refusal = userIdRefusal(id); !refusal.isEmpty())
        throw std::invalid_argument(refusal.toStdString());
    // "ALL" stands for every group in the same column that otherwise holds the group text;
    // readUser() takes the two apart again.
    const QString groups = user.allGroups ? QStringLiteral("ALL") : user.groupText;
    db::Transaction work(c);
    // Saves of one id queue here, so that the test below sees what another
    // administrator saved under it a moment ago.
    c.lock(QStringLiteral("USERFILE:") + id);
    const bool exists = userExists(s, id);
    if (creating && exists)
        return SaveOutcome::AlreadyExists;
    if (!creating && !exists)
        return SaveOutcome::NoSuchUser;
    if (creating) {
        const QString daysColumn = unlockDaysColumn(exchange, true);
        // These values follow the column list of the INSERT below. The exchange's days are
        // appended, because their mark comes last, after the literal '01'.
        db::Params params{id,
                          hashPassword(user.password),
                          user.userName,
                          user.multiLogin,
                          user.machineIp.toUpper(),
                          daysOrNull(user.voucherUnlockDays),
                          groups,
                          user.defaultIp,
                          c.serverNow()};
        QString columns, marks;
        if (!daysColumn.isEmpty()) {
            columns = QStringLiteral(", ") + daysColumn;
            marks = QStringLiteral(", ?");
            params.add(daysOrNull(user.exchangeUnlockDays));
        }
        try {
            c.execute(QStringLiteral("INSERT INTO %1 (USERID, PASSWRD1, USERNAME, MULTILOGIN, MACHINEIP, UNLOCKVOU, "
                                     "GRPCODE, USER_DEF_IP, USER_CREATE_DATE, RECORDID%2) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '01'%3)")
                          .arg(users(s), columns, marks),
                      params);
        } catch (const db::DbError& e) {
            // The unique index of the ids refused it: another program, which
            // takes no lock of ours, created the id first.
            if (e.is(db::ora::UniqueViolated))
                return SaveOutcome::AlreadyExists;
            // Any other database error goes on to the caller, and nothing is committed.
            throw;
        }
        work.commit();
        return SaveOutcome::Created;
    }
    const QString daysColumn = unlockDaysColumn(exchange, false);
    // On an update an empty day box is stored as 0, where creation stores NULL.
    db::Params params{user.userName, user.multiLogin, user.machineIp, leadingNumber(user.voucherUnlockDays),
                      groups,        user.defaultIp};
    QString extra;
    // Each optional column adds its text and its value together, which keeps the marks and the
    // parameters in step.
    if (!user.password.isEmpty()) {
        extra += QStringLiteral(", PASSWRD1 = ?");
        params.add(hashPassword(user.password));
    }
    if (!daysColumn.isEmpty()) {
        extra += QStringLiteral(", %1 = ?").arg(daysColumn);
        params.add(leadingNumber(user.exchangeUnlockDays));
    }
    // Added last because its mark stands in the WHERE clause, after the optional columns.
    params.add(id);
    c.execute(QStringLiteral("UPDATE %1 SET USERNAME = ?, MULTILOGIN = ?, MACHINEIP = ?, UNLOCKVOU = ?, GRPCODE = ?, "
                             "USER_DEF_IP = ?%2 WHERE UPPER(USERID) = ?")
                  .arg(users(s), extra),
              params);
    work.commit();
    return SaveOutcome::Updated;
}

DeleteOutcome deleteUser(const Session& s, const QString& userId) {
    requireSecurityRight(s);
    auto& c = s.db();
    const QString id = normalisedUserId(userId);
    db::Transaction work(c);
    // Deletions queue here: two administrators deleting each other at the
    // same moment cannot both succeed.
    c.lock(QStringLiteral("USERFILE:deletions"));
    if (!userExists(s, id))
        return DeleteOutcome::NoSuchUser;
    // The first arg() fills in the table and leaves %2 open, so that one text serves both tests
    // below: "=" asks whether this user is an administrator, "<>" whether anybody else is.
    const QString administrators =
        QStringLiteral("SELECT 1 FROM %1 WHERE UPPER(USERID) %2 ? AND RECORDID1 = '00'").arg(users(s));
    // With administrators A and B, A can be deleted, but B is then refused. A user who is no
    // administrator fails the first test and is deleted without the second.
    if (c.exists(administrators.arg(QStringLiteral("=")), {id}) &&
        !c.exists(administrators.arg(QStringLiteral("<>")), {id}))
        return DeleteOutcome::LastAdministrator;
    c.execute(QStringLiteral("DELETE FROM %1 WHERE UPPER(USERID) = ?").arg(users(s)), {id});
    // The rights go in the same transaction as the user. Rows left behind would apply to a later
    // user created under the same id.
    for (const schema::Table& table : kUserRightsTables) {
        if (TableExists(s, table.text()))
            c.execute(QStringLiteral("DELETE FROM %1 WHERE UPPER(USERID) = ?").arg(s.table(table)), {id});
    }
    work.commit();
    return DeleteOutcome::Deleted;
}

QString lastAdministratorMessage(const QString& userId) {
    return QStringLiteral(
               "%1 is the only administrator (level 00) and cannot be deleted: nobody could log in to "
               "manage the users then.")
        .arg(normalisedUserId(userId));
}

// Ids come back as stored, not normalised, and rows without an id are left out. A caller that
// compares them must normalise them first, as copyClientFieldSecurity() does.
QStringList userIds(const Session& s) {
    QStringList ids;
    auto q =
        s.db().query(QStringLiteral("SELECT USERID FROM %1 WHERE USERID IS NOT NULL ORDER BY USERID").arg(users(s)));
    while (q.next())
        ids << q.text(0);
    return ids;
}

// The stored hash is fetched and verifyPassword() does the comparing, so the typed password takes
// no part in the query.
bool passwordMatches(const Session& s, const QString& userId, const QString& typed) {
    const QVariant stored = s.db().scalar(
        QStringLiteral("SELECT PASSWRD1 FROM %1 WHERE UPPER(USERID) = ?").arg(users(s)), {normalisedUserId(userId)});
    return verifyPassword(typed, stored.toString());
}

// Hashes what it is given without testing the policy; resetPasswordForInstaller() does that before
// it calls. It opens no transaction of its own, so there it falls under the caller's commit. An
// unknown id changes nothing.
void setPassword(const Session& s, const QString& userId, const QString& password) {
    s.db().execute(QStringLiteral("UPDATE %1 SET PASSWRD1 = ? WHERE UPPER(USERID) = ?").arg(users(s)),
                   {hashPassword(password), normalisedUserId(userId)});
}

// Sets a password, and makes the user the administrator when the company has none. With an
// administrator present, an unknown id is refused and a known one only gets the password. Without
// one, an unknown id is created as administrator and a known one is raised to it. Refusals come
// back as false with a message to show.
PasswordReset resetPasswordForInstaller(const Session& s, const QString& userId, const QString& password) {
    const QString id = normalisedUserId(userId);
    if (id.isEmpty())
        return {false, QStringLiteral("A user id is needed.")};
    if (const QString refusal = userIdRefusal(id); !refusal.isEmpty())
        return {false, refusal};
    if (const QString refusal = passwordPolicyRefusal(password); !refusal.isEmpty())
        return {false, refusal};
    auto& c = s.db();
    db::Transaction work(c);
    // The same lock name as in saveUser(), so a reset and a save of one id wait for each other.
    c.lock(QStringLiteral("USERFILE:") + id);
    // Asked before anything is written, since both branches below depend on how the company stood
    // at the start.
    const bool administered = c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE RECORDID1 = '00'").arg(users(s)));
    PasswordReset reset{true, QStringLiteral("The password of %1 is set.").arg(id)};
    if (!userExists(s, id)) {
        if (administered)
            return {false, QStringLiteral("There is no user %1. Users are created by an administrator under "
                                          "Utilities, Security.")
                               .arg(id)};
        // The id serves as the user name too, as no other name is given.
        c.execute(QStringLiteral("INSERT INTO %1 (USERID, USERNAME, PASSWRD1, RECORDID, RECORDID1, MULTILOGIN) "
                                 "VALUES (?, ?, ?, '00', '00', 'N')")
                      .arg(users(s)),
                  {id, id, hashPassword(password)});
        reset.message = QStringLiteral("%1 is created as the company's administrator, with this password.").arg(id);
    } else {
        setPassword(s, id, password);
        if (!administered) {
            c.execute(
                QStringLiteral("UPDATE %1 SET RECORDID = '00', RECORDID1 = '00' WHERE UPPER(USERID) = ?").arg(users(s)),
                {id});
            reset.message =
                QStringLiteral("The password of %1 is set, and %1 is the company's administrator again.").arg(id);
        }
    }
    work.commit();
    return reset;
}

// An exchange without a row gives an invalid date, which userLockDate() passes on as no lock date.
QDate dataLockDate(const Session& s, const QString& exchange) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT DATABLOCKDATE FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)), {exchange});
    return row ? row->date(0) : QDate();
}

// An invalid day is stored as NULL and so clears the date. Only an existing row of the exchange is
// changed; none is created.
void setDataLockDate(const Session& s, const QString& exchange, const QDate& day) {
    requireSecurityRight(s);
    s.db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)),
                   {day.isValid() ? QVariant(day) : QVariant(), exchange});
}

// Takes the whole number at the start and ignores what follows: "12 days" gives 12, " -3" gives
// -3, while empty text or "abc" gives 0.
int leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto match = number.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int value = match.captured(1).toInt(&ok);
    // Digits that do not fit an int, such as "99999999999", throw here, so that they are not
    // mistaken for the 0 of a text without a number.
    if (!ok)
        throw std::out_of_range("The number of days is too large: " + match.captured(1).toStdString());
    return value;
}

// The user's own lock lies the unlock days before the general one: a lock on 31 March with "5"
// gives 26 March, and with empty text it stays 31 March.
QDate userLockDate(const QDate& lockDate, const QString& unlockDays) {
    return lockDate.isValid() ? lockDate.addDays(-leadingNumber(unlockDays)) : QDate();
}

}  // namespace velto::utilities
