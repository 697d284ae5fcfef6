#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace velto {
namespace grid {
class Grid;
}
}  // namespace velto

namespace velto::commodity {

// "Trades Without Brokerage": the commodity trades of a date range that a
// brokerage run left unpriced (tradesWithoutBrokerage). Reads only.
class WithoutBrok : public QDialog {
    Q_OBJECT
public:
    explicit WithoutBrok(Session& session, QWidget* parent = nullptr);

    void DTP1_LostFocus();  // "To" follows "Date From"
    void Command1_Click();  // "&Show"

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QDateEdit* DTP1 = nullptr;    // "Date From"
    QDateEdit* DTP2 = nullptr;    // "To"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;  // "&Exit"
    grid::Grid* Grid1 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::commodity
