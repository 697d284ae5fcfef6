#pragma once

#include "brokerage/Recalculation.h"
#include "common/Session.h"

#include <QDialog>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::brokerage {

// "Brokerage Recalculation": brokerage and net prices of a date range of
// one exchange recalculated. The window reads its fields into a request and
// runs the recalculation; messages and lists come after the run's
// transaction. The daily batch and the import call the logic directly.
class brokcal : public QDialog {
    Q_OBJECT
public:
    explicit brokcal(Session& session, QWidget* parent = nullptr);

    // True: no completion message.
    bool Igmsg = false;

    void Command1_Click();  // one pass, as "Brokerage Type" says
    void Command4_Click();  // "Proceed(F9)"
    void BrokerageRecal();  // one pass, or both with "All Type Brokerage in Single Process"
    void Command3_Click();  // "Proceed": the FUTIRT price conversion
    void Command2_Click();  // "Exit(Esc)"
    // The normal pass over the whole range, then the trade and order bases.
    void Curr_Brok();
    // The trade and order bases of the range alone.
    void OB_Brok();
    void TRADE_BROK();

    // The run the fields ask for.
    RecalcRequest request() const;
    // Shows a list of the run's checks: the check window unless a caller
    // replaces it.
    std::function<void(const CheckList&)> showCheckList;

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Trade Date From"
    QLineEdit* Text2 = nullptr;   // "To"
    QLineEdit* Text3 = nullptr;   // "Selective Client"
    QComboBox* Combo2 = nullptr;  // "Brokerage Type": "NORMAL", "SAME DAY"
    QPushButton* Command1 = nullptr;
    QLineEdit* Text4 = nullptr;  // "Selective Symbol"
    QPushButton* Command2 = nullptr;
    QLabel* Label8 = nullptr;      // "Status"
    QLineEdit* Text6 = nullptr;    // the client being processed
    QLineEdit* TextNew = nullptr;  // "Ignore Client"
    QCheckBox* Check1 = nullptr;   // "Update Tradeprice of FUTIRT"
    QPushButton* Command3 = nullptr;
    QCheckBox* Check2 = nullptr;  // "New System"
    QCheckBox* Check3 = nullptr;  // "All Type Brokerage in Single Process"
    QPushButton* Command4 = nullptr;
    QCheckBox* Check4 = nullptr;  // "New System1"
    QAction* mnuProceed = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuAdhoc = nullptr;  // "Adhoc Brok Calculated"

private:
    void Form_Load();
    void leaveDate(QLineEdit* box);
    void run(const RecalcRequest& request);

    Session& session_;
};

}  // namespace velto::brokerage
