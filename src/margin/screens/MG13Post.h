#pragma once

#include "PostingForm.h"
#include "common/Session.h"
#include "margin/MarginPostingRequest.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::margin {

// "Margin Posting": the day's margin posted to the client ledgers, a posting
// deleted, a day's margins copied to a holiday. DailyMarginPosting and
// copyMargins do the work; the daily batch sets the fields and calls
// Command1_Click.
class MG13Post : public QDialog {
    Q_OBJECT
public:
    explicit MG13Post(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    // The posting the fields ask for.
    MarginPostingRequest request() const;

    void Form_Load();
    void Combo1_Click();  // the exchange changed, also when set from code
    void Text1_LostFocus();
    void Command1_Click();  // Proceed(F9)
    void Command5_Click();  // Copy

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QComboBox* Combo2 = nullptr;  // "File Type"
    QLineEdit* Text1 = nullptr;   // "Margin Date"
    QLineEdit* Text2 = nullptr;   // "Rev.Margin Date"
    QLineEdit* Text3 = nullptr;   // "Posting Date"
    QLineEdit* Text4 = nullptr;   // "Control A/c"
    QLineEdit* Text5 = nullptr;   // "Status"
    QCheckBox* Check1 = nullptr;  // "Delete"
    QCheckBox* Check2 = nullptr;  // "Exclude Special Margin"
    QCheckBox* Check3 = nullptr;  // "Exclude Net Buy Premium (MCX-SX,BSE-SX)"
    QCheckBox* Check4 = nullptr;  // "Only Reverse (Prev.Margin)"
    QCheckBox* Check5 = nullptr;  // "NSE Interest Future Index"
    QCheckBox* Check6 = nullptr;  // "Include MTM Loss"
    QCheckBox* Check7 = nullptr;  // "Peak Margin"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QComboBox* Combo4 = nullptr;        // "Exchange" of "Margin Copy"
    QLineEdit* TxtMgnDt = nullptr;      // "Margin Date" of "Margin Copy"
    QLineEdit* TxtMgnCopyDt = nullptr;  // "Copy Date"
    QPushButton* Command5 = nullptr;    // "Copy"

private:
    QWidget* copyFrame();
    PostingBoxes boxes() const;

    Session& session_;
    ScreenRegistry* registry_;
};

}  // namespace velto::margin
