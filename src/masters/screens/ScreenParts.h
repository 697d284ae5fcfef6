#pragma once

#include <QList>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QWidget;

namespace velto::grid {
class Grid;
}

// The pieces the masters' screens are built of.
namespace velto::masters {

// A button that Enter does not press.
QPushButton* button(const QString& caption, QWidget* parent);
// An entry field: typed letters in upper case, Enter moves on; at most
// `maxLength` characters when given.
QLineEdit* entryBox(QWidget* parent, int maxLength = 0);
// A read-only list grid: hidden row headings, then one column per heading.
grid::Grid* listGrid(const QStringList& headings, QWidget* parent);
// The grid's rows replaced by `rows`, each giving its cells from column 1.
void fillGrid(grid::Grid* grid, const QList<QStringList>& rows);

}  // namespace velto::masters
