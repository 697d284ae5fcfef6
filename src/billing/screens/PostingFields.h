#pragma once

#include "billing/RangePosting.h"
#include "common/Session.h"

#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialog;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace velto::billing {

// What the futures and the option bill posting windows show alike, under
// the names both give their controls.
struct PostingFields {
    QRadioButton* Option1 = nullptr;  // the daily bills
    QRadioButton* Option2 = nullptr;  // "Expiry"
    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLabel* Label1 = nullptr;         // "Trade Date", "Trade Date From" or "Expiry Date"
    QDateEdit* DTP1 = nullptr;
    QLabel* Label2 = nullptr;  // "Date To"
    QDateEdit* DTP2 = nullptr;
    QDateEdit* DTP3 = nullptr;   // "Posting Date"
    QDateEdit* DTP9 = nullptr;   // "Previous Day"
    QLineEdit* Text1 = nullptr;  // "Selective Client"
    QPushButton* Command3 = nullptr;
    QCheckBox* Check1 = nullptr;      // "Delete Only"
    QCheckBox* Check2 = nullptr;      // "Brokerage on Expiry"
    QCheckBox* Check3 = nullptr;      // "Ignore Brokerage Check"
    QCheckBox* Check4 = nullptr;      // "New System1"
    QCheckBox* Check5 = nullptr;      // "Stamp Master Wise"
    QLabel* Label4 = nullptr;         // "Status"
    QLabel* Label3 = nullptr;         // the run's captions
    QPushButton* Command4 = nullptr;  // "Proceed(F9)"
    QPushButton* Command2 = nullptr;  // "Exit(Esc)"
    QMenuBar* menu = nullptr;
    QAction* mnuClientHelp = nullptr;  // "Client Help" (F3)
    QAction* mnuProceed = nullptr;     // "Proceed" (F9)
    QAction* mnuExit = nullptr;

    // The run the fields ask for, of the day in DTP1.
    BillRunRequest request(BillType type, bool batchMode) const;
    // The client look-up; its pick into the client box.
    void pickClient(Session& s, QWidget* parent);
    // "Proceed(F9)": one run of the day shown, or one per price day of the
    // range; after a range the boxes show its last day and its dates.
    RangePostingResult proceed(Session& s, BillRun& run, BillRunPrompts& prompts, BillType type);
};

// The fields laid out in `window`: the frame "Bill Posting", the buttons
// below it and the menu "&Options"; `dailyCaption` names the daily bills.
PostingFields makePostingFields(QDialog* window, const QString& dailyCaption);

}  // namespace velto::billing
