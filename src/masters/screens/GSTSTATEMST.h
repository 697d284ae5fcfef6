#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::masters {

// "GST State Master": the GST states by their two-digit code.
class GSTSTATEMST : public QDialog {
    Q_OBJECT
public:
    explicit GSTSTATEMST(Session& session, QWidget* parent = nullptr);

    void txtCode_LostFocus();
    void cmdHelp_Click();
    void cmdSave_Click();     // "Save (F9)"
    void cmdRefresh_Click();  // "Refresh (F2)"

    QLineEdit* txtCode = nullptr;  // "State Code"
    QPushButton* cmdHelp = nullptr;
    QLineEdit* txtGstin = nullptr;  // "GSTIN"
    QLineEdit* txtName = nullptr;   // "State Name"
    QComboBox* cboUT = nullptr;     // "Union Territory"
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdExit = nullptr;
    QAction* actSave = nullptr;     // F9
    QAction* actRefresh = nullptr;  // F2

private:
    Session& session_;
};

}  // namespace velto::masters
