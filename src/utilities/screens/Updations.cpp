/*
 * Shows a fixed two-column table of changes in a read-only grid that fills the dialog. The
 * constructor builds the rows from a constant array. After that, each resize event passes through
 * the base class into Form_Resize, which fits the grid to the new window size.
 */
#include "Updations.h"

#include "platform/dialogs/Twips.h"

#include <QHeaderView>
#include <QTableWidget>

namespace velto::utilities {

namespace {
struct Change {
    const char* date;
    const char* description;
};
const Change kChanges[] = {
    {"02-04-2015", "Trx. Tax Applied on Passive side (FUT & OPT)"},
};
constexpr int kWidthMargin = 500;    // twips
constexpr int kHeightMargin = 2000;  // twips
}  // namespace

Updations::Updations(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Updations"));
    setWindowTitle(QStringLiteral("Recent Updations"));
    Grid1 = new QTableWidget(int(std::size(kChanges)), 2, this);
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Description")});
    Grid1->horizontalHeader()->setStretchLastSection(true);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < int(std::size(kChanges)); ++row) {
        Grid1->setItem(row, 0, new QTableWidgetItem(QString::fromLatin1(kChanges[row].date)));
        Grid1->setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(kChanges[row].description)));
    }
    // Half of each margin goes before the grid. Form_Resize takes the whole margin off the size,
    // so the other half is left on the far side.
    Grid1->move(ui::twips(kWidthMargin) / 2, ui::twips(kHeightMargin) / 2);
}

void Updations::Form_Resize() {
    // A window no larger than the margin keeps the grid's last width, since the subtraction would
    // give zero or less. The height is tested separately in the same way.
    if (width() > ui::twips(kWidthMargin))
        Grid1->resize(width() - ui::twips(kWidthMargin), Grid1->height());
    if (height() > ui::twips(kHeightMargin))
        Grid1->resize(Grid1->width(), height() - ui::twips(kHeightMargin));
}

void Updations::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void Updations::showEvent(QShowEvent* event) {
    setWindowState(windowState() | Qt::WindowMaximized);
    QDialog::showEvent(event);
}

}  // namespace velto::utilities
