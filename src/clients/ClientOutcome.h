#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QString>

namespace velto::clients {

// What the client master's logic hands back to the screen that asked: a
// message to show (none when the user already answered a question) and the
// field to put the focus into.
struct Outcome {
    enum class Kind {
        Nothing,  // nothing to do (no client code): nothing shown, nothing written
        Done,     // written; `message` tells the user
        Refused,  // nothing written; `message` says why, `focus` names the field
    };
    Kind kind = Kind::Nothing;
    ui::Message message;
    QString focus;  // the screen's control name; empty: leave the focus where it is

    bool refused() const { return kind == Kind::Refused; }
};

// The common refusal: title "Validate", information icon, OK.
Outcome refusal(const QString& text, const QString& focus = {});
Outcome refusal(const QString& title, const QString& text, ui::Icon icon, const QString& focus);
Outcome done(const QString& text);

}  // namespace velto::clients
