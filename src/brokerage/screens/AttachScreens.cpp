#include "AttachScreens.h"

#include "Adhocmst.h"
#include "Lotbrokcal.h"
#include "brokcal.h"

namespace velto::brokerage {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("brokcal"), [](Session& s) { return new brokcal(s); });
    registry.attach(QStringLiteral("Adhocmst"), [](Session& s) { return new Adhocmst(s); });
    registry.attach(QStringLiteral("Lotbrokcal"), [](Session& s) { return new Lotbrokcal(s); });
}

}  // namespace velto::brokerage
