#pragma once

#include <QString>

class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace velto::shell {

// Widgets the user and rights screens share.

// Cells of the rights grids: check boxes the user ticks, text he only reads.
QTableWidgetItem* newCheckCell(bool ticked);
QTableWidgetItem* newReadOnlyCell(const QString& text);
bool isTicked(const QTableWidget* grid, int row, int column);
void setTicked(QTableWidget* grid, int row, int column, bool ticked);

// "Select All": ticks or unticks the check box of every row whose code cell
// holds a code; rows without one are left alone.
void tickRowsWithCode(QTableWidget* grid, int checkColumn, int codeColumn, bool ticked);

// A password box: every character shown as "*".
QLineEdit* newPasswordBox(QWidget* parent);

// The copy frames: asks `question`, then refuses unless both users are
// chosen. True when the copy may go ahead.
bool confirmSecurityCopy(const QString& question, const QString& fromUser, const QString& toUser, QWidget* parent);
void reportSecurityCopied(QWidget* parent);
void reportSecuritySaved(QWidget* parent);

}  // namespace velto::shell
