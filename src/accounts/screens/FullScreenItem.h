#pragma once

#include <QAction>
#include <QWidget>
#include <functional>

namespace velto::accounts {

// "Full Screen" (Ctrl+F) of the report windows' Options: a checkable item,
// off when the window opens, that fills the screen with the window while it
// is ticked; `more` lets a window with a viewer give it the whole window too.
inline QAction* fullScreenItem(QWidget* window, std::function<void(bool)> more = {}) {
    auto* item = new QAction(QStringLiteral("Full Screen"), window);
    item->setCheckable(true);
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    item->setShortcutContext(Qt::WindowShortcut);
    window->addAction(item);
    QObject::connect(item, &QAction::toggled, window, [window, more = std::move(more)](bool ticked) {
        window->setWindowState(ticked ? (window->windowState() | Qt::WindowMaximized)
                                      : (window->windowState() & ~Qt::WindowMaximized));
        if (more)
            more(ticked);
    });
    return item;
}

}  // namespace velto::accounts
