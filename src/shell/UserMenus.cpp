/*
 * Reads the captions the logged-in user already has in CUMNUFILE, then walks the menu tree and
 * inserts the missing ones in one transaction, with the default rights of the user's level.
 */
#include "UserMenus.h"

#include "menu/MenuTree.h"

#include <QSet>

namespace velto::shell {

namespace {

QString menuId(char letter, int counter) {
    // Counter 0 gives the bare letter, other counters at least two digits: ('A', 0) is "A", ('A',
    // 7) is "A07".
    const QString id = QString(QLatin1Char(letter));
    return counter == 0 ? id : id + QStringLiteral("%1").arg(counter, 2, 10, QLatin1Char('0'));
}

}  // namespace

void CreateUserMenus(const Session& s) {
    auto& c = s.db();
    const QString table = s.table(tables::CUMNUFILE);
    const QString& user = s.vars.loginUserId;
    QSet<QString> present;
    {
        auto q = c.query(QStringLiteral("SELECT MNUNAME FROM %1 WHERE USERID = ?").arg(table), {user});
        while (q.next())
            present.insert(q.text(0));
    }
    const QString rights = defaultRights(s.vars.userLevel);
    db::Transaction work(c);
    char letter = 0;
    int counter = 0;
    for (const MenuEntry& entry : menuTree()) {
        int number = 0;
        if (entry.isTop()) {
            letter = entry.letter;
            counter = 1;
        } else {
            // Counts on even when the row exists, so an id depends on the place in the tree alone.
            number = counter++;
        }
        const QString caption = entry.captionText();
        if (present.contains(caption))
            continue;
        // A caption that comes twice in the tree gets one row, with the first id.
        present.insert(caption);
        c.execute(
            QStringLiteral("INSERT INTO %1 (MNUID, MNUNAME, USERID, SECTYPE, MNUTYPE) VALUES (?, ?, ?, ?, ?)")
                .arg(table),
            {menuId(letter, number), caption, user, rights, entry.isTop() ? QStringLiteral("1") : QStringLiteral("0")});
    }
    work.commit();
}

}  // namespace velto::shell
