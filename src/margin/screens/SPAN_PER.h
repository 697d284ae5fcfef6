#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::margin {

// "Symbol Wise Margin (Per Lot)": the SPAN and exposure margin of one lot of
// every futures contract of an exchange, listed, exported and reported.
class SPAN_PER : public QDialog {
    Q_OBJECT
public:
    explicit SPAN_PER(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // Show(F8)
    void Command3_Click();  // Print(F12)
    void Command4_Click();  // EXPORT
    void Command5_Click();  // View
    void Command6_Click();  // Export In PDF

    QComboBox* Combo1 = nullptr;  // "Symbol"
    QComboBox* Combo2 = nullptr;  // "Exchange"
    grid::Grid* Grid1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr,
                *Command6 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::margin
