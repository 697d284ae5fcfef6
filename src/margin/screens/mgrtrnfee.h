#pragma once

#include "common/Session.h"
#include "margin/risk/MarginFees.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::margin {

// "Margin & Transaction Fee": one chain of margin and transaction-fee rates
// (exchange, one client or all, one symbol or all) over its validity ranges,
// kept through MarginFees. No menu item opens it; it is there by name.
class mgrtrnfee : public QDialog {
    Q_OBJECT
public:
    explicit mgrtrnfee(Session& session, QWidget* parent = nullptr);

    MarginFeeChain chain() const;
    // The range chosen in "Date From"; none when the list is empty.
    std::optional<MarginFeeRange> chosenRange() const;
    MarginFeeRates rates() const;

    void ref();
    bool Validate();
    void fillRanges();
    void showRange();
    void Combo1_Click();  // the client type
    void Save_Click();
    void Delete_Click();
    void Refresh_Click();
    void NewSlab_Click();
    void Help_Click();

    QComboBox* cboExchange = nullptr;
    QComboBox* Combo1 = nullptr;  // "Client Type": "Specific", "Common"
    QLineEdit* Text1 = nullptr;   // "Client Code"
    QLabel* lblName = nullptr;
    QLineEdit* txtSymbol = nullptr;
    QComboBox* Combo3 = nullptr;  // "Date From": the chain's ranges
    QLineEdit* txtNewFrom = nullptr;
    QLineEdit* txtNewTo = nullptr;
    QLineEdit* txtRegular = nullptr;
    QLineEdit* txtSpecial = nullptr;
    QLineEdit* txtDelivery = nullptr;
    QLineEdit* txtPerLakh = nullptr;
    QLineEdit* txtPerUnit = nullptr;

private:
    void afterChange();

    Session& session_;
    QList<MarginFeeRange> ranges_;
};

}  // namespace velto::margin
