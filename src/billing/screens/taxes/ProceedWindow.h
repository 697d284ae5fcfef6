#pragma once

#include <functional>

class QDialog;
class QFormLayout;
class QPushButton;

namespace velto::billing {

// The frame of the transaction-tax windows: their fields, "Proceed(F9)" and
// "Exit(Esc)" below them, and the menu "&Options" repeating both buttons
// ("Proceed" on F9, "Exit"). Answers the two buttons.
struct ProceedButtons {
    QPushButton* proceed = nullptr;
    QPushButton* exit = nullptr;
};
ProceedButtons layOutProceedWindow(QDialog* window, QFormLayout* fields, const std::function<void()>& proceed);

}  // namespace velto::billing
