#pragma once

#include "Dialogs.h"

namespace velto::ui {

// The message an import ends with when it took its file in: every import
// says so alike, under "Message" with the information icon, not in a bare
// box under the program's name.
Message importDone(const QString& text);

}  // namespace velto::ui
