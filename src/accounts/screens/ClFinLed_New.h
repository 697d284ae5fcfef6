#pragma once

#include "accounts/ClientLedger.h"
#include "common/screens/ScreenRegistry.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Client Financial Ledger": the ledger of one account over a period, with
// its opening, running balance, totals, closing and the client's margin
// accounts; a double-click on a voucher or bill number opens it. One
// instance, refilled when the menu, the toolbar or the drill-down open it
// again with an account and period ("Text1", "Text11", "Text12", "show").
class ClFinLed_New : public QWidget {
    Q_OBJECT
public:
    ClFinLed_New(Session& session, ScreenRegistry& windows, QWidget* parent = nullptr);

    QComboBox* Combo1;      // exchange or "All"
    QLineEdit* Text1;       // client code
    QPushButton* Command1;  // client help
    QLineEdit* Text2;       // client name
    QLineEdit* Text11;      // from date
    QLineEdit* Text12;      // to date
    QComboBox* Combo2;      // "Selection"
    QComboBox* Combo3;      // "Order By"
    QLineEdit* Text14;      // "Search Narr"
    QCheckBox *Check1, *Check2, *Check3, *Check5, *Check7, *Check8;
    QLineEdit *Text6, *Text15, *Text3, *Text4, *Text5, *Text7, *Text16, *Text17, *Text8, *Text9, *Text10;
    QLabel* Label21;
    QCheckBox* Check6;  // "Include Security Val"
    QLineEdit* Text18;  // "Security Bal"
    QPushButton *Command2, *Command3, *Command5;
    QPushButton *Command4, *Command6, *Picture1;  // "&Print(F12)", "Export(F7)", "Export To Excel"
    QCheckBox* Check4;                            // "Export In PDF"
    QLineEdit* Text13;                            // "Export File"
    QPushButton* Command7;                        // chooses the export file ("Save to File")
    grid::Grid* Grid1;

    // Takes an account and a period from an opener and shows them.
    void take(const QVariantMap& inputs);
    void Command1_Click();
    bool Command2_Click();  // Show; false when the inputs are refused
    void Command3_Click();  // Refresh
    void ShowFin();
    void Grid1_DblClick(int row, int col);
    void Command4_Click();  // Print: the text of the current selection, to the site's print command
    void Command6_Click();  // Export: text, or PDF with "Export In PDF"
    void Command7_Click();
    void Picture1_Click();  // the spreadsheet of the account last shown, then opened

    // The request Show builds from the boxes.
    ClientLedgerRequest request() const;

private:
    // The load defaults and the company's switches and financial year, when
    // the window opens and on Refresh.
    void loadSetUp();
    void buildMenu();
    void clearLedgerGrid(int rows);
    void hover(int row);
    Session& session_;
    ScreenRegistry& windows_;
    QTimer* narrationPause_;
    QString shownClient_;                  // the account the grid was filled for
    std::vector<ClientLedgerLine> lines_;  // per grid row from 1, with its source and key
};

}  // namespace velto::accounts
