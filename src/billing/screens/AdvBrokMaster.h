#pragma once

#include "billing/advance/OlderAdvance.h"
#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Advance Brok. Master": the older advance brokerage a client paid for a
// period and the exchanges it covers, posted to his advance account.
class AdvBrokMaster : public QDialog {
    Q_OBJECT
public:
    explicit AdvBrokMaster(Session& session, QWidget* parent = nullptr);

    OlderAdvanceForm form() const;

    void Text1_LostFocus();         // the client's name and schemes
    void Command4_Click();          // "F3": the client look-up
    void Grid1_Click(int row);      // a scheme into the boxes
    void dateLeft(QLineEdit* box);  // "Date From", "Date To"
    void Text4_LostFocus();         // the amount as "0.00"
    void Command1_Click();          // "&Save"
    void Command2_Click();          // "&Delete"

    QLineEdit* Text1 = nullptr;  // "Code"
    QLineEdit* Text5 = nullptr;  // the client's name
    QPushButton* Command4 = nullptr;
    QLineEdit* Text2 = nullptr;   // "Date From"
    QLineEdit* Text3 = nullptr;   // "Date To"
    QLineEdit* Text4 = nullptr;   // "Amount"
    QCheckBox* Check1 = nullptr;  // "NSE"
    QCheckBox* Check2 = nullptr;  // "MCX"
    QCheckBox* Check3 = nullptr;  // "USE"
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

private:
    void answer(const OlderAdvanceResult& r);

    Session& session_;
};

}  // namespace velto::billing
