#pragma once

#include "billing/OptionMtmPosting.h"
#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::billing {

// "Option MTM Posting": the day's option MTM posted to the client ledgers
// against the control account, the previous posting date reversed, or the
// day's posting deleted. OptionMtmPosting does the work; the daily batch
// sets the exchange and the position date, leaving each box, and calls
// Command1_Click.
class OPTMTM_Post : public QDialog {
    Q_OBJECT
public:
    explicit OPTMTM_Post(Session& session, QWidget* parent = nullptr);

    // The posting the boxes ask for.
    OptionMtmRequest request() const;

    void Form_Load();
    void Combo1_LostFocus();  // the exchange left: server date, its account and reversal date
    void Text1_LostFocus();   // the position date left: the reversal date for it
    void Text2_LostFocus();   // the control account must be a party
    void Command1_Click();    // Proceed(F9)

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLineEdit* Text1 = nullptr;       // "Position as on"
    QLineEdit* Text5 = nullptr;       // "Reversal Date"
    QLineEdit* Text2 = nullptr;       // "Control A/c"
    QCheckBox* Check1 = nullptr;      // "Delete Only"
    QGroupBox* Frame1 = nullptr;      // "Closing Rate"
    QRadioButton* Option1 = nullptr;  // "Clos FIle", always chosen
    QPushButton* Command1 = nullptr;  // "Proceed(F9)"
    QPushButton* Command2 = nullptr;  // "Exit(Esc)"

private:
    void loadReversalDate();
    void validate(const QString& text, QLineEdit* focus);

    Session& session_;
};

}  // namespace velto::billing
