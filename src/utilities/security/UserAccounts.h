#pragma once

#include "common/Session.h"
#include "common/UserId.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace velto::utilities {

// The application's users (USERFILE). A user is found by the upper-cased
// id; ids are stored upper-cased.

// Why `userId` cannot be stored, under "Validate"; empty when it can.
QString userIdRefusal(const QString& userId);

// What the user-maintenance screen shows and stores of one user. Day counts
// are the texts of their boxes: the leading number counts.
struct UserDetails {
    QString userId;
    QString userName;
    QString password;  // as typed; empty keeps the stored one of an existing user
    QString multiLogin = QStringLiteral("N");
    QString machineIp;  // the machine mark of an open session
    QString defaultIp;  // the one address the user may log in from
    QString exchangeUnlockDays;
    QString voucherUnlockDays;
    QString groupText;  // older account-group restriction, carried from load to save
    bool allGroups = false;
};

// The stored values of `userId` for the boxes; the exchange's unlock days
// only for the exchanges that have a column of their own to read ("MCX",
// "NSE"), else the text given in `shown`. Nothing when there is no such user.
std::optional<UserDetails> readUser(const Session& s, const QString& userId, const QString& exchange,
                                    const UserDetails& shown);
bool userExists(const Session& s, const QString& userId);

enum class SaveOutcome {
    Created,
    Updated,
    AlreadyExists,  // a new user's id was taken meanwhile: nothing was written
    NoSuchUser,     // the user to update was deleted meanwhile: nothing was written
};
// Creates the user (`creating`) or updates the one stored under the id; the
// password, when given, is stored hashed. Two administrators saving the same
// new id at once never both create it, and a creation never turns into a
// silent update of a user somebody else made meanwhile. The caller has
// checked the password policy and the required fields; an id longer than
// USERID is refused (std::invalid_argument).
SaveOutcome saveUser(const Session& s, const UserDetails& user, const QString& exchange, bool creating);

enum class DeleteOutcome {
    Deleted,
    NoSuchUser,
    LastAdministrator,  // nobody else of level "00" would be left to log in and manage users
};
// Removes the user together with every right stored for the id (menu rights,
// client-field rights, account-group rights), in one transaction, so that a
// user created later under the same id starts afresh. The last administrator
// stays: without one, nobody could manage the users again.
DeleteOutcome deleteUser(const Session& s, const QString& userId);
// The message under "Validate" that refuses to delete the last administrator.
QString lastAdministratorMessage(const QString& userId);

// The stored ids, in order.
QStringList userIds(const Session& s);

// Whether `typed` is the user's password, and a new one for the user.
bool passwordMatches(const Session& s, const QString& userId, const QString& typed);
void setPassword(const Session& s, const QString& userId, const QString& password);

// The installer's way in when no administrator can log in (passwords of an
// older version that could not be carried over, the last administrator
// deleted): sets the user's password under the policy of user maintenance.
// A company left without any administrator gets the user as its
// administrator, created when missing. Answers what was done, or why not.
struct PasswordReset {
    bool done = false;
    QString message;
};
PasswordReset resetPasswordForInstaller(const Session& s, const QString& userId, const QString& password);

// The company-wide data-lock date of an exchange: invalid for none.
QDate dataLockDate(const Session& s, const QString& exchange);
void setDataLockDate(const Session& s, const QString& exchange, const QDate& day);

// The leading whole number of a day-count text (blanks before it and a sign
// allowed): 0 when the text does not begin with a number.
int leadingNumber(const QString& text);
// The lock date that applies to a user with `unlockDays` (a box's text);
// invalid when there is no lock date.
QDate userLockDate(const QDate& lockDate, const QString& unlockDays);

}  // namespace velto::utilities
