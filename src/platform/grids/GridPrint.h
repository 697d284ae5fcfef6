#pragma once

#include "Grid.h"
#include "platform/reports/Report.h"

// Printing a grid as it stands: the rows in the order the user sorted them,
// the columns that are shown, each cell as the grid shows it.
namespace velto::grid {

// The grid as a report named `title`: its heading row at the top of every
// page, the columns as wide on paper as on the screen, shrunk to the page
// (landscape when they are wider than a portrait page).
report::Report gridReport(const Grid& grid, const QString& title);
// Prints it on the program's current printer; throws ReportError without one.
void printGrid(const Grid& grid, const QString& title);

}  // namespace velto::grid
