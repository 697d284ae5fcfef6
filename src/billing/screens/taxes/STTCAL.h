#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::billing {

// "STT Calculation": the commodity segment's transaction tax of an exchange
// and trade date computed into the tax records, unless the date is posted.
class STTCAL : public QDialog {
    Q_OBJECT
public:
    explicit STTCAL(Session& session, QWidget* parent = nullptr);

    void Form_Load();
    void Text1_LostFocus();  // the broker codes: upper case, and an account
    void Text2_LostFocus();
    void Command1_Click();  // Proceed(F9)

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLineEdit* Text4 = nullptr;       // "Trade Date"
    QLineEdit* Text1 = nullptr;       // "Broker Codes"
    QLineEdit* Text2 = nullptr;       // the second broker code
    QLineEdit* Text3 = nullptr;       // "STT %", read-only
    QPushButton* Command1 = nullptr;  // "Proceed(F9)"
    QPushButton* Command2 = nullptr;  // "Exit(Esc)"

private:
    void checkBrokerCode(QLineEdit* box);

    Session& session_;
};

}  // namespace velto::billing
