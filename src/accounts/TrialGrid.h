#pragma once

#include "GridLines.h"
#include "TrialRows.h"

// The trial balance as the grid of "New Trial Balance" lays it out: each
// account under its main group, sub-group and third group, every sub-group
// and main group closed by its totals, then the grand totals and the trial
// difference.
namespace velto::accounts {

inline constexpr int kTrialGridColumns = 11;  // 0, the margin, to 10
inline constexpr int kTrialGridHeaderRows = 5;

// "Trial Balance As On 31-03-2007" or "Trial Balance From 01-04-2006 to 31-03-2007".
QString trialGridHeading(const TrialRequest& r);

// The header rows alone: company, an empty row, heading, an empty row, the column headings.
QList<GridLine> trialGridHeaderLines(const QString& company, const QString& heading);

// Every row of the grid from its first header row, for rows in the order of
// `trialRows` (main group, sub-group, name): a group closes when the next
// row leaves it, so a change of main group closes the sub-group first even
// where the sub-group's text stays the same. Sums are in paise: balanced
// books show a difference of exactly 0.
QList<GridLine> trialGridLines(const QString& company, const QString& heading, const QList<TrialRow>& rows);

}  // namespace velto::accounts
