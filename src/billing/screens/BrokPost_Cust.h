#pragma once

#include "billing/custodial/CustodialChargeViews.h"
#include "billing/custodial/CustodialPostingRun.h"
#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto {
class ScreenRegistry;
}
namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Custodian Brokerage Posting(F&O)": the day's custodial charges of one
// exchange rebuilt and posted (or only cancelled) by CustodialPostingRun;
// the screen fills its request and shows the result. "Parameter" and
// "Custodian Contract Note" open their windows through the registry.
class BrokPost_Cust : public QDialog {
    Q_OBJECT
public:
    BrokPost_Cust(Session& session, ScreenRegistry* registry, QWidget* parent = nullptr);

    // The run the boxes ask for.
    CustodialRequest request() const;

    void Form_Load();
    void Command1_Click();  // "Proceed(F9)"
    // The run of the second method ("JOVUNT-NEW") for the screen's boxes.
    void joVUNT();
    void Text1_LostFocus();  // the posting date: the next working day
    void Text3_LostFocus();  // the period's last day follows its first
    void Command8_Click();   // "Show": the summary, or with "Details" the detail
    void GridHeader();
    void ShowGridTotal();
    void Picture2_Click();  // "Export to Excel": "Com_Cust_Charges_Report.csv"

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Trade Date"
    QLineEdit* Text2 = nullptr;   // "Posting Date"
    QCheckBox* Check1 = nullptr;  // "Cancel Posting Only"
    QCheckBox* Check2 = nullptr;  // "System"
    QCheckBox* Check3 = nullptr;  // "GOXI"
    QCheckBox* Check4 = nullptr;  // "VUDRA"
    QCheckBox* Check5 = nullptr;  // "JOVUNT"
    QCheckBox* Check6 = nullptr;  // "JOVUNT-NEW"
    QCheckBox* Check7 = nullptr;  // "Details"
    QLabel* Label8 = nullptr;     // progress
    QLineEdit* Text4 = nullptr;   // "Status"
    QLineEdit* Text3 = nullptr;   // the period's first day
    QLineEdit* Text5 = nullptr;   // its last day
    QLineEdit* Text6 = nullptr;   // a client, or empty for all
    grid::Grid* Grid3 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Picture2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Parameter = nullptr;
    QPushButton* ContractNote = nullptr;

    // What the last run gave, for the batch log and the tests.
    CustodialResult lastResult;

private:
    void post(CustodialRequest r);
    ChargeViewRequest viewRequest() const;

    Session& session_;
    ScreenRegistry* registry_;
    QList<QStringList> summary_;  // the summary's rows as shown
};

}  // namespace velto::billing
