#pragma once

#include "common/MenuRights.h"
#include "common/Session.h"

#include <QHash>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <functional>

class QMdiArea;

namespace velto {

// What a window, a drill-down or an action that nothing attaches says when
// asked for: "<name>: not available in this version".
QString notAvailableText(const QString& name);

// How a window shows: inside the main window, beside it, or blocking it.
enum class Modality { Child, Modeless, Modal };

// What a window opened for an answer gives back: whether the user picked
// something, and what (the keys are the window's, documented where it is
// attached).
struct ScreenAnswer {
    bool picked = false;
    QVariantMap results;
};

// A window that answers the one who opened it, a look-up say.
class AnsweringScreen {
public:
    virtual ~AnsweringScreen() = default;
    virtual ScreenAnswer answer() const = 0;
};

// The windows and in-place actions of the program by name ("PartymstNew",
// "StartUpdation"), filled once by the program from every subsystem. The
// main menu and the toolbar open them; a window of an earlier subsystem opens
// a later subsystem's window through here, by name. A menu item whose name
// has nothing attached, or that opens nothing, stays visible and greyed
// wherever it appears.
class ScreenRegistry {
public:
    // Makes the window, unparented; `inputs` are what the opener sets (the
    // window's defaults otherwise).
    using Make = std::function<QWidget*(Session&, const QVariantMap& inputs)>;
    using Run = std::function<void(Session&)>;
    using WindowAction = std::function<void(QWidget* window)>;

    // A window that opens others by name gets the registry that makes it.
    using MakeOpener = std::function<QWidget*(Session&, ScreenRegistry&)>;
    // ... and takes what its opener sets.
    using MakeOpenerWithInputs = std::function<QWidget*(Session&, ScreenRegistry&, const QVariantMap& inputs)>;

    void attach(const QString& name, Make make);
    void attach(const QString& name, std::function<QWidget*(Session&)> make);
    void attach(const QString& name, MakeOpener make);
    void attach(const QString& name, MakeOpenerWithInputs make);
    // An in-place action of the menu ("StartUpdation").
    void attachAction(const QString& name, Run run) { actions_.emplace(name, std::move(run)); }
    // An action of window `window` that others may call while it is open ("Get Data").
    void attachAction(const QString& window, const QString& action, WindowAction run);

    bool hasWindow(const QString& name) const { return windows_.contains(name); }
    // Every window attached, by name.
    QStringList windowNames() const { return windows_.keys(); }

    // A window that no menu item and no other window opens, offered by its
    // caption in the main window's "Go to Window" box to the users whose
    // rights leave the menu item `rights` usable (empty: to every user).
    struct ByCaption {
        QString name;
        QString caption;
        QString rights;
    };
    void listByCaption(const QString& name, const QString& caption, const QString& rights) {
        byCaption_.append({name, caption, rights});
    }
    const QList<ByCaption>& windowsByCaption() const { return byCaption_; }

    // Where a menu item that opens `window` stands: its caption and the top
    // menu above it. The main window says so for every item of its menu.
    struct MenuPlace {
        QString caption;
        QString topMenu;
    };
    void placeInMenu(const QString& window, const MenuPlace& place) { places_[window].append(place); }
    // Whether `rights` close the window: every menu item that opens it is
    // locked, or, for a window listed by caption, the item of its rights.
    // Every door asks this: the menu, the toolbar, "Go to Window" and a
    // window opening another by name. A window no item stands for is open.
    bool isLocked(const QString& window, const MenuRights& rights) const;
    // The action `action` attached to window `window`, to run on a window of
    // that kind whether or not the registry opened it; empty when none is.
    WindowAction windowAction(const QString& window, const QString& action) const {
        return windowActions_.value(window).value(action);
    }
    bool hasAction(const QString& name) const { return actions_.contains(name); }

    // The session the windows work on, the main window that owns them and
    // the area that holds child windows (none: they show on their own).
    void bind(Session& session, QWidget* mainWindow, QMdiArea* area);

    // Shows the window as `modality` says without waiting, creating it when it
    // is not open; an open one comes to the front. `widthTwips` sets its width
    // first. The window deletes itself when closed. Nothing attached: says so
    // (notAvailableText) and gives nullptr; open() and call() say so too.
    QWidget* show(const QString& name, const QVariantMap& inputs = {}, Modality modality = Modality::Child,
                  int widthTwips = 0);
    // Opens a new window of `name`. Modal: waits until it closes and gives its
    // answer (a window that gives none picked nothing); otherwise as show().
    ScreenAnswer open(const QString& name, const QVariantMap& inputs = {}, Modality modality = Modality::Modal);
    // Runs `action` of the open window `name` (nothing when it is not open),
    // or, without an action, the in-place action `name`. A name with neither
    // attached says so.
    void call(const QString& name, const QString& action = {});

    // The open window of `name`, if any.
    QWidget* openWindow(const QString& name) const { return open_.value(name); }

private:
    QWidget* make(const QString& name, const QVariantMap& inputs);
    // Says "You are not Authorised to use <caption>!" (the window's caption
    // where it is listed by one, else its menu item's) when the logged-in
    // user's rights close `name`.
    bool refuseLocked(const QString& name) const;
    QList<MenuPlace> placesOf(const QString& window) const;
    void refuseMissing(const QString& name) const;
    QWidget* place(QWidget* window, Modality modality, int widthTwips);

    // The registry is a value the program moves into its main window: the
    // makers take the one that calls them.
    using Maker = std::function<QWidget*(ScreenRegistry&, Session&, const QVariantMap&)>;
    QHash<QString, Maker> windows_;
    QHash<QString, Run> actions_;
    QHash<QString, QHash<QString, WindowAction>> windowActions_;
    QHash<QString, QPointer<QWidget>> open_;
    QList<ByCaption> byCaption_;
    QHash<QString, QList<MenuPlace>> places_;
    Session* session_ = nullptr;
    QWidget* mainWindow_ = nullptr;
    QMdiArea* area_ = nullptr;
};

}  // namespace velto
