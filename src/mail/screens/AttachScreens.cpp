#include "AttachScreens.h"

#include "FrmBounceLog.h"
#include "FrmBouncmail.h"
#include "FrmMailSetting.h"
#include "frmsendmail.h"

namespace velto::mail {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("FrmMailSetting"), [](Session& s) { return new FrmMailSetting(s); });
    registry.attach(QStringLiteral("FrmBouncmail"), [](Session& s) { return new FrmBouncmail(s); });
    registry.attach(QStringLiteral("FrmBounceLog"), [](Session& s) { return new FrmBounceLog(s); });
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
