#pragma once

#include "Session.h"

#include <QHash>
#include <array>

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

// SECTYPE of the logged-in user per caption (the first row of a caption).
using MenuRights = QHash<QString, QString>;
MenuRights readMenuRights(const Session& s);
// A caption is locked when its full lock is set; NULL or no row is not.
bool isLocked(const MenuRights& rights, const QString& caption);

// Sets `menuLocked` from the user's row of `caption`; keeps it without one
// or with a NULL SECTYPE. Returns the flag.
bool GetMenuRights(Session& s, const QString& caption);

}  // namespace velto
