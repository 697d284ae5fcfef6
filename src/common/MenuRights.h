#pragma once

#include "Session.h"

#include <QHash>
#include <array>
#include <initializer_list>

namespace velto {

// Menu rights: one CUMNUFILE row per user and menu caption. SECTYPE holds
// five flags "1"/"0" in the order Full Lock, View, ADD, Edit, Delete. The
// main menu greys an item (and its toolbar button) whose full lock is set;
// a screen asks for its own add, edit and delete rights.
enum MenuFlag { FullLock, View, Add, Edit, Delete };
using MenuFlags = std::array<bool, 5>;
// The one codec of SECTYPE: a missing flag is clear.
MenuFlags menuFlags(const QString& sectype);
QString sectype(const MenuFlags& flags);

// SECTYPE of a new row: everything for an administrator, locked otherwise.
QString defaultRights(const QString& userLevel);

// The rights of one user: SECTYPE per caption (the first row of a caption)
// and the top menu each item's row was made under (the letter its MNUID
// begins with).
class MenuRights {
public:
    MenuRights() = default;
    // Captions and their SECTYPE alone, for a caller that knows where each
    // item stands.
    MenuRights(std::initializer_list<std::pair<QString, QString>> sectypes);

    void add(const QString& caption, const QString& sectype, const QString& mnuid = {});
    // SECTYPE of `caption`; the rights of a missing row otherwise.
    QString sectypeOf(const QString& caption) const;

    // The one question every way into a window asks: is the caption locked
    // for this user? True when its own full lock is set or that of the top
    // menu above it: `topMenu` (a caption, "&Utilities") where the caller
    // knows where the item stands, else the top menu its row was made under.
    // A locked top menu closes all its items, whatever their own rows say.
    bool isLocked(const QString& caption, const QString& topMenu = {}) const;

private:
    struct Row {
        QString sectype;
        QString mnuid;
    };
    bool ownLock(const QString& caption) const;
    QString topMenuOf(const QString& caption) const;

    QHash<QString, Row> rows_;
    QHash<QChar, QString> topMenus_;  // letter -> caption
    QString missing_;
    friend MenuRights readMenuRights(const Session&, const QString&, const QString&);
};

// The logged-in user's rights; a caption without a row is not locked.
MenuRights readMenuRights(const Session& s);
// The rights of `userId`, a caption without a row having `missing` (what
// his next log-in would give him).
MenuRights readMenuRights(const Session& s, const QString& userId, const QString& missing);

}  // namespace velto
