#pragma once

#include "common/Session.h"
#include "margin/DepositRequest.h"
#include "margin/MarginDay.h"
#include "margin/MarginFirmVariants.h"
#include "margin/MarginRows.h"
#include "margin/MarginSave.h"
#include "margin/MarginStatementFiles.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto {
class ScreenRegistry;
namespace grid {
class Grid;
}
}  // namespace velto

namespace velto::margin {

// "Margin Edit": a day's client margins of NSE, USE or BSE with the collateral
// held against them, corrected and completed by hand. MarginRows reads the
// grid, MarginSave writes it back, MarginDay derives the day's values.
class MarginEditNew : public QDialog {
    Q_OBJECT
public:
    explicit MarginEditNew(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    // Grid columns, counted as the grid counts them.
    enum Column {
        FileCode = 1,
        ClientName,
        ClientId,
        TotalMargin,
        ExtremeLoss,
        InitialMargin,
        DepositMargin,
        MarginAc,
        SecurityAc,
        DemVal,
        FinBal,
        AdjustMgDr,
        RowId,
        SpecMargin,
        ShortFall,
        CommBal,
        McxCurrency,
        BseBal,
        ShortFallWithBalances,
        BankReceipt,
        DpPoa,
        Fdr,
        MtmT1,
        ColumnCount = MtmT1
    };

    // The day's values the other actions read.
    QDate marginDate() const;
    QDate asOnDate() const;
    // The latest rate day before the margin date, as the date box last set it.
    QDate rateDate;
    const MarginFirmVariants variants;
    // Stored rows removed from the grid, applied by the next Save.
    QList<MarginRowKey> pendingDeletions;
    // What the grid was last shown for: Save refuses another day's grid.
    QDate shownDate;
    QString shownExchange;

    // The save the grid and the options ask for.
    MarginSaveRequest saveRequest() const;
    // The deposit computation and the statements the boxes ask for.
    DepositRequest depositRequest() const;
    MarginStatementRequest statementRequest() const;
    StatementFolders statementFolders() const;

    void Form_Load();
    void Command1_Click();  // Show(F8)
    void Command3_Click();  // Save(F9)
    void Command5_Click();  // Delete(Ctr+D)
    void Command6_Click();  // Refresh(F2)
    void Combo2_Click();    // choosing the exchange
    void Text1_LostFocus();
    void Text6_LostFocus();
    // Leaving a "File Code" cell looks up the client's name.
    void Grid1_LeaveCell(int row, int col);
    void mnuDefaultParameter_Click();
    void Command11_Click();  // Update Deposit Margin
    void Command10_Click();  // Export (the upload file, first or new layout by Check30)
    void MARGIN_EXP();       // the upload file in the new layout
    void Command9_Click();   // View(F11)
    void Command8_Click();   // Dos Print(F12)
    void Command7_Click();   // Export(F7)
    void Command4_Click();   // Email With Log

    QComboBox* Combo2 = nullptr;       // "Exchange"
    QLineEdit* Text1 = nullptr;        // "Date"
    QLineEdit* Text5 = nullptr;        // "Export File": the upload file
    QPushButton* Command10 = nullptr;  // "Export "
    QCheckBox* Check30 = nullptr;      // "New Format"
    QCheckBox* Check22 = nullptr;      // "NSE Interest Future Index"
    QComboBox* Combo1 = nullptr;       // "File Type"
    QGroupBox* Frame1 = nullptr;       // "Row"
    QPushButton* Command5 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command2 = nullptr;
    grid::Grid* Grid1 = nullptr;
    QLineEdit* Text2 = nullptr;        // "Total Extreme Loss"
    QLineEdit* Text3 = nullptr;        // "Total Init Margin"
    QLineEdit* Text4 = nullptr;        // "Total Deposit Margin"
    QCheckBox* Check1 = nullptr;       // "Make Deposit Margin=Total Margin"
    QCheckBox* Check2 = nullptr;       // "Make Deposit Margin=Total Margin +1500"
    QGroupBox* Frame3 = nullptr;       // the deposit options
    QLineEdit* Text6 = nullptr;        // "As on Date"
    QPushButton* Command11 = nullptr;  // "Update Deposit Margin"
    QCheckBox *Check3 = nullptr, *Check5 = nullptr, *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr,
              *Check9 = nullptr, *Check10 = nullptr, *Check11 = nullptr, *Check12 = nullptr, *Check13 = nullptr,
              *Check14 = nullptr, *Check15 = nullptr, *Check16 = nullptr, *Check17 = nullptr, *Check20 = nullptr,
              *Check21 = nullptr, *Check23 = nullptr, *Check24 = nullptr, *Check25 = nullptr, *Check26 = nullptr,
              *Check27 = nullptr, *Check28 = nullptr, *Check29 = nullptr, *Check31 = nullptr;
    QGroupBox* Frame4 = nullptr;                                              // which capital-market balances count
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr;  // "Credit", "Debit", "Both"
    QComboBox* Combo3 = nullptr;                                              // "NSE SettNo"
    QComboBox* Combo4 = nullptr;                                              // "BSE SettNo"
    QLineEdit* Text8 = nullptr;                                               // the next working day
    QGroupBox* Frame2 = nullptr;                                              // the statements
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option7 = nullptr, *Option6 = nullptr;
    QCheckBox *Check4 = nullptr, *Check18 = nullptr, *Check19 = nullptr;
    QLineEdit* Text7 = nullptr;       // "Export File": the statements' folder
    QPushButton* Command9 = nullptr;  // "View(F11)"
    QPushButton* Command8 = nullptr;  // "Dos Print(F12)"
    QPushButton* Command7 = nullptr;  // "Export(F7)"
    QPushButton* Command4 = nullptr;  // "Email With Log"
    // The "&Options" items of the statements, alike greyed while their buttons are.
    QAction *mnuView = nullptr, *mnuDosPrint = nullptr, *mnuExport = nullptr;

private:
    void buildControls();
    void buildLayout();
    void connectHandlers();
    void showDay();
    void showRows(const MarginRows& rows);
    void writeRow(int row, const MarginRow& r);
    void presetExclElm();
    void openByName(const QString& name, bool modal);
    void exportUploadFile(bool newFormat);
    void onStatement(const std::function<bool()>& action);
    void showSettlements(const std::optional<MarginSettlements>& settlements);

    Session& session_;
    ScreenRegistry* registry_;
};

}  // namespace velto::margin
