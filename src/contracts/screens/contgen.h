#pragma once

#include "common/Session.h"
#include "contracts/ContractNumbering.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::contracts {

// "Contract Note": numbers the day's contract notes of one exchange.
// ContractNumbering does the work; the daily batch calls it directly.
class contgen : public QDialog {
    Q_OBJECT
public:
    explicit contgen(Session& session, QWidget* parent = nullptr);

    // The numbering the fields ask for.
    NumberingRequest request() const;

    void Command2_Click();  // "Generate(F9)"
    void Command1_Click();  // the client look-up
    void Command5_Click();  // "Exit(Esc)"
    void Combo2_Click();
    void Check2_Click();
    void Text1_LostFocus();
    void Text4_LostFocus();

    QComboBox* Combo2 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Trade Date", first day
    QLineEdit* Text4 = nullptr;   // "Trade Date", last day
    QComboBox* Combo1 = nullptr;  // "Branch"
    QLineEdit* Text2 = nullptr;   // "Client", first code
    QLineEdit* Text3 = nullptr;   // "Client", last code
    QCheckBox* Check1 = nullptr;  // "Include CL Transactions"
    QCheckBox* Check2 = nullptr;  // "Custodian Trades"
    QLineEdit* Text5 = nullptr;   // "Contract Generated Upto"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command5 = nullptr;

private:
    void showNumberedUpto();
    Session& session_;
};

}  // namespace velto::contracts
