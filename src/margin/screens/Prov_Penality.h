#pragma once

#include "common/Session.h"
#include "margin/penalty/ProvisionalPenaltyRun.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::margin {

// "Provisional Penality Posting": a margin day's provisional shortfall
// penalties posted, alone or pooled with NSE and the F&O database, or
// deleted. ProvisionalPenaltyRun does the work.
class Prov_Penality : public QDialog {
    Q_OBJECT
public:
    explicit Prov_Penality(Session& session, QWidget* parent = nullptr);

    penalty::ProvisionalPenaltyRequest request() const;

    void Form_Load();
    void Combo1_LostFocus();  // the control account of the exchange shown
    void Text1_LostFocus();   // the trade date checked, the posting date moved on
    void Command1_Click();    // Proceed(F9)

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Trade Date"
    QLineEdit* Text3 = nullptr;   // "Posting Date"
    QLineEdit* Text2 = nullptr;   // "Control A/c"
    QLineEdit* Text6 = nullptr;   // "Penality % "
    QLineEdit* Text4 = nullptr;   // "No of Days"
    QCheckBox* Check2 = nullptr;  // "Combine Margin"
    QCheckBox* Check3 = nullptr;  // "Incl GST"
    QCheckBox* Check1 = nullptr;  // "Delete Only"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void proposePostingDate();

    Session& session_;
};

}  // namespace velto::margin
