#pragma once

#include "brokerage/CallTradeChargeStore.h"
#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::brokerage {

// "Call and Trade Charge Master": the charge per order of a CTCL terminal id,
// per exchange and date range, with its narration.
class Cal_trdmst : public QDialog {
    Q_OBJECT
public:
    explicit Cal_trdmst(Session& session, QWidget* parent = nullptr);

    bool Validate();
    void Combo5_GotFocus();  // lists the ranges
    void Combo5_Click();     // shows the chosen range
    void Text1_LostFocus();
    void Command7_Click();  // "New Slab"
    void Command5_Click();  // save
    void Command4_Click();  // delete
    void Command2_Click();  // refresh

    QPushButton* Command5 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;
    QComboBox* Combo1 = nullptr;  // exchange
    QLineEdit* Text1 = nullptr;   // "Ctcl Id"
    QComboBox* Combo5 = nullptr;  // "Date Range"
    QPushButton* Command7 = nullptr;
    QLineEdit* Text9 = nullptr;   // new range start
    QLineEdit* Text8 = nullptr;   // new range end
    QLineEdit* Text2 = nullptr;   // "Fixed Brok", the amount
    QComboBox* Combo2 = nullptr;  // "Nar"

private:
    // The shown range's row: exchange, terminal id and range.
    CallTradeCharge shown() const;

    Session& session_;
};

}  // namespace velto::brokerage
