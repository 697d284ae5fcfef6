#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::commodity {

// "Reverse Sauda Generate": the day's unprocessed commodity trades of an
// exchange mirrored on its own clearing-member code (generateReverseSauda).
class trfmain : public QDialog {
    Q_OBJECT
public:
    explicit trfmain(Session& session, QWidget* parent = nullptr);

    void Combo1_Click();     // the exchange's own code
    void Text1_LostFocus();  // the trade date
    void Text5_Validate();   // the code must be an account
    void Command2_Click();   // "Proceed(F9)"

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Trade Date"
    QLineEdit* Text5 = nullptr;   // "Exchange Code"
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;  // "Exit(Esc)"

private:
    Session& session_;
};

}  // namespace velto::commodity
