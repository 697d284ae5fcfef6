#pragma once

#include "common/Session.h"
#include "margin/DepositRequest.h"
#include "margin/MarginDay.h"
#include "margin/MarginEditRules.h"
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
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace velto {
class ScreenRegistry;
namespace grid {
class Grid;
}
}  // namespace velto

namespace velto::margin {

// What the margin edit windows of every exchange do alike: the day's grid
// laid out by the exchange's rules, Show, Save, Delete and Refresh, the
// day's dates, the deposit run and the upload file and statement buttons.
// Each window adds its own boxes, its Load and the requests they make.
class MarginEditScreen : public QDialog {
    Q_OBJECT
public:
    // The day's values the other actions read.
    QDate marginDate() const;
    QDate asOnDate() const;
    const MarginEditRules& rules;
    const MarginFirmVariants variants;
    // The latest rate day before the margin date, as the date box or the
    // deposit run last set it.
    QDate rateDate;
    // The latest collateral price day on or before the margin date, renewed
    // with the day: "KWO*" statements price collateral there.
    QDate collateralPriceDate;
    // Stored rows removed from the grid, applied by the next Save.
    QList<MarginRowKey> pendingDeletions;
    // What the grid was last shown for: Save refuses another day's grid.
    QDate shownDate;
    QString shownExchange;

    // The save the grid and the options ask for.
    MarginSaveRequest saveRequest() const;
    // The deposit computation and the statements the window's boxes ask for.
    virtual DepositRequest depositRequest() const = 0;
    virtual MarginStatementRequest statementRequest() const = 0;
    virtual StatementFolders statementFolders() const = 0;

    void Command1_Click();  // Show(F8)
    void Command3_Click();  // Save(F9)
    void Command5_Click();  // Delete(Ctr+D)
    void Command6_Click();  // Refresh(F2)
    void Text1_LostFocus();
    void Text6_LostFocus();
    // Leaving a "File Code" cell looks up the client's name.
    void Grid1_LeaveCell(int row, int col);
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
    QLineEdit* Text6 = nullptr;        // "As on Date"
    QPushButton* Command11 = nullptr;  // "Update Deposit Margin"
    QCheckBox* Check14 = nullptr;      // "Variance Apply"
    QCheckBox* Check28 = nullptr;      // "Exclude ELM Variance Apply"
    QComboBox* Combo3 = nullptr;       // "NSE SettNo"
    QComboBox* Combo4 = nullptr;       // "BSE SettNo"
    QGroupBox* Frame2 = nullptr;       // the statements
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option7 = nullptr, *Option6 = nullptr;
    QCheckBox* Check4 = nullptr;      // "Short Only"
    QPushButton* Command9 = nullptr;  // "View(F11)"
    QPushButton* Command8 = nullptr;  // "Dos Print(F12)"
    QPushButton* Command7 = nullptr;  // "Export(F7)"
    QPushButton* Command4 = nullptr;  // "Email With Log"
    // The "&Options" items of the statements, alike greyed while their buttons are.
    QAction *mnuView = nullptr, *mnuDosPrint = nullptr, *mnuExport = nullptr;

protected:
    MarginEditScreen(Session& session, ScreenRegistry* registry, const QString& exchange, QWidget* parent);

    // The grid's columns and headings, the date boxes at today, the exchange
    // box with the rules' exchanges and the exchange's variance preset.
    void loadDay(const QString& exchange);
    // The handlers of the shared controls and the "&Options" menu, to which
    // the window adds its own items.
    QMenu* connectShared();
    void presetExclElm();
    // The requests' parts every window fills alike from the shared boxes.
    DepositRequest sharedDepositRequest() const;
    MarginStatementRequest sharedStatementRequest() const;
    // A box left empty gives no date; one holding something else fails as
    // the window's dates do.
    static QDate dateOrNone(const QLineEdit* box);
    static QCheckBox* checkBox(const char* caption, QWidget* parent, bool ticked = false);
    void openByName(const QString& name, bool modal);
    bool isAttached(const QString& name) const;
    // Which rows the grid shows; the NSE window also chooses the file type
    // and the interest-futures table.
    virtual QString fileType() const;
    virtual bool interestFutures() const;

    Session& session_;
    ScreenRegistry* registry_;
    QLineEdit* nextDayBox_ = nullptr;  // the T-day, where the window shows it

private:
    void showDay();
    void showRows(const MarginRows& rows);
    void writeRow(int row, const MarginRow& r);
    QString gridText(MarginCell cell, int row) const;
    void exportUploadFile(bool newFormat);
    void onStatement(const std::function<bool()>& action);
    void showSettlements(const std::optional<MarginSettlements>& settlements);
};

}  // namespace velto::margin
