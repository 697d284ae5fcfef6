#pragma once

#include "common/Session.h"
#include "trades/editing/TradeEditSave.h"
#include "trades/editing/TradeSelection.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto {
class ScreenRegistry;
}
namespace velto::grid {
class Grid;
}

namespace velto::trades {

// The trade editors: the staff correct, add and remove the trades of one
// exchange and day, before the transfer in the day's staging table, after
// it in the trade book until the day's bills are posted. TradeSelection
// lists them, TradeEditSave writes them back; the window keeps the listing
// it loaded and works on that, whatever the boxes say later.
class TradeEditor : public QWidget {
    Q_OBJECT
public:
    enum class Book { BeforeTransfer, AfterTransfer };
    TradeEditor(Session& session, Book book, ScreenRegistry* registry, QWidget* parent);

    // The grid's columns after its hidden row headings.
    enum Column {
        ClientColumn = 1,
        NameColumn,
        ContractColumn,
        OptionColumn,
        StrikeColumn,
        QtyColumn,
        TradeTypeColumn,
        FlagColumn,
        PriceColumn,
        BrokColumn,
        NetPriceColumn,
        TradeNoColumn,
        TradeTimeColumn,
        OrderNoColumn,
        OrderTimeColumn,
        RowIdColumn,
        MultiplierColumn,
        // after transfer only
        BranchColumn,
        RmColumn,
        StateColumn,
        DealingStateColumn
    };

    TradeFilter filter() const;
    QDate tradeDate() const;
    // The grid's lines as the user left them.
    QList<TradeEditLine> gridLines() const;
    const TradeListing& listing() const { return listing_; }
    const QList<qint64>& pendingRemovals() const { return removals_; }

    void Combo5_Click();
    void Text10_LostFocus();
    void Combo3_Click();
    void Command3_Click();  // Show/Add
    void Command1_Click();  // contract look-up of the filter
    void Command2_Click();  // client look-up of the filter
    void Text3_LostFocus();
    void Command5_Click();  // Refresh
    void Command6_Click();  // Save
    void Command7_Click();  // Delete
    void Command8_Click();  // Update
    void Command10_Click();
    void Text1_Validate();
    void m_clntmst_Click();
    void m_dealupd_Click();
    void Grid1_Click(int row);
    void Grid1_LeaveCell(int row, int col, bool& cancel);
    void Grid1_KeyDown(int key);
    void Grid1_Change(int row, int col);
    void ShowQty();
    void ref();

    QComboBox* Combo5 = nullptr;  // "Exchange"
    QLineEdit* Text10 = nullptr;  // "Trade Date"
    QComboBox* Combo3 = nullptr;  // "Index"
    QLineEdit *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text13 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QLineEdit *Text9 = nullptr, *Text12 = nullptr;
    QLineEdit* Text14 = nullptr;  // before transfer "Broker Code", after it "Ctcl ID"
    // After transfer only: "Exp Date", "Exp Month", "Option Type", "Custodian", the row's "Ctcl ID".
    QLineEdit *Text16 = nullptr, *Text17 = nullptr, *Text15 = nullptr;
    QComboBox* Combo6 = nullptr;
    QCheckBox* Check4 = nullptr;
    grid::Grid* Grid1 = nullptr;
    QLineEdit *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr;
    QLineEdit *Text1 = nullptr, *Text11 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr,
                *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr, *Command10 = nullptr;

private:
    bool afterTransfer() const { return book_ == Book::AfterTransfer; }
    int columnCount() const { return afterTransfer() ? DealingStateColumn + 1 : MultiplierColumn + 1; }
    bool isOption() const;
    // After transfer: the client's branch, relationship manager and state codes into the row.
    void fillClientCodes(int row, const QString& client);
    // Lists the trades the boxes name into the listing; false, said, when the date is no date.
    bool listTrades();
    // The set-up of a line typed in: option type, trade type and flag.
    void newLine(int row, bool unlockOption = true);
    void emptyGrid(int rows);
    // Trade type, flag, multiplier and name are never typed; strikes only for options.
    void lockColumns();
    bool hasRowId(int row) const;

    Session& session_;
    Book book_;
    ScreenRegistry* registry_;
    TradeListing listing_;
    QList<qint64> removals_;
};

}  // namespace velto::trades
