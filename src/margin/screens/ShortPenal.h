#pragma once

#include "common/Session.h"
#include "margin/penalty/PenaltyEdit.h"
#include "margin/penalty/PenaltyPosting.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace velto::margin {

// "ShortFall Penality": the clearing corporation's penalty file of a trade
// date posted with or without GST, the day's provisional penalties reversed,
// and the clients of the day's GST penalty lines corrected. PenaltyPosting
// and the penalty edits do the work.
class ShortPenal : public QDialog {
    Q_OBJECT
public:
    explicit ShortPenal(Session& session, QWidget* parent = nullptr);

    penalty::PenaltyPostingRequest request() const;

    void Form_Load();
    void Combo1_Click();     // another exchange: its interval, today's dates
    void Text1_LostFocus();  // the trade date checked, the dates derived
    void Command3_Click();   // Browse
    void Command4_Click();   // Show
    void Command1_Click();   // Save
    void Command13_Click();  // Posting
    void prov_pen();         // the reversal alone

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QComboBox* Combo2 = nullptr;      // "File Type"
    QLineEdit* Text1 = nullptr;       // "Trade Date"
    QLineEdit* Text3 = nullptr;       // "Posting Date"
    QLineEdit* Text4 = nullptr;       // "Prov Posting Date"
    QLineEdit* Text2 = nullptr;       // "File Name"
    QPushButton* Command3 = nullptr;  // browse
    QCheckBox* Check11 = nullptr;     // "Delete Postng"
    QRadioButton* Option1 = nullptr;  // "Actual"
    QRadioButton* Option2 = nullptr;  // "Short"
    QCheckBox* Check1 = nullptr;      // "Include GST"
    QCheckBox* Check2 = nullptr;      // "Only Prov. Posting"
    QPushButton* Command13 = nullptr;
    QPushButton* Command2 = nullptr;
    QCheckBox* Check3 = nullptr;  // "ADD EX Prefix"
    QPushButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;
    QTableWidget* Grid1 = nullptr;

private:
    void deriveDates(bool provisionalToo);
    penalty::PenaltyDay day() const;
    void emptyGrid(int rows);

    Session& session_;
};

}  // namespace velto::margin
