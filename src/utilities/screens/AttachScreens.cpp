#include "AttachScreens.h"

#include "security/FrmPasswordChange.h"
#include "security/FrmSecurityNew.h"

namespace velto::utilities {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("FrmPasswordChange"), [](Session& s) { return new FrmPasswordChange(s); });
    registry.attach(QStringLiteral("FrmSecurityNew"), [](Session& s) { return new FrmSecurityNew(s); });
}

}  // namespace velto::utilities
