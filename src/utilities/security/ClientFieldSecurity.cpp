/*
 * Writes the per-user client field flags, either from a given set or by copying another user's
 * rows. Both public functions check the security right first, normalise the ids, then delete and
 * insert inside one transaction. The flags travel as positional parameters, so their order must
 * stay that of clientFieldColumns() and kClientFields throughout.
 */
#include "ClientFieldSecurity.h"

#include "SecurityRight.h"
#include "UserAccounts.h"
#include "common/UserId.h"

#include <QStringList>
#include <stdexcept>

namespace velto::utilities {

namespace {

// The flags of the source rows, each row's ten in column order.
QList<db::Params> sourceRows(const Session& s, const QString& userId) {
    // The id is bound as it comes while the column is upper-cased, so the caller must pass a
    // normalised id.
    QList<db::Params> rows;
    auto q = s.db().query(
        QStringLiteral("SELECT %1 FROM %2 WHERE UPPER(USERID) = ?").arg(clientFieldColumns(), s.table(tables::CLNTSEC)),
        {userId});
    while (q.next()) {
        db::Params flags;
        for (int i = 0; i < static_cast<int>(kClientFields.size()); ++i)
            flags.add(q.value(i));
        rows << flags;
    }
    return rows;
}

// One mark for the user id and one for each client field; `flags` must hold exactly that many
// values.
void insertRow(db::Connection& c, const Session& s, const QString& userId, const db::Params& flags) {
    db::Params params{userId};
    for (const auto& [name, value] : flags.items())
        params.add(value);
    c.execute(
        QStringLiteral("INSERT INTO %1 (USERID, %2) VALUES (?%3)")
            .arg(s.table(tables::CLNTSEC), clientFieldColumns(), QStringLiteral(", ?").repeated(kClientFields.size())),
        params);
}

void deleteRows(db::Connection& c, const Session& s, const QString& userId) {
    c.execute(QStringLiteral("DELETE FROM %1 WHERE UPPER(USERID) = ?").arg(s.table(tables::CLNTSEC)), {userId});
}

}  // namespace

void saveClientFieldFlags(const Session& s, const QString& userId, const ClientFieldFlags& flags) {
    requireSecurityRight(s);
    auto& c = s.db();
    const QString id = normalisedUserId(userId);
    db::Params row;
    for (bool enabled : flags)
        row.add(enabled ? QStringLiteral("T") : QStringLiteral("F"));
    db::Transaction work(c);
    // Deleting first also clears duplicate rows of the user, so exactly one is left.
    deleteRows(c, s, id);
    insertRow(c, s, id, row);
    work.commit();
}

int copyClientFieldSecurity(const Session& s, const QString& fromUser, const QString& toUser) {
    requireSecurityRight(s);
    auto& c = s.db();
    const QString from = normalisedUserId(fromUser);
    const QString to = normalisedUserId(toUser);
    // Compared after normalising. The target list leaves the source out, so copying onto oneself
    // would delete the rows and write none back.
    if (from == to)
        throw std::invalid_argument("A user's security cannot be copied onto the same user.");
    db::Transaction work(c);
    const QList<db::Params> rows = sourceRows(s, from);
    // Leaves before the delete, so a source without rows does not empty the target.
    if (rows.isEmpty())
        return 0;
    const bool toAll = to == QLatin1String(kAllUsers);
    QStringList targets;
    // Ids that normalise alike count once; otherwise such a user would receive the rows twice.
    for (const QString& id : toAll ? userIds(s) : QStringList{to})
        if (normalisedUserId(id) != from && !targets.contains(normalisedUserId(id)))
            targets << normalisedUserId(id);
    if (toAll)
        c.execute(QStringLiteral("DELETE FROM %1 WHERE UPPER(USERID) <> ?").arg(s.table(tables::CLNTSEC)), {from});
    else
        deleteRows(c, s, to);
    for (const QString& target : targets)
        for (const db::Params& flags : rows)
            insertRow(c, s, target, flags);
    work.commit();
    // Three targets and two source rows answer 6.
    return static_cast<int>(targets.size() * rows.size());
}

}  // namespace velto::utilities
