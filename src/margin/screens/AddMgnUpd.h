#pragma once

#include "common/Session.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::margin {

// "Updation of Addtional Margin": the additional margin rows of an exchange
// and day, each row's client code typed or corrected and written back.
class AddMgnUpd : public QWidget {
    Q_OBJECT
public:
    explicit AddMgnUpd(const Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1;            // "Exchange"
    QDateEdit* DTP1;              // "Trade Date"
    QPushButton* CmdShowContent;  // "Display"
    grid::Grid* MSF;
    QLabel* LBLTOTALMARGIN;
    QPushButton* cmdsave;   // "Update"
    QPushButton* CmdClose;  // "Exit"

    void CmdShowContent_Click();
    // A code left in the Client column must be a client's: his name is shown,
    // or "Invalid Client Code!" keeps the focus in the cell.
    void MSF_LeaveCell(int row, int col, bool& cancel);
    void cmdsave_Click();
    void CmdClose_Click();

private:
    const Session& session_;
    QString shownExchange_;  // the rows are written for the exchange they were shown for
};

}  // namespace velto::margin
