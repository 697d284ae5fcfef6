#include "ScreenKit.h"

#include "common/ErrorReporter.h"
#include "platform/dialogs/QtDialogs.h"

#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

namespace velto::ui {

bool guard(const std::function<void()>& body) {
    BusyPointer busy;
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        busy.release();
        ShowError(e);
        return false;
    }
}

int runModal(QDialog& window) {
    NormalPointer pointer;
    window.ensurePolished();
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    keepInside(window, workArea(window.parentWidget()));
    return window.exec();
}

QRect workArea(const QWidget* owner) {
    const QWidget* top = owner ? owner->window() : nullptr;
    QScreen* screen = top && top->screen() ? top->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // A window not shown yet has no place on the screen to keep to.
    if (!top || !top->isVisible())
        return available;
    const QRect own = top->frameGeometry();
    return available.isValid() && available.intersects(own) ? own & available : own;
}

namespace {

// What the window system draws around a shown top-level window.
QMargins frameOf(const QWidget& window) {
    const QRect inside = window.geometry(), outside = window.frameGeometry();
    return {inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
            outside.bottom() - inside.bottom()};
}

}  // namespace

void keepInside(QWidget& window, const QRect& area) {
    if (!area.isValid())
        return;
    // A window not shown yet will get the frame its owner has.
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QMargins frame = !window.isWindow()            ? QMargins()
                           : window.isVisible()          ? frameOf(window)
                           : owner && owner->isVisible() ? frameOf(*owner)
                                                         : QMargins();
    // A layout's minimum laid out for a wider screen gives way too: a window
    // squeezed on a small screen can still be seen, moved and closed.
    const QSize room = area.size().shrunkBy(frame);
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    if (least.width() > room.width() || least.height() > room.height())
        window.setMinimumSize(least.boundedTo(room));
    window.resize(window.size().boundedTo(room));
    const QSize outer = window.size().grownBy(frame);
    // pos() is where the frame starts, as move() takes it.
    QPoint at = window.testAttribute(Qt::WA_Moved) ? window.pos()
                                                   : area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // Should the window system keep it larger still, its top left corner,
    // title bar and all, stays on the area.
    at.setX(std::max(area.left(), std::min(at.x(), area.left() + area.width() - outer.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.top() + area.height() - outer.height())));
    window.move(at);
}

void waitResponsive(const std::function<bool()>& done) {
    if (done())
        return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(50);
    loop.exec();
}

QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* textBox(QWidget* parent, int width) {
    auto* box = new QLineEdit(parent);
    if (width > 0)
        box->setMaxLength(width);
    return box;
}

void exitOnEscape(QWidget& window, std::function<void()> exit) {
    static const QString kName = QStringLiteral("exitOnEscape");
    auto* shortcut = window.findChild<QShortcut*>(kName, Qt::FindDirectChildrenOnly);
    if (shortcut && !exit)
        return;
    if (shortcut)
        shortcut->disconnect();
    else {
        shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
        shortcut->setObjectName(kName);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    }
    QWidget* target = &window;
    QObject::connect(shortcut, &QShortcut::activated, target, [target, exit = std::move(exit)] {
        if (exit)
            exit();
        else
            target->close();
    });
}

QHBoxLayout* inRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    return row;
}

}  // namespace velto::ui
