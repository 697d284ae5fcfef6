#pragma once

#include "MenuTree.h"
#include "common/MenuRights.h"
#include "common/screens/ScreenRegistry.h"

#include <QHash>
#include <QObject>

class QAction;

namespace velto::shell {

class Main;

// The main window's menu bar and toolbar buttons, built from the menu tree.
// An entry is enabled when its window (or action) is attached, it is not
// greyed at design, and the user's rights lock neither its caption nor the
// top menu above it; a toolbar button, when the rights leave some item that
// opens its window. The menu tells the registry where each window stands, so
// that every other way into a window asks the same.
class MainMenu : public QObject {
    Q_OBJECT
public:
    MainMenu(Main& main, ScreenRegistry& registry);

    // The action of a menu entry by object name (a top menu's menu action); nullptr for none.
    QAction* item(const QString& name) const { return items_.value(name); }
    // Toolbar button 1 to 8.
    QAction* button(int index) const;

    // ApplyMenuRights: the user's rights on every entry and button.
    void applyRights(const MenuRights& rights);
    // Enabled states again, after windows were attached.
    void refresh();
    // The ledger tables live in "SYSADM": the voucher menu, its toolbar
    // button and the bank and final-account entries are hidden.
    void setAccountsInSysadm(bool inSysadm);
    void setOptionMtmPostingVisible(bool visible);

    // What a click on an entry or a button does.
    void open(const MenuEntry& entry);
    void Toolbar1_ButtonClick(int index);

    // "Window" > "Go to Window...": the windows no menu item opens, listed by
    // caption, those the user's rights lock left out; the one picked opens.
    QAction* goToWindowItem() const { return goToWindow_; }
    QList<ScreenRegistry::ByCaption> windowsToGoTo() const;
    void goToWindow();

private:
    // The window or action that `entry` opens for the session's company.
    QString target(const MenuEntry& entry) const;
    bool available(const QString& opens, Show show) const;
    void build();

    Main& main_;
    ScreenRegistry& registry_;
    QHash<QString, QAction*> items_;
    QList<QAction*> buttons_;
    QAction* goToWindow_ = nullptr;
    MenuRights rights_;
};

}  // namespace velto::shell
