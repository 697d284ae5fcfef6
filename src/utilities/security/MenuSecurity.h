#pragma once

#include "common/MenuRights.h"

#include <QList>

namespace velto::utilities {

// Menu rights as the security screen edits them: the user's CUMNUFILE rows,
// one per menu caption (see common/MenuRights.h). The screen changes flags;
// rows are made at log-in.

// A caption as shown: the access-key marks "&" left out.
QString withoutAccessKeys(QString caption);

struct TopMenu {
    QString id;    // its letter
    QString name;  // caption as stored
};
// The top menus that hold rights, by letter; "&Exit" (K), always usable, left out.
QList<TopMenu> topMenus(const Session& s);

struct MenuRight {
    QString id;
    QString name;
    QString type;  // "1" top menu, "0" item
    MenuFlags flags{};
};
// The order of the menu: by top menu letter; a top menu's own row first, then
// its items by their number ("A02" before "A10" before "A100").
bool inMenuOrder(const MenuRight& a, const MenuRight& b);

// The user's rows of a top menu in menu order.
QList<MenuRight> menuRights(const Session& s, const QString& userId, const QString& menuId);
// Stores the flags of `rows` for the user, all or nothing.
void saveMenuRights(const Session& s, const QString& userId, const QList<MenuRight>& rows);
// The same menu entry for every user: the full lock alone, or all five flags.
void lockForAllUsers(const Session& s, const MenuRight& row);
void saveForAllUsers(const Session& s, const MenuRight& row);
// Gives `toUser` the flags `fromUser` holds, caption by caption, creating
// the rows the target lacks (a new user has none until his first log-in).
// All or nothing; answers how many rows it wrote.
int copyMenuRights(const Session& s, const QString& fromUser, const QString& toUser);

}  // namespace velto::utilities
