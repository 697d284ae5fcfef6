// What the user does in the grid, passed on as the grid's own signals.
#include "Grid.h"

#include "GridDelegate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

namespace velto::grid {

// The view counts cells from 0 and the grid from 1, hence each + 1. A negative old position means
// that no cell was current, so there is none to leave.
void Grid::onCurrentChanged(int row, int col, int oldRow, int oldCol) {
    if (reverting_ || oldRow < 0 || oldCol < 0)
        return;
    bool cancel = false;
    Q_EMIT leaveCell(oldRow + 1, oldCol + 1, row + 1, col + 1, cancel);
    if (!cancel)
        return;
    // Going back changes the current cell once more; the flag keeps that return from asking
    // leaveCell again.
    reverting_ = true;
    view_->setCurrentCell(oldRow, oldCol);
    reverting_ = false;
}

void Grid::onItemChanged(QTableWidgetItem* changed) {
    if (!filling_)
        Q_EMIT cellChanged(changed->row() + 1, changed->column() + 1);
}

// Returning true swallows the event, while a break hands it on to the widget it was meant for.
bool Grid::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == view_)
            followView();
        if (watched == view_->viewport())
            makeRoomForAmounts();
        break;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The position is relative to the watched widget, and is mapped so that mouseMoved speaks
        // in the grid's own coordinates.
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint());
        Q_EMIT mouseMoved(mouse->buttons(), mouse->modifiers(), at);
        break;
    }
    case QEvent::MouseButtonPress: {
        if (watched != view_->viewport())
            break;
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = view_->indexAt(at);
        if (index.isValid() && column(index.column() + 1).kind == CellKind::Button &&
            GridDelegate::buttonRect(view_->visualRect(index)).contains(at)) {
            // The press is swallowed below, so the view will not move to this cell by itself; it
            // is made current before the signal goes out.
            view_->setCurrentCell(index.row(), index.column());
            Q_EMIT cellButtonClicked(index.row() + 1, index.column() + 1);
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        // Key events sent from here pass through this filter again. While replacing_ is set they
        // go straight to the widget, neither reported nor replaced a second time.
        if (replacing_)
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        Q_EMIT keyDown(key->key(), key->modifiers());
        if (enterMovesOn_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter is reported as keyDown and then acts as Tab; it never reaches keyPress.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            replacing_ = true;
            QCoreApplication::sendEvent(watched, &tab);
            replacing_ = false;
            return true;
        }
        // Arrows, Backspace and other keys without a printable character end here, having emitted
        // keyDown only.
        if (key->text().isEmpty() || !key->text().at(0).isPrint())
            break;
        const QChar typed = key->text().at(0);
        QChar character = typed;
        // A slot may change the character: null drops the key, the same one lets the original
        // event go on, and another, such as a point for a comma, is sent as a new key event
        // carrying that text.
        Q_EMIT keyPress(character);
        if (character.isNull())
            return true;
        if (character == typed)
            break;
        QKeyEvent replacement(QEvent::KeyPress, Qt::Key_unknown, key->modifiers(), QString(character));
        replacing_ = true;
        QCoreApplication::sendEvent(watched, &replacement);
        replacing_ = false;
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velto::grid
