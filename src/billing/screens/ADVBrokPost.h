#pragma once

#include "billing/advance/AdvancePostingRun.h"
#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::billing {

// "Brokerage Account Posting": one exchange's day of advance brokerage,
// posted again (its earlier postings and renewals undone first) or only
// undone. AdvancePostingRun does the work in one transaction; the screen
// holds the last day it saw posted, so that days go one after another.
class ADVBrokPost : public QDialog {
    Q_OBJECT
public:
    explicit ADVBrokPost(Session& session, QWidget* parent = nullptr);

    // The run the boxes ask for.
    AdvancePostingRequest request() const;

    void Form_Load();
    void Text1_LostFocus();
    void Command1_Click();  // "&Proceed"
    void MAXDATA();         // the last day posted into Label1

    QLabel* Label1 = nullptr;         // "Last Posting Date : "
    QComboBox* Combo8 = nullptr;      // "Exchange"
    QLineEdit* Text1 = nullptr;       // "Date From"
    QLineEdit* Text2 = nullptr;       // "Advance Brok Control Code"
    QGroupBox* Frame1 = nullptr;      // "Posting Basis"
    QRadioButton* Option1 = nullptr;  // "Trade Date"
    QRadioButton* Option2 = nullptr;  // "Posting Date"
    QCheckBox* Check1 = nullptr;      // "Delete Only"
    QLabel* Label4 = nullptr;         // progress
    QPushButton* Command1 = nullptr;  // "&Proceed"
    QPushButton* Command2 = nullptr;  // "&Exit"

    // The last day posted as read after this screen's previous run.
    QDate lastPostDate;

private:
    void showLastPostDate();

    Session& session_;
};

}  // namespace velto::billing
