#pragma once

#include "common/Session.h"
#include "trades/registers/TradeFileExport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace velto::trades {

// "Trade File Export": a period's trades of one exchange written back out in
// that exchange's comma-separated layout, for other systems to take in.
class TradeExp : public QDialog {
    Q_OBJECT
public:
    explicit TradeExp(Session& session, QWidget* parent = nullptr);

    void Combo1_Click();     // proposes the file from the exchange and the first date
    void DTP1_LostFocus();   // the last date follows the first
    void Combo2_GotFocus();  // the user ids of the first date, afresh
    void Command4_Click();   // the client lookup
    void Command1_Click();   // the file to write
    void Command2_Click();   // "E&xport"
    void Command3_Click();   // "&Exit"

    // The export the fields ask for.
    TradeFileExportRequest request() const;

    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QLineEdit *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::trades
