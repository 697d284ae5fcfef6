#include "SecurityWidgets.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

namespace velto::utilities {

bool isTicked(const grid::Grid& grid, int row, int col) { return grid.text(row, col) == QLatin1String("1"); }

void setTicked(grid::Grid& grid, int row, int col, bool ticked) {
    grid.setText(row, col, ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

void tickRowsWithCode(grid::Grid& grid, int checkCol, int codeCol, bool ticked) {
    for (int row = 1; row < grid.rows(); ++row)
        if (!grid.text(row, codeCol).isEmpty())
            setTicked(grid, row, checkCol, ticked);
}

bool confirmSecurityCopy(const QString& question, const QString& fromUser, const QString& toUser, QWidget* parent) {
    if (!ui::askYesNo(ui::applicationTitle(), question, parent))
        return false;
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

void reportNothingCopied(const QString& fromUser, QWidget* parent) {
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Nothing copied: %1 has no security settings.").arg(fromUser),
               parent);
}

void reportSecuritySaved(QWidget* parent) {
    ui::inform(QStringLiteral("Message"), QStringLiteral("Security Settings Successfully Saved"), parent);
}

}  // namespace velto::utilities
