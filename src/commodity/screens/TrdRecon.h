#pragma once

#include "commodity/trades/TradeReconciliation.h"
#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace velto {
namespace grid {
class Grid;
}
}  // namespace velto

namespace velto::commodity {

// "Trade Checking for Reconciliation" and the three levels it drills into:
// a click in a row's narrow first column opens the next level, modal, for
// that row. Each fills a grid whose hidden column 0 and empty drill column
// come before the level's own columns. Read only.
class TrdRecon : public QDialog {
    Q_OBJECT
public:
    explicit TrdRecon(Session& session, QWidget* parent = nullptr);

    void Command1_Click();                  // "&Show"
    void Grid1_Click(int row, int column);  // the drill column opens the date

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QDateEdit* DTP1 = nullptr;    // "Date From"
    QDateEdit* DTP2 = nullptr;    // "To Date"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;  // "&Exit"
    grid::Grid* Grid1 = nullptr;

private:
    Session& session_;
};

// The levels below: the exchange and date they were opened for (and the
// symbol, from level 3 on), shown in their labels, and the level's rows.
class TrdReconLevel : public QDialog {
    Q_OBJECT
public:
    QLabel* Label2 = nullptr;         // the exchange
    QLabel* Label4 = nullptr;         // the date
    QLabel* Label5 = nullptr;         // the symbol, from level 3 on
    QPushButton* Command1 = nullptr;  // "Exit"
    grid::Grid* Grid1 = nullptr;

    QDate tdate;
    QString v_exch;
    QString V_symbol;

    // Shows the labels and fills the grid from the members: called when the
    // level above has set them, before it shows the level.
    void Form_Load();

protected:
    // `widths`: the grid's columns in twips, from the hidden column 0.
    TrdReconLevel(Session& session, const char* name, const char* caption, bool symbol, QList<int> widths,
                  QWidget* parent);
    virtual ReconLevel rows() const = 0;
    void fill();
    // The members set, then the grid filled.
    void showFor(const QString& exchange, const QDate& date, const QString& symbol = {});
    Session& session_;

private:
    QList<int> widths_;
};

// "Trade Checking On Date": the date's symbols and expiries.
class TrdRecon1 final : public TrdReconLevel {
    Q_OBJECT
public:
    explicit TrdRecon1(Session& session, QWidget* parent = nullptr);
    void Grid1_Click(int row, int column);  // opens the symbol's trade numbers
    void ShowTrades(const QString& EXCHANGE, const QDate& TradeDate);

protected:
    ReconLevel rows() const override { return reconSymbols(session_, v_exch, tdate); }
};

// "Trade Checking on Symbol": the symbol's trade numbers and expiries.
class TrdRecon2 final : public TrdReconLevel {
    Q_OBJECT
public:
    explicit TrdRecon2(Session& session, QWidget* parent = nullptr);
    void Grid1_Click(int row, int column);  // opens the symbol's trades
    void ShowTrades(const QString& EXCHANGE, const QDate& TradeDate, const QString& Symbol);

protected:
    ReconLevel rows() const override { return reconTradeNumbers(session_, v_exch, tdate, V_symbol); }
};

// "Trade Checking (Symbol Detail)": every trade of the symbol on the date.
class TrdRecon3 final : public TrdReconLevel {
    Q_OBJECT
public:
    explicit TrdRecon3(Session& session, QWidget* parent = nullptr);
    void ShowTrades(const QString& EXCHANGE, const QDate& TradeDate, const QString& Symbol);

protected:
    ReconLevel rows() const override { return reconTrades(session_, v_exch, tdate, V_symbol); }
};

}  // namespace velto::commodity
