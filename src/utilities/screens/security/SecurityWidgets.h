#pragma once

#include <QString>

class QWidget;

namespace velto::grid {
class Grid;
}

namespace velto::utilities {

// Widgets the user and rights screens share.

// A check-box cell of a rights grid.
bool isTicked(const grid::Grid& grid, int row, int col);
void setTicked(grid::Grid& grid, int row, int col, bool ticked);
// "Select All": ticks or unticks the check box of every data row whose code
// cell holds a code; rows without one are left alone.
void tickRowsWithCode(grid::Grid& grid, int checkCol, int codeCol, bool ticked);

// The copy frames: asks `question`, then refuses unless both users are
// chosen. True when the copy may go ahead.
bool confirmSecurityCopy(const QString& question, const QString& fromUser, const QString& toUser, QWidget* parent);
void reportSecurityCopied(QWidget* parent);
// A copy from a user who has no settings of the kind: nothing was written.
void reportNothingCopied(const QString& fromUser, QWidget* parent);
void reportSecuritySaved(QWidget* parent);

}  // namespace velto::utilities
