#pragma once

#include "common/Session.h"

#include <QHash>

namespace velto::shell {

// Menu rights: one CUMNUFILE row per user and menu caption. SECTYPE holds
// five flags "Full Lock", "View", "ADD", "Edit", "Delete"; only the first
// has an effect: "1" greys the item and its toolbar button.

// SECTYPE of a new row: everything for an administrator, locked otherwise.
QString defaultRights(const QString& userLevel);

// Creates the rows the logged-in user lacks for the items of the main menu,
// numbered by their place: "A" for the first top menu, "A01" for its first
// item and so on. Existing rows stay as they are.
void CreateUserMenus(const Session& s);

// SECTYPE of the logged-in user per caption (the first row of a caption).
using MenuRights = QHash<QString, QString>;
MenuRights readMenuRights(const Session& s);
// A caption is locked when its SECTYPE begins with "1"; NULL or no row is not.
bool isLocked(const MenuRights& rights, const QString& caption);

// Sets `menuLocked` from the user's row of `caption`; keeps it without one.
// Returns the flag.
bool GetMenuRights(Session& s, const QString& caption);

}  // namespace velto::shell
