/*
 * Gives the registry one factory per window name, so brokerage windows are opened by string. A
 * factory makes a new window on each call. The brokslab and Brok_Pwd factories also receive the
 * registry and pass its address to their window, so the registry has to outlive those windows.
 */
#include "AttachScreens.h"

#include "Adhocmst.h"
#include "Brok_Pwd.h"
#include "Lotbrokcal.h"
#include "brokcal.h"
#include "brokslab.h"

#include <QLineEdit>

namespace velto::brokerage {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("brokcal"), [](Session& s) { return new brokcal(s); });
    registry.attach(QStringLiteral("Adhocmst"), [](Session& s) { return new Adhocmst(s); });
    registry.attach(QStringLiteral("Lotbrokcal"), [](Session& s) { return new Lotbrokcal(s); });
    registry.attach(QStringLiteral("brokslab"),
                    ScreenRegistry::MakeOpenerWithInputs([](Session& s, ScreenRegistry& r, const QVariantMap& inputs) {
                        auto* window = new brokslab(s, &r);
                        // Preset by the client master; the range list follows when it gets the focus.
                        window->Text1->setText(inputs.value(QStringLiteral("client")).toString());
                        // A key absent from the inputs reads as an empty string, so the box is
                        // left blank and no error is raised.
                        window->Text2->setText(inputs.value(QStringLiteral("name")).toString());
                        return window;
                    }));
    registry.attach(QStringLiteral("Brok_Pwd"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new Brok_Pwd(s, &r); }));
}

}  // namespace velto::brokerage
