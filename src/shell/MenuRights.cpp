/*
 * Stores and reads the menu rows that decide which menu items are locked for the logged-in user.
 * CreateUserMenus walks the menu tree and adds the rows that are lacking, readMenuRights loads
 * them into a hash that isLocked consults, and GetMenuRights asks for one caption and leaves the
 * answer in the session. Rows are matched by caption, not by MNUID, and `loginUserId` must be set
 * first.
 */
#include "MenuRights.h"

#include "menu/MenuTree.h"

#include <QSet>

namespace velto::shell {

namespace {

// Counter 0 stands for the top menu itself: ('B', 0) gives "B" and ('B', 7) gives "B07".
QString menuId(char letter, int counter) {
    const QString id = QString(QLatin1Char(letter));
    return counter == 0 ? id : id + QStringLiteral("%1").arg(counter, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString defaultRights(const QString& userLevel) {
    return userLevel == QLatin1String("00") ? QStringLiteral("01111") : QStringLiteral("10000");
}

void CreateUserMenus(const Session& s) {
    auto& c = s.db();
    const QString table = s.table(QStringLiteral("CUMNUFILE"));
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
            // Counts items whose row exists too, so a row added later still gets the number of its
            // place in the tree.
            number = counter++;
        }
        const QString caption = entry.captionText();
        if (present.contains(caption))
            continue;
        // A caption that occurs twice in the tree gets one row, under the id of its first place.
        present.insert(caption);
        c.execute(QStringLiteral("INSERT INTO %1 (MNUID, MNUNAME, USERID, SECTYPE, MNUTYPE) VALUES (?, ?, ?, ?, ?)")
                      .arg(table),
                  {menuId(letter, number), caption, user, rights,
                   entry.isTop() ? QStringLiteral("1") : QStringLiteral("0")});
    }
    work.commit();
}

MenuRights readMenuRights(const Session& s) {
    MenuRights rights;
    auto q = s.db().query(
        QStringLiteral("SELECT MNUNAME, SECTYPE FROM %1 WHERE USERID = ?").arg(s.table(QStringLiteral("CUMNUFILE"))),
        {s.vars.loginUserId});
    while (q.next())
        if (!rights.contains(q.text(0)))
            rights.insert(q.text(0), q.text(1));
    return rights;
}

bool isLocked(const MenuRights& rights, const QString& caption) {
    // A missing caption yields an empty string, which has no leading "1" and so counts as
    // unlocked.
    return rights.value(caption).startsWith(QLatin1Char('1'));
}

bool GetMenuRights(Session& s, const QString& caption) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT SECTYPE FROM %1 WHERE MNUNAME = ? AND USERID = ?").arg(s.table(QStringLiteral("CUMNUFILE"))),
        {caption, s.vars.loginUserId});
    // Without a row, or with a SECTYPE that starts with neither digit, the flag keeps the value of
    // an earlier call and that value is returned.
    if (row) {
        const QString rights = row->text(0);
        if (rights.startsWith(QLatin1Char('1')))
            s.vars.menuLocked = true;
        else if (rights.startsWith(QLatin1Char('0')))
            s.vars.menuLocked = false;
    }
    return s.vars.menuLocked;
}

}  // namespace velto::shell
