/*
 * Makes windows by name from registered factories, opens them, and reports what they answer.
 * Factories are attached and a session bound first: making a window without a session throws,
 * while an unknown name brings only a message. show() and open() both check the menu rights before
 * make() runs. show() places the window and returns at once, reusing one already open under that
 * name; a modal open() waits until the window closes and then reads its answer. call() runs a
 * registered action, on a window only when that window is open already.
 */
#include "ScreenRegistry.h"

#include "ScreenKit.h"
#include "platform/dialogs/QtDialogs.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <stdexcept>

namespace velto {

namespace {

// Ends a wait when the window closes.
class CloseWatch : public QObject {
public:
    CloseWatch(QWidget* window, QEventLoop& loop) : QObject(window), loop_(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Hide counts too: a window put away by hide() gets no close event, and the wait would go
        // on without it.
        if (event->type() == QEvent::Close || event->type() == QEvent::Hide)
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

// A menu caption as the menu shows it: "&" marks the access key, "&&" shows "&".
QString shownCaption(const QString& caption) {
    // "&Sales && Stock" gives "Sales & Stock": each "&" is skipped and the character after it is
    // kept, even when that is another "&". A single "&" at the very end is dropped.
    QString shown;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            ++i;
            if (i == caption.size())
                break;
        }
        shown += caption[i];
    }
    return shown;
}

}  // namespace

QString notAvailableText(const QString& name) { return name + QStringLiteral(": not available in this version"); }

// The attach() forms take factories of different shapes and store them in one, so make() has a
// single way to call them. Inputs given to a window whose factory takes none are dropped without a
// message. Attaching a name again replaces its factory.
void ScreenRegistry::attach(const QString& name, Make make) {
    windows_.insert(name, [make = std::move(make)](ScreenRegistry&, Session& s, const QVariantMap& inputs) {
        return make(s, inputs);
    });
}

void ScreenRegistry::attach(const QString& name, std::function<QWidget*(Session&)> make) {
    windows_.insert(name,
                    [make = std::move(make)](ScreenRegistry&, Session& s, const QVariantMap&) { return make(s); });
}

void ScreenRegistry::attach(const QString& name, MakeOpener make) {
    windows_.insert(name, [make = std::move(make)](ScreenRegistry& registry, Session& s, const QVariantMap&) {
        return make(s, registry);
    });
}

void ScreenRegistry::attach(const QString& name, MakeOpenerWithInputs make) {
    windows_.insert(name, [make = std::move(make)](ScreenRegistry& registry, Session& s, const QVariantMap& inputs) {
        return make(s, registry, inputs);
    });
}

void ScreenRegistry::attachAction(const QString& window, const QString& action, WindowAction run) {
    windowActions_[window].emplace(action, std::move(run));
}

// The session is kept by address, not copied, so it must live as long as windows are made through
// this registry.
void ScreenRegistry::bind(Session& session, QWidget* mainWindow, QMdiArea* area) {
    session_ = &session;
    mainWindow_ = mainWindow;
    area_ = area;
}

void ScreenRegistry::refuseMissing(const QString& name) const {
    ui::inform(ui::applicationTitle(), notAvailableText(name), mainWindow_);
}

// Places in the menus win. Only a window without them falls back to the list by caption, where the
// item named in its rights stands in for it; if no menu holds that item, its caption is used with
// an empty top menu.
QList<ScreenRegistry::MenuPlace> ScreenRegistry::placesOf(const QString& window) const {
    if (const auto places = places_.value(window); !places.isEmpty())
        return places;
    for (const ByCaption& w : byCaption_) {
        if (w.name != window || w.rights.isEmpty())
            continue;
        // The item of its rights stands where the menu holds that caption.
        for (const QList<MenuPlace>& places : places_)
            for (const MenuPlace& place : places)
                if (place.caption == w.rights)
                    return {place};
        return {{w.rights, {}}};
    }
    return {};
}

// A window reached from two menu items is locked only when both are: one open item is enough to
// let it through. The empty list is tested first because all_of is true of nothing, which would
// lock every window without a place.
bool ScreenRegistry::isLocked(const QString& window, const MenuRights& rights) const {
    const auto places = placesOf(window);
    return !places.isEmpty() && std::all_of(places.cbegin(), places.cend(), [&](const MenuPlace& place) {
        return rights.isLocked(place.caption, place.topMenu);
    });
}

// True means the user has been told and the caller must stop. A window with no place is let
// through before any rights are read, which also makes the first() below valid.
bool ScreenRegistry::refuseLocked(const QString& name) const {
    // Before a log-in there are no rights to read.
    if (!session_ || session_->vars.loginUserId.isEmpty() || placesOf(name).isEmpty() ||
        !isLocked(name, readMenuRights(*session_)))
        return false;
    // A window listed by caption goes by its own; a menu's by its item's.
    QString caption = shownCaption(placesOf(name).first().caption);
    for (const ByCaption& w : byCaption_)
        if (w.name == name)
            caption = w.caption;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("You are not Authorised to use %1!").arg(caption),
               mainWindow_);
    return true;
}

