#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::margin {

// "Margin Check": the dates of the exchange's margin control account that
// still carry a margin balance, beside the margin posting.
class MarginCheck : public QDialog {
    Q_OBJECT
public:
    explicit MarginCheck(Session& session, QWidget* parent = nullptr);

    void Combo2_Click();    // an exchange picked: its control account
    void Command1_Click();  // Show

    QComboBox* Combo2 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Trade Date"
    QComboBox* Combo1 = nullptr;  // "Margin Type"
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QString marginCode;  // the exchange's margin control account

private:
    Session& session_;
};

}  // namespace velto::margin
