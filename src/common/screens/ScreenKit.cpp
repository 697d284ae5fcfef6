#include "ScreenKit.h"

#include "common/ErrorReporter.h"
#include "platform/dialogs/QtDialogs.h"

#include <QAction>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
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
    openAtItsSize(window);
    keepInside(window, workArea(window.parentWidget()));
    return window.exec();
}

void openAtItsSize(QWidget& window) {
    window.ensurePolished();
    // Its layout's whole size, or the size its maker gave it where that is
    // larger: the window system's own first size keeps to two thirds of the
    // screen, and a size in twips from an older form can be smaller than its
    // controls, either of which cuts a form's last columns off where the
    // main window has the room.
    const bool given = window.testAttribute(Qt::WA_Resized);
    const QSize hint = window.sizeHint();
    if (!hint.isValid()) {
        // No layout: the window places its controls itself.
        if (!given)
            window.adjustSize();
        return;
    }
    QSize size = hint.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    if (given)
        size = size.expandedTo(window.size());
    window.resize(size);
}

void growToItsSize(QWidget& window) {
    const QSize hint = window.sizeHint();
    if (!hint.isValid() || (hint.width() <= window.width() && hint.height() <= window.height()))
        return;
    window.resize(window.size().expandedTo(hint));
    // Only a window of its own has a work area to keep to.
    if (window.isWindow())
        keepInside(window, workArea(window.parentWidget()));
}

QRect workArea(const QWidget* owner) {
    // The outermost window the owner belongs to: a window opened from a small
    // form of the main window opens over the main window, not squeezed into
    // the form.
    const QWidget* top = owner ? owner->window() : nullptr;
    while (top && top->parentWidget())
        top = top->parentWidget()->window();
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
    answerCaptionKey(*b);
    return b;
}

QKeySequence captionKey(const QString& caption) {
    static const QRegularExpression named(
        QStringLiteral(R"(\(\s*((?:(?:Ctrl|Alt|Shift)\+)*F\d{1,2}|(?:(?:Ctrl|Alt|Shift)\+)+[A-Z]|Esc)\s*\))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = named.match(caption);
    return match.hasMatch() ? QKeySequence::fromString(match.captured(1)) : QKeySequence();
}

namespace {

// The screen a widget belongs to: its top-level window, or the window inside
// a frame of the main window's area.
QWidget* screenOf(QWidget* widget) {
    while (!widget->isWindow() && widget->parentWidget() && !qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        widget = widget->parentWidget();
    return widget;
}

// Presses the buttons whose captions name a key when the key reaches their
// screen unanswered: a menu item or shortcut of the screen's own takes the key
// first, and so does a box or grid that answers it itself (F3 in a code box).
class CaptionKeys : public QObject {
public:
    explicit CaptionKeys(QWidget& screen) : QObject(&screen) { screen.installEventFilter(this); }

    static CaptionKeys& of(QWidget& screen) {
        for (QObject* child : screen.children())
            if (auto* keys = dynamic_cast<CaptionKeys*>(child))
                return *keys;
        return *new CaptionKeys(screen);
    }
    void add(const QKeySequence& key, QAbstractButton& button) { buttons_.append({key, &button}); }
    bool answers(const QKeySequence& key) const {
        return std::any_of(buttons_.begin(), buttons_.end(), [&](const auto& b) { return b.first == key && b.second; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(press->keyCombination());
        for (const auto& [key, button] : std::as_const(buttons_))
            if (button && key == pressed && button->isVisible() && button->isEnabled()) {
                button->click();
                return true;
            }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<std::pair<QKeySequence, QPointer<QAbstractButton>>> buttons_;
};

// Waits for the button's first showing, when it stands in its screen.
class CaptionKeyOnShow : public QObject {
public:
    explicit CaptionKeyOnShow(QAbstractButton& button) : QObject(&button) { button.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* button = static_cast<QAbstractButton*>(watched);
            button->removeEventFilter(this);
            // The caption as the window set it by its showing; Esc is every
            // window's Exit already (exitOnEscape, a dialog's own).
            const QKeySequence key = captionKey(button->text());
            if (!key.isEmpty() && key != QKeySequence(Qt::Key_Escape))
                CaptionKeys::of(*screenOf(button)).add(key, *button);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void answerCaptionKey(QAbstractButton& button) { new CaptionKeyOnShow(button); }

bool answersKey(const QWidget& screen, const QKeySequence& key) {
    for (const QAction* action : screen.findChildren<QAction*>())
        if (action->isEnabled() && action->shortcuts().contains(key))
            return true;
    for (const QShortcut* shortcut : screen.findChildren<QShortcut*>())
        if (shortcut->isEnabled() && shortcut->keys().contains(key))
            return true;
    for (QObject* child : screen.children())
        if (auto* keys = dynamic_cast<CaptionKeys*>(child); keys && keys->answers(key))
            return true;
    return false;
}

QProgressBar* progressBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    QSizePolicy keepRoom = bar->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(keepRoom);
    bar->hide();
    return bar;
}

QWidget* roomOf(QWidget& widget) {
    auto* room = new QWidget(widget.parentWidget());
    auto* layout = new QVBoxLayout(room);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&widget);
    return room;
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
