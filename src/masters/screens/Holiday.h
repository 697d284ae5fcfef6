#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velto::masters {

// "Holiday Calender": the days each exchange does not trade, with their reason.
class Holiday : public QDialog {
    Q_OBJECT
public:
    explicit Holiday(Session& session, QWidget* parent = nullptr);

    // Empties "Holiday For".
    void ref();

    void txtDate_LostFocus();
    void cmdSave_Click();     // "Save(F9)"
    void cmdRefresh_Click();  // "Refresh(F2)"
    void cmdDelete_Click();   // "Delete(Ctr-D)"
    void cmdHelp_Click();     // "F11"

    QComboBox* cboExchange = nullptr;     // "Exchange": the main window's exchanges and "All"
    QLineEdit* txtDate = nullptr;         // "Date"
    QPlainTextEdit* txtReason = nullptr;  // "Holiday For"
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;  // "Exit(Esc)"
    QAction* mnuHelp = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuRefresh = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuExit = nullptr;

private:
    void Form_Load();
    // The day of "Date", or an invalid date after telling the user what is wrong with it.
    QDate checkedDay();
    void reset();

    Session& session_;
    int reasonWidth_ = 0;
};

}  // namespace velto::masters
