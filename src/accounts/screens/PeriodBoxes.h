#pragma once

#include "accounts/FinalAccounts.h"

#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace velto::accounts {

// The "Select " frame of the balance sheet and its detail windows: "As On"
// or "Date Range" with the date boxes beside it.
struct PeriodBoxes {
    QRadioButton* Option1;  // "As On"
    QRadioButton* Option2;  // "Date Range"
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label3;
    QLineEdit* Text2;
};

// Makes the boxes in the first rows and columns of `grid`.
PeriodBoxes makePeriodBoxes(QWidget* parent, QGridLayout* grid);

// The period the boxes hold; none when a date is unreadable (an empty date
// matches no ledger line).
std::optional<Period> periodOf(const PeriodBoxes& boxes);

}  // namespace velto::accounts
