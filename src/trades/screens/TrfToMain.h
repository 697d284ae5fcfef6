#pragma once

#include "common/Session.h"
#include "trades/editing/ReverseTradeRun.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::trades {

// "Reverse Trade Generate": books a day's staged trades with their reverse
// trades. ReverseTradeRun does the work; the screen asks the confirmation.
class TrfToMain : public QWidget {
    Q_OBJECT
public:
    explicit TrfToMain(Session& session, QWidget* parent = nullptr);

    // The run the fields describe.
    ReverseTradeRequest request() const;

    void Combo1_Click();
    void Text1_LostFocus();
    void Text2_LostFocus();
    void Command1_Click();  // Proceed
    void Command3_Click();  // client look-up

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text2 = nullptr;   // "Trade Date"
    QLineEdit* Text1 = nullptr;   // "Broker Code"
    QLineEdit* Text3 = nullptr;   // "Member Id"
    QCheckBox* Check1 = nullptr;  // "Userid Wise Transfer"
    QLabel* Label3 = nullptr;     // the transfer's progress
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::trades
