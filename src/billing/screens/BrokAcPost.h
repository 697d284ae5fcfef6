#pragma once

#include "billing/BrokerageAccountPosting.h"
#include "common/Session.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::billing {

// "Brokerage Account Posting": the brokerage the bill postings recorded on
// an exchange's ledger lines moved into the firm's brokerage accounts, one
// day at a time over a range, or those transfers removed.
class BrokAcPost : public QDialog {
    Q_OBJECT
public:
    explicit BrokAcPost(Session& session, QWidget* parent = nullptr);

    // The run the boxes ask for.
    BrokerageAccountRequest request() const;

    void Form_Load();
    void Text1_LostFocus();  // a valid from date is copied into the to date
    void Text2_LostFocus();
    void Command1_Click();  // "Proceed(F9)"

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLineEdit* Text1 = nullptr;       // "Date From"
    QLineEdit* Text2 = nullptr;       // "To"
    QCheckBox* Check1 = nullptr;      // "Delete Only"
    QPushButton* Command1 = nullptr;  // "Proceed(F9)"
    QPushButton* Command2 = nullptr;  // "Exit(Esc)"
    QAction* m_proceed = nullptr;     // "&Options" > "Proceed"
    QAction* m_exit = nullptr;        // "&Options" > "Exit"

private:
    bool checkDate(QLineEdit* box);

    Session& session_;
};

}  // namespace velto::billing
