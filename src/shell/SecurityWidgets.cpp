/*
 * Builds the cells and password box of the rights screens and holds the messages their copy and
 * save actions share. The grid helpers treat a cell that was never set as unticked, and create it
 * when it has to be ticked or unticked.
 */
#include "SecurityWidgets.h"

#include "platform/dialogs/Dialogs.h"

#include <QLineEdit>
#include <QTableWidget>

namespace velto::shell {

QTableWidgetItem* newCheckCell(bool ticked) {
    auto* cell = new QTableWidgetItem;
    // ItemIsEditable is left out, so the user can toggle the box but cannot type into the cell.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    cell->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    return cell;
}

QTableWidgetItem* newReadOnlyCell(const QString& text) {
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

bool isTicked(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* cell = grid->item(row, column);
    // QTableWidget returns null for a cell that was never set.
    return cell && cell->checkState() == Qt::Checked;
}

void setTicked(QTableWidget* grid, int row, int column, bool ticked) {
    // An existing cell keeps its flags and text; only a missing one is created, and the grid then
    // owns it.
    if (QTableWidgetItem* cell = grid->item(row, column))
        cell->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    else
        grid->setItem(row, column, newCheckCell(ticked));
}

void tickRowsWithCode(QTableWidget* grid, int checkColumn, int codeColumn, bool ticked) {
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QTableWidgetItem* code = grid->item(row, codeColumn);
        // Goes through setTicked, so a row with a code but no check cell yet receives one.
        if (code && !code->text().isEmpty())
            setTicked(grid, row, checkColumn, ticked);
    }
}

QLineEdit* newPasswordBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*"; the property takes effect only in the Password echo mode
    // set above.
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    return box;
}

bool confirmSecurityCopy(const QString& question, const QString& fromUser, const QString& toUser, QWidget* parent) {
    if (!ui::askYesNo(ui::applicationTitle(), question, parent))
        return false;
    // Checked after the question, so a user who answers No sees no message about missing ids.
    if (fromUser.isEmpty() || toUser.isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Both userid's are Mandatory!"), parent);
        return false;
    }
    return true;
}

void reportSecurityCopied(QWidget* parent) {
    ui::messageBox(ui::applicationTitle(), QStringLiteral("Security copied successfully."), ui::Icon::None,
                   ui::Buttons::Ok, parent);
}

void reportSecuritySaved(QWidget* parent) {
    ui::inform(QStringLiteral("Message"), QStringLiteral("Security Settings Successfully Saved"), parent);
}

}  // namespace velto::shell
