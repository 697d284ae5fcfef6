#pragma once

#include "common/Session.h"
#include "schema/Step.h"

#include <optional>

namespace velto::utilities {

// Menu rights of older versions, kept per user and menu caption in MNUFILE.
// Nothing applies them any more (the main menu reads CUMNUFILE), but older
// installations still keep and copy them. SECTYPE is three flags "1"/"0":
// Edit/ Del/ Add, View/ Print, Full Lock.
struct OlderMenuFlags {
    bool editDelAdd = false, viewPrint = false, fullLock = false;
    bool operator==(const OlderMenuFlags&) const = default;
};
// The one codec of MNUFILE.SECTYPE: a missing flag is clear.
OlderMenuFlags olderMenuFlags(const QString& sectype);
// A full lock never goes with the other two.
QString olderSectype(const OlderMenuFlags& flags);

// A top-level item (MNUID of one character) and the captions of its items
// (its id and two characters more), by id.
struct OlderMenuItem {
    QString caption;
    QStringList items;
};
QList<OlderMenuItem> olderMenuTree(const Session& s, const QString& user);

// The flags of the user's first row of `caption`; none without one.
std::optional<OlderMenuFlags> olderMenuFlagsOf(const Session& s, const QString& user, const QString& caption);
// Writes every row of the user and caption.
void saveOlderMenuFlags(const Session& s, const QString& user, const QString& caption, const OlderMenuFlags& flags);
// The flags of `from` onto the items `to` already has, in one transaction.
void copyOlderMenuRights(const Session& s, const QString& from, const QString& to);

// MNUFILE, which only older companies have.
QList<schema::Step> olderMenuRightsSteps();

}  // namespace velto::utilities
