#pragma once

#include "accounts/FinLedgerFiles.h"
#include "common/screens/ScreenRegistry.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::accounts {

// "Financial Ledger": the ledger of a range of accounts, viewed, shown in a
// grid, printed, written one file per client and mailed.
class COFINLED : public QWidget {
    Q_OBJECT
public:
    COFINLED(Session& session, ScreenRegistry& windows, QWidget* parent = nullptr);

    QLineEdit *Text3, *Text4;  // dates
    QComboBox* Combo1;         // exchange or "All"
    QComboBox* Combo3;         // group code
    QComboBox* Combo2;         // branch
    QLineEdit* Text6;          // client group
    QLineEdit *Text1, *Text2;  // client range
    QPushButton* Command4;     // client help
    QCheckBox *Check1, *Check2, *Check4, *Check7, *Check3, *Check5, *Check6;
    QLineEdit* Text5;  // export path
    QPushButton *Command7, *OKButton, *Command5, *Command2, *Command1, *Command3, *CancelButton;
    QAction* m_full;  // "Full Screen"

    // The selection of the screen: what every output shows.
    FinLedgerRequest request() const;
    FinLedgerFileOptions fileOptions() const;
    bool Validate();
    void OKButton_Click();  // View
    void Command5_Click();  // Grid Report
    void Command2_Click();  // Dos Print
    void Command1_Click();  // Export
    void Command3_Click();  // E-Mail
    void Command4_Click();  // client help

private:
    bool exportPathChecked();
    void report(const QString& done, const FinLedgerRun& run);
    // Runs `files` (the export or the mail) with each client's file shown
    // as it is written under the hourglass; the caption goes with the run.
    FinLedgerRun withProgress(
        const std::function<FinLedgerRun(const std::function<void(const QString& client)>& written)>& files);
    Session& session_;
    ScreenRegistry& windows_;
};

}  // namespace velto::accounts
