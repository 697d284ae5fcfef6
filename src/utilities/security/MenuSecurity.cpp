/*
 * Reads, orders, changes and copies the menu right rows of the table behind rightsTable(). Every
 * write asks for the security right first, and those of more than one statement run in a
 * transaction. Edits of single entries find their rows by menu id and type, whereas copying
 * between users matches by caption. Flags pass through menuFlags() and sectype(), except where a
 * copy or a lock works on the stored text itself.
 */
#include "MenuSecurity.h"

#include "SecurityRight.h"
#include "UserAccounts.h"
#include "common/LikePattern.h"

#include <QSet>
#include <algorithm>

namespace velto::utilities {

namespace {

QString rightsTable(const Session& s) { return s.table(tables::CUMNUFILE); }

}  // namespace

// Each test decides only when the earlier ones tie. Length goes before text because plain text
// order would put "A100" ahead of "A11"; with it the order is "A" (type 1), "A02", "A11", "A100",
// then "B".
bool inMenuOrder(const MenuRight& a, const MenuRight& b) {
    if (a.id.left(1) != b.id.left(1))
        return a.id.left(1) < b.id.left(1);
    if (a.type != b.type)
        return a.type == QLatin1String("1");
    if (a.id.size() != b.id.size())
        return a.id.size() < b.id.size();
    return a.id < b.id;
}

QString withoutAccessKeys(QString caption) { return caption.remove(QLatin1Char('&')); }

QList<TopMenu> topMenus(const Session& s) {
    QList<TopMenu> menus;
    // The rows of all users are read, so DISTINCT folds them. It works on id and caption together:
    // one id stored with two captions gives two entries.
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT MNUID, MNUNAME FROM %1 WHERE MNUTYPE = '1' AND "
                                         "MNUID <> 'K' ORDER BY MNUID, MNUNAME")
                              .arg(rightsTable(s)));
    while (q.next())
        menus.append({q.text(0), q.text(1)});
    return menus;
}

QList<MenuRight> menuRights(const Session& s, const QString& userId, const QString& menuId) {
    QList<MenuRight> rows;
    auto q = s.db().query(QStringLiteral("SELECT MNUID, MNUNAME, MNUTYPE, SECTYPE FROM %1 WHERE UPPER(USERID) = ? "
                                         "AND MNUID LIKE ? ESCAPE '\\'")
                              .arg(rightsTable(s)),
                          {normalisedUserId(userId), beginsWith(menuId)});
    while (q.next())
        rows.append({q.text(0), q.text(1), q.text(2), menuFlags(q.text(3))});
    // The query sets no order; the stable sort leaves rows that compare equal as the database
    // returned them.
    std::stable_sort(rows.begin(), rows.end(), inMenuOrder);
    return rows;
}

void saveMenuRights(const Session& s, const QString& userId, const QList<MenuRight>& rows) {
    requireSecurityRight(s);
    auto& c = s.db();
    const QString id = normalisedUserId(userId);
    db::Transaction work(c);
    // Updates only: an entry the user has no row for is passed over without an error.
    for (const MenuRight& row : rows)
        c.execute(QStringLiteral("UPDATE %1 SET SECTYPE = ? WHERE MNUID = ? AND MNUTYPE = ? AND UPPER(USERID) = ?")
                      .arg(rightsTable(s)),
                  {sectype(row.flags), row.id, row.type, id});
    work.commit();
}

void lockForAllUsers(const Session& s, const MenuRight& row) {
    requireSecurityRight(s);
    // Only the first character is replaced and the rest kept: "01010" becomes "11010", and a NULL
    // becomes "1". No user is named, so the logged-in user's own row is locked too.
    s.db().execute(QStringLiteral("UPDATE %1 SET SECTYPE = '1' || COALESCE(SUBSTR(SECTYPE, 2), '') "
                                  "WHERE MNUID = ? AND MNUTYPE = ?")
                       .arg(rightsTable(s)),
                   {row.id, row.type});
}

void saveForAllUsers(const Session& s, const MenuRight& row) {
    requireSecurityRight(s);
    // Unlike the lock alone, this overwrites the whole stored text of each user's row.
    s.db().execute(QStringLiteral("UPDATE %1 SET SECTYPE = ? WHERE MNUID = ? AND MNUTYPE = ?").arg(rightsTable(s)),
                   {sectype(row.flags), row.id, row.type});
}

int copyMenuRights(const Session& s, const QString& fromUser, const QString& toUser) {
    requireSecurityRight(s);
    auto& c = s.db();
    const QString target = normalisedUserId(toUser);
    struct Right {
        QString id, caption, type;
        // Kept as the raw value, so that a NULL is copied as NULL and not as a set of flags.
        QVariant flags;
    };
    QList<Right> rights;
    QSet<QString> captions;
    db::Transaction work(c);
    {
        // The source is read to the end before the first write, and the query object ends with
        // this block.
        auto q = c.query(QStringLiteral("SELECT MNUID, MNUNAME, MNUTYPE, SECTYPE FROM %1 WHERE UPPER(USERID) = ?")
                             .arg(rightsTable(s)),
                         {normalisedUserId(fromUser)});
        while (q.next())
            if (!captions.contains(q.text(1))) {  // the first row of a caption counts, as at log-in
                captions.insert(q.text(1));
                rights.append({q.text(0), q.text(1), q.text(2), q.value(3)});
            }
    }
    int written = 0;
    for (const Right& right : rights) {
        // Update first, insert only when no row matched. The count follows the rows, not the
        // captions: a caption the target holds twice adds 2, a missing one adds 1. Captions only
        // the target has keep their flags.
        const int updated = c.execute(
            QStringLiteral("UPDATE %1 SET SECTYPE = ? WHERE MNUNAME = ? AND UPPER(USERID) = ?").arg(rightsTable(s)),
            {right.flags, right.caption, target});
        written += updated > 0 ? updated
                               : c.execute(QStringLiteral("INSERT INTO %1 (MNUID, MNUNAME, USERID, SECTYPE, MNUTYPE) "
                                                          "VALUES (?, ?, ?, ?, ?)")
                                               .arg(rightsTable(s)),
                                           {right.id, right.caption, target, right.flags, right.type});
    }
    work.commit();
    return written;
}

}  // namespace velto::utilities
