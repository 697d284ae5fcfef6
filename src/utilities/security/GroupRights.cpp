/*
 * Reads and replaces the account groups a user holds a right on, with the same code serving both
 * kinds of right. The kind only selects the table, through rightsTable(). Reading needs no right
 * of the logged-in user, while saving asks for the security right before it touches the rows.
 */
#include "GroupRights.h"

#include "SecurityRight.h"
#include "UserAccounts.h"

namespace velto::utilities {

namespace {

QString rightsTable(const Session& s, GroupRight right) {
    return s.table(right == GroupRight::Voucher ? tables::VOUUSERFILE : tables::OPBALUSERFILE);
}

}  // namespace

QList<AccountGroup> topLevelGroups(const Session& s) {
    QList<AccountGroup> groups;
    auto q = s.db().query(QStringLiteral("SELECT GROUPCD, GROUPDES FROM %1 WHERE SUBGROUP IS NULL ORDER BY GROUPCD")
                              .arg(s.table(tables::GROUPMAST)));
    while (q.next())
        groups.append({q.text(0), q.text(1)});
    return groups;
}

// The set drops repeated codes, and rows without a code are skipped in the query.
QSet<QString> grantedGroupCodes(const Session& s, GroupRight right, const QString& userId) {
    QSet<QString> codes;
    auto q = s.db().query(QStringLiteral("SELECT GROUPCODE FROM %1 WHERE UPPER(USERID) = ? AND GROUPCODE IS NOT NULL")
                              .arg(rightsTable(s, right)),
                          {normalisedUserId(userId)});
    while (q.next())
        codes.insert(q.text(0));
    return codes;
}

// An empty `granted` leaves the user without groups, since the delete still runs. The description
// is copied into each row, so it stays as it was at the time of saving.
void saveGroupRights(const Session& s, GroupRight right, const QString& userId, const QList<AccountGroup>& granted) {
    requireSecurityRight(s);
    auto& c = s.db();
    const QString table = rightsTable(s, right);
    const QString id = normalisedUserId(userId);
    db::Transaction work(c);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE UPPER(USERID) = ?").arg(table), {id});
    for (const AccountGroup& group : granted)
        c.execute(QStringLiteral("INSERT INTO %1 (USERID, GROUPCODE, GROUPDES) VALUES (?, ?, ?)").arg(table),
                  {id, group.code, group.description});
    work.commit();
}

}  // namespace velto::utilities
