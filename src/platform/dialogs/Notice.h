#pragma once

#include "Dialogs.h"

#include <functional>

namespace velto::ui {

// A message with an OK button that nothing waits for: what work nobody
// started at the screen (the timer's daily batch) tells whoever comes by.
// The program leaves it standing (setNoticeShower); without a shower it goes
// through the dialog provider as any message, which is what tests script.
void notice(const Message& message, QWidget* parent = nullptr);

using NoticeShower = std::function<void(const Message& message, QWidget* parent)>;
// Installs how notices are shown and returns the one it replaces.
NoticeShower setNoticeShower(NoticeShower shower);

}  // namespace velto::ui
