#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::billing {

// "Custodial Parameters": one client's custodial settings in the client
// master, loaded when the code box is left and saved by "Save(F9)".
class CLNTMST_CUST : public QDialog {
    Q_OBJECT
public:
    explicit CLNTMST_CUST(Session& session, QWidget* parent = nullptr);

    void PAR_CODE_LostFocus();
    void Command1_Click();  // "Save(F9)"

    QLineEdit* PAR_CODE = nullptr;          // "Client Code"
    QLineEdit* SEBI_REGNO = nullptr;        // "SEBI Reg No"
    QLineEdit* CPCODE = nullptr;            // "CP Code"
    QComboBox* STPDECIMAL_FO = nullptr;     // "Brokerage Up to Decimal"
    QComboBox* STP_BROKROUND_FO = nullptr;  // "Brokerage Round"
    QLineEdit* UCC_CODE = nullptr;          // "UCC Code"
    QComboBox* MRATEDEC_FO = nullptr;       // "Market Rate Decimal"
    QComboBox* Combo2 = nullptr;            // "Stax Include in Brok Charge"
    QComboBox* Cust_Stamp = nullptr;        // "Stamp Duty"
    QComboBox* Cust_Sebi = nullptr;         // "SEBI Charges"
    QComboBox* Cust_Trxn = nullptr;         // "Transaction Charges"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::billing
