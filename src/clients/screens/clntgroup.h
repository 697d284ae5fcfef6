#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::clients {

// "Client- Group Detail": the members of one client group at a time, saved
// as a whole.
class clntgroup : public QDialog {
    Q_OBJECT
public:
    explicit clntgroup(Session& session, QWidget* parent = nullptr);

    void showgroup();  // the members of the group in the box
    void cmdGroupHelp_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdSave_Click();     // "Save(F9)"
    void cmdRefresh_Click();  // "Refresh(F2)"
    void cmdShow_Click();     // "Show(F8)"
    // Leaving a code cell: checked against the client master; `cancel`
    // keeps the cursor in a cell that names no party.
    void Grid_LeaveCell(int row, int col, bool& cancel);

    // The grid's member codes, row by row.
    QStringList codes() const;

    enum Column { CodeColumn = 1, NameColumn };

    QLineEdit* txtGroup = nullptr;  // "Group"
    QPushButton* cmdGroupHelp = nullptr;
    grid::Grid* Grid1 = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdDelete = nullptr, *cmdSave = nullptr, *cmdRefresh = nullptr, *cmdShow = nullptr,
                *cmdExit = nullptr;

private:
    void emptyGrid();

    Session& session_;
};

}  // namespace velto::clients
