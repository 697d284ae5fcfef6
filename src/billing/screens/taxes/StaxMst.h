#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::billing {

// "Service Tax Master": the service-tax rate of each charge's control
// account and the CGST, SGST, IGST and UTT rates of an exchange, in chains
// of date ranges.
class StaxMst : public QDialog {
    Q_OBJECT
public:
    explicit StaxMst(Session& session, QWidget* parent = nullptr);

    // The save checks, each refusal with its message (title "Validate").
    bool Validate();

    void Command7_Click();  // new range
    void Command6_Click();  // Save
    void Command5_Click();  // Delete
    void Command4_Click();  // Refresh

    QComboBox* Combo4 = nullptr;  // "Exchange"
    QComboBox* Combo6 = nullptr;  // "S.Tax A/c"
    QComboBox* Combo5 = nullptr;  // "Date Range"
    QPushButton* Command7 = nullptr;
    QLineEdit* Text9 = nullptr;  // first day of the new range
    QLineEdit* Text8 = nullptr;  // its last day
    QLineEdit* Text4 = nullptr;  // "S.Tax %"
    QPushButton* Command6 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;

private:
    void fillTaxTypes();
    void listRanges();
    void showRate();
    // A change of exchange or tax type leaves no range of the one before on
    // the window, which a save would write for the new one.
    void forgetRange();

    Session& session_;
};

}  // namespace velto::billing
