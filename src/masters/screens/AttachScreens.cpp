#include "AttachScreens.h"

#include "BankMaster.h"
#include "tmmaster.h"

namespace velto::masters {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("BankMaster"), [](Session& s) { return new BankMaster(s); });
    registry.attach(QStringLiteral("tmmaster"), [](Session& s) { return new tmmaster(s); });
}

}  // namespace velto::masters
