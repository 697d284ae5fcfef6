#pragma once

#include "accounts/interest/InterestReports.h"
#include "accounts/interest/InterestRequest.h"
#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::accounts {

// "Interest Calculation": interest on clients' debit balances over an
// interest cycle, calculated, viewed, printed, posted and deleted. The
// interest engine does the work; the handlers read the fields and show
// what it answers.
class FrmIntCalc : public QWidget {
    Q_OBJECT
public:
    explicit FrmIntCalc(Session& session, QWidget* parent = nullptr);

    QLineEdit* Text1;       // "Date From", filled by the cycle selection
    QLineEdit* Text2;       // "Date To"
    QLineEdit* Text3;       // "Client From"
    QLineEdit* Text10;      // "Client To"
    QLineEdit* Text4;       // "Branch"
    QLineEdit* Text5;       // "Intt. Per."
    QComboBox* Combo2;      // "GroupClient"
    QCheckBox* Check1;      // "Applicable In Credit Balance"
    QCheckBox* Check2;      // "Exclude Margin"
    QCheckBox* Check5;      // "Int Calc Slab"
    QCheckBox* Check4;      // "Unreleased Cheques"
    QCheckBox* Check6;      // "Margin Vs Security(lower)"
    QCheckBox* Check7;      // "Pledgeable"
    QCheckBox* Check8;      // "Exclude Capital Code "
    QRadioButton* Option1;  // "Branch/Client wise Detail"
    QRadioButton* Option2;  // "Branch/Client wise Summary"
    QRadioButton* Option3;  // "Branch/Date wise Consolidated"
    QLineEdit* Text7;       // "Posting Date"
    QLineEdit* Text9;       // "Min. Post Amount "
    QLineEdit* Text6;       // "Control Account Code"
    QComboBox* Combo1;      // "Posting Exchange"
    QLineEdit* Text8;       // "Posting Narration"
    QComboBox* combo3;      // "STAX"
    QPushButton *Command2, *Command7, *Command9, *Command1, *Command4, *Command6;
    QPushButton *Command3, *Command8, *Command5;  // "Branch Help" beside client, branch and control account

    QString cycleNo;
    // The posting exchange's cess accounts as loaded; each posting reads
    // its own exchange's afresh.
    QString sbcCd, kkcCd;

    // What the fields ask for.
    InterestRequest request() const;
    InterestForm form() const;

    void IntCalc();
    std::shared_ptr<report::Report> ShowReport();
    void Export();
    void CalcBal(const QString& dateFrom);
    void InttPost();
    static void setdateformat(QLineEdit* box);
    void stock();

    void mnuintcyclecreation_Click();
    void mnuintcycleselection_Click();
    void Command2_Click();
    void Command7_Click();
    void Command9_Click();
    void Command1_Click();
    void Command4_Click();
    void Command3_Click();
    void Command5_Click();
    void Text7_LostFocus();

private:
    void tell(const ui::Message& message);

    Session& session_;
};

}  // namespace velto::accounts