QWidget* ScreenRegistry::make(const QString& name, const QVariantMap& inputs) {
    auto it = windows_.constFind(name);
    if (it == windows_.cend()) {
        refuseMissing(name);
        return nullptr;
    }
    if (!session_)
        throw std::logic_error("the screen registry is not bound to a session");
    return (*it)(*this, *session_, inputs);
}

QWidget* ScreenRegistry::place(QWidget* window, Modality modality, int widthTwips) {
    QWidget* frame = window;
    ui::openAtItsSize(*window);
    // A dialog closes on Esc of its own.
    if (!qobject_cast<QDialog*>(window))
        ui::exitOnEscape(*window);
    if (modality == Modality::Child && area_) {
        frame = area_->addSubWindow(window);
        // Exit closes the window inside the frame: the frame goes with it,
        // leaving no empty sub-window behind, nor its name in the title.
        // Queued: a frame closed by its own button is gone by then, and its
        // pending call with it.
        QObject::connect(window, &QObject::destroyed, frame, &QWidget::close, Qt::QueuedConnection);
    } else {
        // Qt::Window keeps it a window of its own; setParent without it would embed it in the main
        // window. A Child window lands here too when there is no area to hold it.
        if (mainWindow_)
            window->setParent(mainWindow_, window->windowFlags() | Qt::Window);
        if (modality == Modality::Modal)
            window->setWindowModality(Qt::ApplicationModal);
    }
    if (widthTwips > 0)
        frame->resize(ui::twips(widthTwips), frame->height());
    // Shown before it is fitted, because keepInside can measure a window's real frame only once it
    // is visible. setParent also hides a window, so the show has to come after it.
    frame->show();
    // A main window not shown yet (a test's) has no area to keep to.
    if (frame == window)
        ui::keepInside(*window, ui::workArea(mainWindow_));
    else if (area_->isVisible())
        ui::keepInside(*frame, QRect(QPoint(), area_->viewport()->size()));
    return window;
}

QWidget* ScreenRegistry::show(const QString& name, const QVariantMap& inputs, Modality modality, int widthTwips) {
    if (refuseLocked(name))
        return nullptr;
    // A window already open comes to the front as it stands: the inputs, modality and width of
    // this call are not applied to it.
    if (QWidget* open = open_.value(name)) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget()); frame && area_)
            area_->setActiveSubWindow(frame);
        open->raise();
        open->activateWindow();
        return open;
    }
    QWidget* window = make(name, inputs);
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    open_.insert(name, window);
    return place(window, modality, widthTwips);
}

ScreenAnswer ScreenRegistry::open(const QString& name, const QVariantMap& inputs, Modality modality) {
    if (refuseLocked(name))
        return {};
    // Such a window is still open when show() returns, so there is no answer to read. A refused
    // window gives the same empty answer.
    if (modality != Modality::Modal) {
        show(name, inputs, modality);
        return {};
    }
    QWidget* window = make(name, inputs);
    if (!window)
        return {};
    // The window is not set to delete itself on closing, as show() does, because its answer is
    // read afterwards. Should it be deleted during the wait all the same, this pointer turns null
    // and the answer stays empty.
    QPointer<QWidget> guard(window);
    open_.insert(name, window);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        // The parent is set before runModal, which takes the work area from it.
        if (mainWindow_)
            dialog->setParent(mainWindow_, dialog->windowFlags() | Qt::Dialog);
        ui::runModal(*dialog);
    } else {
        QEventLoop loop;
        new CloseWatch(window, loop);
        place(window, Modality::Modal, 0);
        // Lifts a calling handler's hourglass while the user works in the window, as runModal does
        // for dialogs.
        ui::NormalPointer pointer;
        loop.exec();
    }
    ScreenAnswer answer;
    if (const auto* answering = dynamic_cast<const AnsweringScreen*>(guard.data()))
        answer = answering->answer();
    // Deleted from the event loop, not here, so events still under way for the window can finish
    // first.
    if (guard)
        guard->deleteLater();
    return answer;
}

void ScreenRegistry::call(const QString& name, const QString& action) {
    if (action.isEmpty()) {
        auto it = actions_.constFind(name);
        if (it == actions_.cend()) {
            refuseMissing(name);
            return;
        }
        if (!session_)
            throw std::logic_error("the screen registry is not bound to a session");
        (*it)(*session_);
        return;
    }
    const auto actions = windowActions_.value(name);
    // Refused only when neither the window nor the action is known. A registered window that is
    // closed, or that lacks this action, lets the call pass without effect; call() does not open
    // it.
    if (!windows_.contains(name) && !actions.contains(action)) {
        refuseMissing(name);
        return;
    }
    QWidget* window = open_.value(name);
    if (window && actions.contains(action))
        actions.value(action)(window);
}

}  // namespace velto
