#pragma once

#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::utilities {

// "Financial Export": every account's ledger balance as at a date, per
// exchange, as text for another system (see exportFinancialBalances); its
// menu also opens the party master export window.
class FinExport : public QDialog {
    Q_OBJECT
public:
    FinExport(Session& session, ScreenRegistry& registry, QWidget* parent = nullptr);

    void Command2_Click();     // "E&xport (F9)"
    void PartyMasterExport();  // the menu's "Party Master Export" (Ctrl+X)
    void DTPicker1_Change();   // the date changed: its default path again

    QDateEdit* DTPicker1 = nullptr;  // "As On Date"
    QComboBox* Combo1 = nullptr;     // "Exchange", with "All"
    QLineEdit* Text3 = nullptr;      // "Full File Path (Without Extension)"
    QPushButton *Command2 = nullptr, *Command3 = nullptr;

private:
    Session& session_;
    ScreenRegistry& registry_;
};

// "Client Upload": the clients opened in a period written as the
// front-office system's upload file and marked as sent (see uploadClients).
class frmodinexpCOM : public QDialog {
    Q_OBJECT
public:
    explicit frmodinexpCOM(Session& session, QWidget* parent = nullptr);

    void exportfile();      // "Export"
    void Command3_Click();  // the file chooser

    QCheckBox *Check1 = nullptr, *Check2 = nullptr;  // "MCX", "NCDEX"
    QLineEdit *Text2 = nullptr, *Text3 = nullptr;    // "Date Range"
    QLineEdit* Text1 = nullptr;                      // "File Name"
    QToolButton* Command3 = nullptr;
    QLabel* status = nullptr;  // "Rec. Exported"
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::utilities
