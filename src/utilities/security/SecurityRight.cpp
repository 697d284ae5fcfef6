#include "SecurityRight.h"

#include "common/MenuRights.h"

namespace velto::utilities {

void requireSecurityRight(const Session& s) {
    // Where the main menu holds the item: a row without its menu id must not
    // leave it open under a locked "&Utilities".
    if (readMenuRights(s).isLocked(QStringLiteral("Security"), QStringLiteral("&Utilities")))
        throw SecurityRefused("You are not Authorised to use Security!");
}

}  // namespace velto::utilities
