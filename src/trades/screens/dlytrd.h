#pragma once

#include "common/Session.h"
#include "trades/registers/TradeCheckList.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velto::grid {
class Grid;
}
namespace velto::report {
class ReportViewer;
}

namespace velto::trades {

// "Trade Check List": one exchange's trades over a range of days, in a grid
// with its totals or in a report shown in the same place.
class dlytrd : public QDialog {
    Q_OBJECT
public:
    explicit dlytrd(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "View(F11)"
    void Command6_Click();  // "Show"
    void Command2_Click();  // "Dos Print(F12)"
    void Command3_Click();  // "Export", F7
    void Command4_Click();  // "Exit(Esc)"
    void Command5_Click();  // the client lookup, F3
    void Picture1_Click();  // "Export to Excel"
    void DTP1_LostFocus();  // the last date follows the first

    void ShowTrades();
    void showTRD();
    void showTRD_new();
    // The plain report of the fields as they stand, to the file the user is
    // asked for; answers the file written, none when cancelled.
    QString TRDexp();

    // The fields as a request; nothing, after "Invalid Value", when
    // "Value>=" holds no number.
    std::optional<TradeCheckRequest> request();

    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    grid::Grid* Grid2 = nullptr;
    report::ReportViewer* CRViewer1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command6 = nullptr;
    QToolButton *Command5 = nullptr, *Picture1 = nullptr;

private:
    void ShowGridTotal();
    void view(bool contractNotes);
    std::shared_ptr<report::Report> plainReport();

    Session& session_;
};

}  // namespace velto::trades
