/*
 * Builds the outcomes; the short refusal goes through the long one, so that the kind and the OK
 * button of a refusal are set in one place.
 */
#include "ClientOutcome.h"

namespace velto::clients {

Outcome refusal(const QString& text, const QString& focus) {
    return refusal(QStringLiteral("Validate"), text, ui::Icon::Information, focus);
}

Outcome refusal(const QString& title, const QString& text, ui::Icon icon, const QString& focus) {
    return {Outcome::Kind::Refused, {title, text, icon, ui::Buttons::Ok}, focus};
}

Outcome done(const QString& text) {
    return {Outcome::Kind::Done, {QStringLiteral("Message"), text, ui::Icon::Information, ui::Buttons::Ok}, {}};
}

}  // namespace velto::clients
