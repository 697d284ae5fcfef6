#pragma once

#include "common/Session.h"
#include "contracts/custodian/CustodianNoteReport.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::contracts {

// "Custodian Contract Note Printing": numbers a custodial day's contract
// lines and views, prints or exports their notes; lists the numbered lines;
// exports one client's charges of the day as comma-separated text.
class Contfo_Cust : public QDialog {
    Q_OBJECT
public:
    explicit Contfo_Cust(Session& session, QWidget* parent = nullptr);

    // What the boxes select: the exchange, the trade date, the client.
    custodian::CustodianDay day() const;

    void Command1_Click();  // "F3": the client look-up
    void Command2_Click();  // "View(F11)"
    void Command3_Click();  // "Dos Print(F12)"
    void Command4_Click();  // "Export(F7)"
    void Command6_Click();  // "Show(F8)"
    void Command7_Click();  // "Export": the charges file
    void Text2_LostFocus();
    void Text1_LostFocus();

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text2 = nullptr;   // "Trade Date"
    QLineEdit* Text1 = nullptr;   // "Client"
    QLineEdit* Text3 = nullptr;   // "Contno": the next numbering's first serial
    QLineEdit* Text4 = nullptr;   // "File Name :"
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;  // "Exit(Esc)"
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;

private:
    // "Trade Date is Missing!" and, when `needsClient`, "Client Code is missing".
    bool checkInput(bool needsClient);
    // Numbers the day's lines (of the client box's client, else of all); false
    // when the numbering was refused or failed, which it has said.
    bool numberDay();
    void refillContno();
    void refillFileName();

    Session& session_;
};

}  // namespace velto::contracts
