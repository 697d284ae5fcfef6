/*
 * Registers a factory for each screen under its name; the screen is made when the factory is
 * called.
 */
#include "UserScreens.h"

#include "FrmPasswordChange.h"
#include "FrmSecurityNew.h"

namespace velto::shell {

void attachUserScreens(MenuRegistry& registry) {
    registry.attach(QStringLiteral("FrmPasswordChange"), [](Session& s) { return new FrmPasswordChange(s); });
    registry.attach(QStringLiteral("FrmSecurityNew"), [](Session& s) { return new FrmSecurityNew(s); });
}

}  // namespace velto::shell
