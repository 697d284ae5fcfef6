/*
 * Wraps a window factory in a rights check that runs at each opening, not when the wrapper is
 * made.
 */
#include "RightsGate.h"

#include "common/MenuRights.h"
#include "platform/dialogs/Dialogs.h"

namespace velto::masters {

ScreenRegistry::Make underMenuRights(const QString& menuCaption, std::function<QWidget*(Session&)> make) {
    return [menuCaption, make = std::move(make)](Session& s, const QVariantMap&) -> QWidget* {
        // Made before the rights are read, as the refusal quotes its title; a locked window is
        // deleted and the caller gets null.
        QWidget* window = make(s);
        if (!readMenuRights(s).isLocked(menuCaption))
            return window;
        ui::inform(QStringLiteral("Validate"),
                   QStringLiteral("You are not Authorised to use %1!").arg(window->windowTitle()));
        delete window;
        return nullptr;
    };
}

}  // namespace velto::masters
