#pragma once

#include "common/Session.h"

#include <QDialog>

class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "about": the voucher table as it stands, every row and column, for a look
// at its raw contents. Nothing shown or typed is written back.
class map : public QDialog {
    Q_OBJECT
public:
    explicit map(Session& session, QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click();  // adds an empty row to Grid1, marks DataGrid1's current cell

    grid::Grid* Grid1 = nullptr;
    grid::Grid* DataGrid1 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::accounts
