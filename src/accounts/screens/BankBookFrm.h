#pragma once

#include "accounts/BankBook.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::report {
class ReportViewer;
}

namespace velto::accounts {

// The bank book and the cash book: one window design, the report shown in
// the window's own viewer. BankBook does the reading.
class BookWindow : public QWidget {
    Q_OBJECT
public:
    BookWindow(Session& session, bool cashBook, QWidget* parent = nullptr);

    QComboBox* Combo1;            // "Exchange"
    QDateEdit* DTP1;              // "Date From"
    QDateEdit* DTP2;              // "To"
    QComboBox* Combo2 = nullptr;  // bank book: "Bank"
    QLineEdit* Text1 = nullptr;   // bank book: the bank's code
    QLineEdit* Text2 = nullptr;   // bank book: "Voucher No."
    QRadioButton* Option1;        // "Code"
    QRadioButton* Option2;        // "Date"
    report::ReportViewer* CRV;
    QPushButton* Command1;  // View
    QPushButton* Command2;  // Dos Print
    QPushButton* Command3;  // Export
    QPushButton* Command4;  // Exit

    BookRequest request() const;
    void Combo2_Click();
    void View();
    void DosPrint();
    void Export();

private:
    // The bank book needs its bank: View says so, the others do nothing.
    bool hasBank(bool tell);

    Session& session_;
    const bool cashBook_;
};

// "Bank Book" and "Cash Book".
class BankBookFrm : public BookWindow {
    Q_OBJECT
public:
    explicit BankBookFrm(Session& session, QWidget* parent = nullptr) : BookWindow(session, false, parent) {}
};
class CashBookFrm : public BookWindow {
    Q_OBJECT
public:
    explicit CashBookFrm(Session& session, QWidget* parent = nullptr) : BookWindow(session, true, parent) {}
};

}  // namespace velto::accounts
