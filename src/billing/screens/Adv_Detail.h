#pragma once

#include "BillWindows.h"
#include "billing/advance/AdvanceStatus.h"
#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Advance Brok List": the schemes running on a day with the days they have
// left and, in the brokerage variant, how much of the advance is used; the
// list's export and the reminder mails to its clients.
class Adv_Detail : public QDialog {
    Q_OBJECT
public:
    explicit Adv_Detail(Session& session, QWidget* parent = nullptr);

    // The request the boxes hold.
    AdvanceStatusRequest request() const;
    // Fills the session's list from the boxes; the statement that reads it.
    QString AdvanceBrok_Query();

    void Text1_LostFocus();  // the as-on date
    void Text3_LostFocus();  // the from client
    void Command1_Click();   // the client look-up
    void Check1_Click();     // the amount columns shown or hidden
    void Command5_Click();   // "Show(F8)"
    void Command8_Click();   // "E&xport "
    void Command2_Click();   // "Email"

    QLineEdit* Text1 = nullptr;       // "As On"
    QLineEdit* Text3 = nullptr;       // "Client" from
    QLineEdit* Text4 = nullptr;       // "Client" to
    QPushButton* Command1 = nullptr;  // the look-up
    QLineEdit* Text2 = nullptr;       // "No of days Left"
    QLineEdit* Text5 = nullptr;       // "Consumed %"
    QCheckBox* Check1 = nullptr;      // "Scheme2-- With Brok Amt Summary"
    QRadioButton* Option4 = nullptr;  // "MS Outlook"
    QRadioButton* Option3 = nullptr;  // "Outlook Express"
    QPushButton* Command5 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;
    grid::Grid* Grid1 = nullptr;

    // The company's mail account; both mail choices send through it.
    MailAccountOf mailAccount = companyAccount;
    // What the last "Email" did.
    const ReminderResult& mailResult() const { return mailed_; }

private:
    void layOutGrid();
    void showRows(const QList<AdvanceStatusRow>& rows);

    Session& session_;
    ReminderResult mailed_;
};

}  // namespace velto::billing
