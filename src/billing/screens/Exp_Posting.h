#pragma once

#include "billing/expenses/ExpensePosting.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::billing {

// "Expense Posting": the month's scheduled expenses of one exchange posted
// for a date, or that date's expense postings deleted.
class Exp_Posting : public QDialog {
    Q_OBJECT
public:
    explicit Exp_Posting(Session& session, QWidget* parent = nullptr);

    expenses::ExpensePostingRequest request() const;

    void Form_Load();
    void Command1_Click();  // Proceed(F9)

    QComboBox* Combo8 = nullptr;      // "Exchange"
    QLineEdit* Text1 = nullptr;       // "Trade Date"
    QCheckBox* Check1 = nullptr;      // "Delete Only"
    QPushButton* Command1 = nullptr;  // "Proceed(F9)"
    QPushButton* Command2 = nullptr;  // "Exit(Esc)"

private:
    Session& session_;
};

}  // namespace velto::billing
