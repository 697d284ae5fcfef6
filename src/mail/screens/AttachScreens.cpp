#include "AttachScreens.h"

#include "frmsendmail.h"

namespace velto::mail {

void attachScreens(ScreenRegistry& registry) {
    // Inputs: "date" (QDate), "folder", "firstCode", "lastCode", "exchange", "documentType".
    registry.attach(QStringLiteral("frmsendmail"),
                    ScreenRegistry::MakeOpenerWithInputs([](Session& s, ScreenRegistry& r, const QVariantMap& inputs) {
                        return new frmsendmail(s, &r, inputs);
                    }));
    registry.attachAction(QStringLiteral("frmsendmail"), QStringLiteral("Get Data"), [](QWidget* window) {
        if (auto* screen = qobject_cast<frmsendmail*>(window))
            screen->Command3_Click();
    });
}

}  // namespace velto::mail
