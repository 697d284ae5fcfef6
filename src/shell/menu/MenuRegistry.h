#pragma once

#include "common/Session.h"

#include <QHash>
#include <functional>

class QWidget;

namespace velto::shell {

// The windows and in-place actions that the menu and the toolbar open, by
// the names the menu tree gives them ("PartymstNew", "StartUpdation"). The
// parts of the program that build them attach them here; an entry whose
// window or action is not attached stays visible and greyed.
class MenuRegistry {
public:
    // Makes the window, unparented; the main window shows it as the menu says
    // and deletes it when it closes.
    using Window = std::function<QWidget*(Session&)>;
    using Action = std::function<void(Session&)>;

    void attach(const QString& window, Window make) { windows_.insert(window, std::move(make)); }
    void attachAction(const QString& action, Action run) { actions_.insert(action, std::move(run)); }

    const Window* window(const QString& name) const {
        auto it = windows_.constFind(name);
        return it == windows_.cend() ? nullptr : &*it;
    }
    const Action* action(const QString& name) const {
        auto it = actions_.constFind(name);
        return it == actions_.cend() ? nullptr : &*it;
    }

private:
    QHash<QString, Window> windows_;
    QHash<QString, Action> actions_;
};

}  // namespace velto::shell
