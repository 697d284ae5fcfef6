#pragma once

#include "billing/advance/AdvanceSchemeSave.h"
#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velto {
class ScreenRegistry;
}

namespace velto::billing {

// "Advance Brok Master": a client's advance brokerage schemes of an
// exchange, the latest shown in the boxes and all listed; "Save (F9)" keeps
// a new scheme with its journal voucher, or an existing one's pre-closure
// and renewal switch (saveAdvanceScheme).
class AdvBrokMst : public QDialog {
    Q_OBJECT
public:
    AdvBrokMst(Session& session, ScreenRegistry* registry, QWidget* parent = nullptr);

    // The scheme the boxes hold.
    SchemeForm form() const;

    void Form_Load();
    void getdata();          // the client's schemes: the latest in the boxes, all in the list
    void ref();              // the boxes back to their defaults
    void clientLeft();       // the client code left
    void startDateLeft();    // copied into the voucher date, its number shown
    void voucherDateLeft();  // its number shown
    void periodLeft();       // the closure date from the period
    void Save_Click();       // "Save (F9)"
    void Delete_Click();     // "Delete"

    QComboBox* cboExchange = nullptr;     // "Exchange"
    QLineEdit* txtClient = nullptr;       // "Client Code"
    QLineEdit* txtLink = nullptr;         // "Adv Brok Link Code"
    QComboBox* cboScheme = nullptr;       // "Scheme"
    QLineEdit* txtStart = nullptr;        // "Scheme Start Date"
    QLineEdit* txtAmount = nullptr;       // "Adv Brok Amount"
    QComboBox* cboUnit = nullptr;         // "Day/Months": "M" or "D"
    QLineEdit* txtPeriod = nullptr;       // its number
    QComboBox* cboStax = nullptr;         // "Service Tax Applied"
    QLineEdit* txtEnd = nullptr;          // "Scheme Closure Date"
    QComboBox* cboRenew = nullptr;        // "Auto Renew"
    QComboBox* cboType = nullptr;         // "Type"
    QComboBox* cboSlab = nullptr;         // "Change Brok Slab Date"
    QLineEdit* txtPreClosure = nullptr;   // "Pre-Closure Date"
    QLineEdit* txtVoucherDate = nullptr;  // "Voucher Date"
    QLineEdit* txtJvNo = nullptr;         // "Journal Voucher No", shown only
    QTableWidget* grdSchemes = nullptr;   // "Start Date", "End Date", "Pre Closure Date"
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    bool dateLeft(QLineEdit* box, const QString& invalid);
    void showNumber();
    void fromPartyMaster();

    Session& session_;
    ScreenRegistry* registry_;
    AdvanceNarrations narrations_;
    // The hidden bank receipt fields of the scheme shown, saved as they stand.
    QVariant chequeNo_;
    QString bankCode_, bankVoucherNo_;
};

}  // namespace velto::billing
