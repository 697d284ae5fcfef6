/*
 * Arranges widgets the caller has already created into a row of range controls above a grid.
 */
#include "RangeBar.h"

#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::commodity {

void layOutRange(QWidget* window, QComboBox* exchange, QDateEdit* from, QDateEdit* to, const QString& toLabel,
                 QPushButton* show, QPushButton* exit, grid::Grid* grid) {
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("Exchange"), window));
    line->addWidget(exchange);
    line->addWidget(new QLabel(QStringLiteral("Date From"), window));
    line->addWidget(from);
    line->addWidget(new QLabel(toLabel, window));
    line->addWidget(to);
    line->addWidget(show);
    line->addWidget(exit);
    // Becomes the window's own layout, so the window must not have one yet. Qt then makes the
    // placed widgets children of the window.
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(line);
    // The stretch of 1 gives spare height to the grid.
    layout->addWidget(grid, 1);
}

}  // namespace velto::commodity
