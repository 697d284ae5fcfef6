#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::trades {

// "Trade Book": a day's trades on an exchange as the books hold them, read
// only. The upper list gives each client's trades, units, value traded and
// brokerage; the lower one the trades of the client picked there (all
// clients' at first), each with its brokerage.
class TradeBook : public QDialog {
    Q_OBJECT
public:
    explicit TradeBook(Session& session, QWidget* parent = nullptr);

    void Show_Click();            // "Show"
    void Clients_Click(int row);  // a client of the upper list
    void Exit_Click();            // "Exit(Esc)"

    QComboBox* Exchange = nullptr;
    QLineEdit* Day = nullptr;     // "dd-mm-yyyy"
    QLineEdit* Client = nullptr;  // empty: every client
    QPushButton* ShowButton = nullptr;
    QPushButton* ExitButton = nullptr;
    grid::Grid* Clients = nullptr;
    grid::Grid* Trades = nullptr;

private:
    void fillTrades(const QString& client);

    Session& session_;
};

}  // namespace velto::trades
