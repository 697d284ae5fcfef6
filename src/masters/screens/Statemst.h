#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::masters {

// "State Master": the states with their own code, name, union-territory
// flag, GST state code and GSTIN.
class Statemst : public QDialog {
    Q_OBJECT
public:
    explicit Statemst(Session& session, QWidget* parent = nullptr);

    void txtCode_LostFocus();
    void cmdSave_Click();  // also F9
    void cmdDelete_Click();
    void cmdHelp_Click();
    void mnuImport_Click();  // "UCC City/State Import"

    QLineEdit* txtCode = nullptr;     // "State Code"
    QLineEdit* txtName = nullptr;     // "State Name"
    QComboBox* cboUT = nullptr;       // "Union Territory"
    QComboBox* cboStateId = nullptr;  // "State ID": GST state code, "-" and name
    QLineEdit* txtGstin = nullptr;    // "GSTIN"
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;  // "Exit(Esc)"
    QAction* actSave = nullptr;      // F9
    QAction* mnuImport = nullptr;

private:
    void Form_Load();
    void clearEntry();
    // The "State ID" entry of a GST state code; none for an empty or unknown code.
    void showStateId(const QString& stateId);

    Session& session_;
};

}  // namespace velto::masters
