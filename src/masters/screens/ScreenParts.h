#pragma once

#include "common/screens/ScreenKit.h"

#include <QList>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace velto::grid {
class Grid;
}

// The pieces the masters' screens are built of.
namespace velto::masters {

using ui::button;
// An entry field: typed letters in upper case, Enter moves on; at most
// `maxLength` characters when given.
QLineEdit* entryBox(QWidget* parent, int maxLength = 0);
// A read-only list grid: hidden row headings, then one column per heading.
grid::Grid* listGrid(const QStringList& headings, QWidget* parent);
// The grid's rows replaced by `rows`, each giving its cells from column 1.
void fillGrid(grid::Grid* grid, const QList<QStringList>& rows);

}  // namespace velto::masters
