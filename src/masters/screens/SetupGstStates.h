#pragma once

#include "common/Session.h"

class QWidget;

namespace velto::masters {

// The GST state set-up from a window: the hourglass while it works, a
// refusal as its message, then the list of clients left without a GST state
// code ("GST.CSV" in the application folder) opened with the desktop's
// program for it. A database error reaches the caller.
void SetupGstStates(const Session& s, QWidget* parent = nullptr);

}  // namespace velto::masters
