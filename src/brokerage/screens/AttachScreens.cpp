#include "AttachScreens.h"

#include "brokcal.h"

namespace velto::brokerage {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("brokcal"), [](Session& s) { return new brokcal(s); });
}

}  // namespace velto::brokerage
