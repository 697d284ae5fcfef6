#pragma once

#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::billing {

// "CTT Posting": the transaction-tax records of an exchange and trade date
// posted to the client ledgers against a bank account, posted again after a
// question, or removed with "Delete Only".
class STT_Post : public QDialog {
    Q_OBJECT
public:
    explicit STT_Post(Session& session, QWidget* parent = nullptr);

    void Form_Load();
    void Text4_LostFocus();  // the trade date left: posting date and narration for it
    void Command1_Click();   // Proceed(F9)

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLineEdit* Text4 = nullptr;       // "Trade Date"
    QLineEdit* Text5 = nullptr;       // "Posting Date"
    QCheckBox* Check1 = nullptr;      // "Delete Only"
    QLineEdit* Text1 = nullptr;       // "Narration"
    QLineEdit* Text2 = nullptr;       // "Bank A/c"
    QLineEdit* Text3 = nullptr;       // the bank account's name, read-only
    QPushButton* Command1 = nullptr;  // "Proceed(F9)"
    QPushButton* Command2 = nullptr;  // "Exit(Esc)"

private:
    void proposeForTradeDate();

    Session& session_;
};

}  // namespace velto::billing
