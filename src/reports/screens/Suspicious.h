#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "Suspicious Trades": each day's clients whose turnover of the day far
// exceeds their turnover over a period that moves on with the day.
class Suspicious : public QDialog {
    Q_OBJECT
public:
    explicit Suspicious(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;                                     // "Exchange"
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;  // the period and the multiplier
    QLineEdit *Text4 = nullptr, *Text5 = nullptr;                    // "Today", "Date Upto"
    QPushButton *Command1 = nullptr, *Command2 = nullptr;            // "Show", "Exit"
    grid::Grid* fp1 = nullptr;

    void Command1_Click();

private:
    void layOut();

    Session& session_;
};

}  // namespace velto::reports
