#pragma once

#include "billing/advance/AdvanceSettings.h"
#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::billing {

// "Advance Brok Master Fixes": the narrations the advance brokerage
// postings write and the scheme window's first choices.
class Advbrokmst_fixes : public QDialog {
    Q_OBJECT
public:
    explicit Advbrokmst_fixes(Session& session, QWidget* parent = nullptr);

    // The settings the boxes hold.
    AdvanceSettings settings() const;

    void getdata();
    void ref();
    void Command1_Click();  // "Save (F9)"
    void Command4_Click();  // "F3": the group look-up

    QLineEdit* Text1 = nullptr;   // "Group Code"
    QLineEdit* Text5 = nullptr;   // the sub-group picked
    QLineEdit* Text2 = nullptr;   // "Brok Transfer Credit Naration"
    QLineEdit* Text3 = nullptr;   // "Brok Transfer Debit Naration"
    QLineEdit* Text4 = nullptr;   // "Foerfeted Posting Naration"
    QLineEdit* Text6 = nullptr;   // "JV Credit Narration"
    QLineEdit* Text7 = nullptr;   // "JV Debit Narration"
    QComboBox* Combo1 = nullptr;  // "Posting Type"
    QComboBox* Combo2 = nullptr;  // "Voucher Type"
    QComboBox* Combo3 = nullptr;  // "S. Tax Applied On Brok"
    QComboBox* Combo4 = nullptr;  // "Auto Renew"
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::billing
