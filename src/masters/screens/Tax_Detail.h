#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QComboBox;
class QPushButton;

namespace velto::masters {

// "Tax Detail": whether GST is charged on each charge head of an exchange.
class Tax_Detail : public QDialog {
    Q_OBJECT
public:
    explicit Tax_Detail(Session& session, QWidget* parent = nullptr);

    void cboTaxType_Click();  // loads the flag; so does a change of exchange
    void cmdSave_Click();     // "SAVE(F9)"
    void cmdRefresh_Click();  // "Refresh(F2)"

    QComboBox* cboExchange = nullptr;  // "Exchange"
    QComboBox* cboTaxType = nullptr;   // "Tax Type"
    QComboBox* cboGst = nullptr;       // "GST"
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdExit = nullptr;  // "EXIT(ESC)"
    QAction* mnuSave = nullptr;
    QAction* mnuRefresh = nullptr;
    QAction* mnuExit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::masters
