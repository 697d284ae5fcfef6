#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "Master Log": the database's own journal of the client tables, its
// headers by range, table, column and action and a header's old and new
// values; "&Client Activity Log" lists the same headers under their client.
class Master_log : public QDialog {
    Q_OBJECT
public:
    explicit Master_log(Session& session, QWidget* parent = nullptr);

    QTabWidget* SSTab1 = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;  // "Tables", "Columns", "Activity"
    grid::Grid *Grid1 = nullptr, *Grid2 = nullptr;
    QTreeWidget* Tree1 = nullptr;
    QPushButton* Command1 = nullptr;  // "E&xit"

    // The column list, then the headers.
    void tabledata();
    // The headers of the choices, and the activity tree.
    void tabledata1();
    void Grid1_Click(int row, int col);

private:
    void layOut();

    Session& session_;
};

}  // namespace velto::reports
