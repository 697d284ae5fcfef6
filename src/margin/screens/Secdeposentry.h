#pragma once

#include "common/Session.h"
#include "margin/collateral/SecurityDeposits.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::margin {

class SecPledgeFrame;

// "Stock Entry Modification": one receipt or issue of a client's collateral
// securities at a time. The stock figure shown is a guide; the save checks
// the holding again inside its own transaction (SecurityDeposits::record).
class Secdeposentry : public QDialog {
    Q_OBJECT
public:
    explicit Secdeposentry(Session& session, QWidget* parent = nullptr);

    DepositMovement movement() const;

    void Refresh_Click();
    void Save_Click();
    void ClientHelp_Click();
    void ScripHelp_Click();
    void showStock();  // picking a delivery type
    // The frame's "Import": the clearing corporation's pledge file.
    void SEC_PLEDGE();

    QLineEdit* txtDate = nullptr;    // "Date"
    QLineEdit* txtClient = nullptr;  // "Client Code"
    QLabel* lblClient = nullptr;
    QLineEdit* txtDpId = nullptr;       // "Dp ID"
    QLineEdit* txtDpAccount = nullptr;  // "DP A/c No."
    QRadioButton* optReceived = nullptr;
    QRadioButton* optIssued = nullptr;
    QLineEdit* txtScrip = nullptr;  // "Scrip Code"
    QLabel* lblScrip = nullptr;
    QComboBox* cboDelivery = nullptr;  // "Delv. Type"
    QLabel* lblStock = nullptr;        // "Stock"
    QLineEdit* txtQuantity = nullptr;  // "Iss/Rec. Qty"
    QLineEdit* txtRefNo = nullptr;     // "Ref. No."
    QLineEdit* txtPurpose = nullptr;   // "Purpose"
    QComboBox* cboExchange = nullptr;  // "Exch", its blank entry first
    QRadioButton* optFo = nullptr;     // "F&&O"
    QRadioButton* optCapital = nullptr;
    SecPledgeFrame* fraPledge = nullptr;  // "Sec. Pledge"
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdRefresh = nullptr;
    QPushButton* CmdExit = nullptr;

private:
    QString marketType() const;

    Session& session_;
};

}  // namespace velto::margin
