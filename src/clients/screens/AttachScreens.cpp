#include "AttachScreens.h"

#include "CityStateHelp.h"
#include "PartymstNew.h"

namespace velto::clients {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("PartymstNew"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& windows) -> QWidget* {
                        auto* screen = new PartymstNew(s, windows);
                        // A load that failed was reported; the screen does not open.
                        if (screen->loaded())
                            return screen;
                        delete screen;
                        return nullptr;
                    }));
    registry.attach(QStringLiteral("CityStateHelp"), [](Session& s) { return new CityStateHelp(s); });
}

}  // namespace velto::clients
