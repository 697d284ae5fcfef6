#include "AttachScreens.h"

#include "contgen.h"

namespace velto::contracts {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("contgen"), [](Session& s) { return new contgen(s); });
}

}  // namespace velto::contracts
