#pragma once

#include <QString>

class QComboBox;
class QDateEdit;
class QPushButton;
class QWidget;

namespace velto {
namespace grid {
class Grid;
}
}  // namespace velto

namespace velto::commodity {

// The trade checks' windows over a range of days: "Exchange", "Date From"
// and the end date (`toLabel`) with the two buttons on one line, the grid
// under them.
void layOutRange(QWidget* window, QComboBox* exchange, QDateEdit* from, QDateEdit* to, const QString& toLabel,
                 QPushButton* show, QPushButton* exit, grid::Grid* grid);

}  // namespace velto::commodity
