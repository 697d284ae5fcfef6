/*
 * Reads and replaces the member rows of client groups and lists the group ids in use.
 */
#include "ClientGroups.h"

#include "common/LikePattern.h"

#include <algorithm>

namespace velto::clients {

QList<GroupMember> ClientGroups::members(const QString& group) const {
    QList<GroupMember> members;
    // The inner join drops members whose code has no row in the client master, though their group
    // rows remain.
    auto q =
        s_.db().query(QStringLiteral("SELECT P.PAR_CODE, P.PAR_NAME FROM %1 G JOIN %2 P ON P.PAR_CODE = G.CLIENTCD "
                                     "WHERE G.GROUPID = ? ORDER BY P.PAR_CODE")
                          .arg(s_.table(tables::ACGROUP), s_.table(tables::CUPARTYMST)),
                      {group});
    while (q.next())
        members.append({q.text(0), q.text(1)});
    return members;
}

void ClientGroups::save(const QString& group, const QStringList& codes) const {
    if (group.isEmpty())
        return;
    db::Connection& c = s_.db();
    const QString table = s_.table(tables::ACGROUP);
    db::Transaction transaction(c);
    // Locks this one group, so two saves of it cannot interleave their deletes and inserts, while
    // other groups stay free.
    c.lock(table + QLatin1Char(':') + group);
    // The old rows go even when no code follows, so saving a list of empty codes ends the group.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE GROUPID = ?").arg(table), {group});
    for (const QString& code : codes)
        if (!code.isEmpty())
            c.execute(QStringLiteral("INSERT INTO %1 (GROUPID, CLIENTCD) VALUES (?, ?)").arg(table), {group, code});
    transaction.commit();
}

QStringList groupIds(const Session& s, const QString& prefix) {
    QString sql =
        QStringLiteral("SELECT DISTINCT GROUPID FROM %1 WHERE GROUPID IS NOT NULL").arg(s.table(tables::ACGROUP));
    db::Params params;
    if (!prefix.isEmpty()) {
        // Declares the backslash as escape character, so that a % or _ typed in the prefix can be
        // matched literally.
        sql += QStringLiteral(" AND GROUPID LIKE ? ESCAPE '\\'");
        params.add(beginsWith(prefix));
    }
    QStringList ids;
    auto q = s.db().query(sql, params);
    while (q.next())
        ids << q.text(0);
    // In code order on both engines, whatever the server's collation.
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace velto::clients
