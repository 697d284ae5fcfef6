#pragma once

#include "clients/ClientBankAccounts.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::clients {

// "Bank Account Detail": the bank accounts of clients, one of them his
// principal account, which the client's own row copies. The client master
// may preset the client code (Text1).
class bankacdetail : public QDialog {
    Q_OBJECT
public:
    explicit bankacdetail(Session& session, QWidget* parent = nullptr);

    void showdata();  // the account of the code and number on the screen
    void ref();       // "Refresh(F2)"
    void Text1_LostFocus();
    void txtAcNo_LostFocus();
    void cmdSave_Click();    // "Save(F9)"
    void cmdDelete_Click();  // "Delete(Ctr+D)"
    void cmdClientHelp_Click();
    void cmdAccountHelp_Click();

    QLineEdit* Text1 = nullptr;  // "Client Code"
    QPushButton* cmdClientHelp = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtAcNo = nullptr;  // "Bank A/c No."
    QPushButton* cmdAccountHelp = nullptr;
    QCheckBox* chkPrincipal = nullptr;                                     // "Principal Bank A/C No."
    QLineEdit* txtBankName = nullptr;                                      // "Bank Name"
    QLineEdit *txtAdd1 = nullptr, *txtAdd2 = nullptr, *txtAdd3 = nullptr;  // "Address"
    QLineEdit* txtMicr = nullptr;                                          // "MICR No"
    QLineEdit* txtIfsc = nullptr;                                          // "IFSC Code"
    QComboBox* cboStreamType = nullptr;                                    // "Streamtype"
    QPushButton *cmdSave = nullptr, *cmdRefresh = nullptr, *cmdDelete = nullptr, *cmdExit = nullptr;

private:
    void show(const BankAccountEntry& account);

    Session& session_;
    ClientBankAccounts accounts_;
};

}  // namespace velto::clients
