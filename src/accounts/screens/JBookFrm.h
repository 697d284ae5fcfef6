#pragma once

#include "accounts/JournalBook.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

class QAction;

namespace velto::report {
class ReportViewer;
}

namespace velto::accounts {

// "Journal Vouchers": the journal book of a period in its own viewer, the
// ledger's journal lines ("Old") or the numbered journal vouchers ("New").
class JBookFrm : public QWidget {
    Q_OBJECT
public:
    explicit JBookFrm(Session& session, QWidget* parent = nullptr);

    QRadioButton *Option4, *Option3;  // "Old", "New"
    QRadioButton *Option1, *Option2;  // "Code", "Date"
    QComboBox* Combo1;
    QDateEdit *DTP1, *DTP2;
    QLineEdit* Text1;  // "Voucher No."
    report::ReportViewer* CRV;
    QPushButton *Command1, *Command2, *Command3, *Command4;

    JournalBookRequest request() const;
    void ShowJBook();
    void Command2_Click();  // Dos Print
    void Command3_Click();  // Export
    // The file Export writes, asked for (the report and its date in the
    // user's export folder); empty when the user cancels.
    QString exportFile();

    QAction* m_full;  // "Full Screen"

private:
    Session& session_;
};

}  // namespace velto::accounts
