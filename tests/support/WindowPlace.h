#pragma once

#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace velto::test {

// Whether a window the screen registry opened lies wholly inside the main
// window's work area: a sub-window inside the area's viewport, a window of
// its own inside the main window on its screen.
inline ::testing::AssertionResult opensInside(const QWidget& window, const QWidget& main, const QMdiArea* area) {
    const auto* frame = qobject_cast<const QMdiSubWindow*>(window.parentWidget());
    const QRect room = frame && area ? QRect(QPoint(), area->viewport()->size()) : ui::workArea(&main);
    const QRect shown = frame ? frame->geometry() : window.frameGeometry();
    if (room.contains(shown))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                         << shown.height() << " is not inside " << room.x() << "," << room.y() << " "
                                         << room.width() << "x" << room.height();
}

// Whether `window`, at the size it opened at, shows every control it holds:
// each shown control lies inside it, no smaller than the least its layout
// allows, a caption's text whole, and a grid as wide as its columns where
// the window is not yet as wide as the room it may take (`room`).
inline ::testing::AssertionResult showsEveryControl(const QWidget& window, const QSize& room) {
    constexpr int kFrameAllowance = 10;  // a frame the window system draws around the window
    const QRect inside = window.rect();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow())
            continue;
        // What lies in a grid or a scrolled area is the area's to show, and
        // the parts of a list or a spin box are the box's.
        bool inner = false;
        for (const QWidget* up = control->parentWidget(); up && up != &window; up = up->parentWidget())
            inner = inner || qobject_cast<const QAbstractScrollArea*>(up) || qobject_cast<const grid::Grid*>(up) ||
                    qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up);
        if (inner)
            continue;
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        const QRect at(control->mapTo(&window, QPoint()), control->size());
        if (!inside.contains(at))
            return ::testing::AssertionFailure() << name.toStdString() << " lies outside the window";
        const QSize least = control->minimumSizeHint();
        if (least.isValid() && (control->width() < least.width() || control->height() < least.height()))
            return ::testing::AssertionFailure()
                   << name.toStdString() << " is squeezed: " << control->width() << "x" << control->height() << " of "
                   << least.width() << "x" << least.height();
        const auto* label = qobject_cast<const QLabel*>(control);
        if ((qobject_cast<const QAbstractButton*>(control) || (label && !label->wordWrap())) &&
            control->width() < control->sizeHint().width())
            return ::testing::AssertionFailure() << name.toStdString() << " shows its caption cut";
        if (const auto* grid = qobject_cast<const grid::Grid*>(control))
            for (int c = 1; c < grid->cols(); ++c)
                if (!grid->colHidden(c) && grid->view()->horizontalHeader()->fontMetrics().horizontalAdvance(
                                               grid->text(0, c).trimmed()) > grid->colWidth(c))
                    return ::testing::AssertionFailure()
                           << name.toStdString() << " cuts its heading \"" << grid->text(0, c).toStdString() << "\"";
        if (const auto* grid = qobject_cast<const grid::Grid*>(control);
            grid && room.width() - window.frameGeometry().width() > kFrameAllowance &&
            grid->width() < grid->sizeHint().width())
            return ::testing::AssertionFailure() << name.toStdString() << " shows " << grid->width() << " of its "
                                                 << grid->sizeHint().width() << " columns' width";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace velto::test
