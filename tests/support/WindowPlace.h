#pragma once

#include "common/screens/ScreenKit.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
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

}  // namespace velto::test
