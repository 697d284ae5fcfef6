#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace velto::masters {

// "Bank Master": one bank branch at a time by its MICR code, and the import
// of the bank branch file (the panel "Import of Bank Detail (CD10)").
class BankMaster : public QDialog {
    Q_OBJECT
public:
    explicit BankMaster(Session& session, QWidget* parent = nullptr);

    void txtMicr_LostFocus();
    void cmdHelp_Click();
    void cmdSave_Click();     // "Save(F9)"
    void cmdRefresh_Click();  // "Refresh(F2)"
    void mnuBankImport_Click();
    void cmdBrowse_Click();
    void cmdImport_Click();

    QLineEdit* txtMicr = nullptr;      // "MICR No."
    QLineEdit* txtIfsc = nullptr;      // "IFSC Code"
    QLineEdit* txtBankName = nullptr;  // "Bank Name"
    QLineEdit* txtAdd1 = nullptr;      // "Address", three lines
    QLineEdit* txtAdd2 = nullptr;
    QLineEdit* txtAdd3 = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtPinCode = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdExit = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuBankImport = nullptr;
    QAction* actRefresh = nullptr;  // F2

    QGroupBox* fraImport = nullptr;  // "Import of Bank Detail (CD10)"
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLineEdit* txtRecords = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdImportExit = nullptr;

private:
    QWidget* entryPart();
    QGroupBox* importPanel();
    void showBank();
    QList<QLineEdit*> fields() const;

    Session& session_;
};

}  // namespace velto::masters
