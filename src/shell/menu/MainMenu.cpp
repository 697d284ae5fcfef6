/*
 * Builds the menu bar and the toolbar from menuTree() and toolbarButtons() and decides which
 * entries can be used. build makes the actions once and files them by entry name in items_;
 * refresh then sets their enabled state from what is attached to the registry, the user's rights
 * and the entry's own flag. applyRights stores new rights and refreshes again. Menu entries and
 * toolbar buttons both end in open, which chooses the window for the company and shows it, or runs
 * the action.
 */
#include "MainMenu.h"

#include "common/CompanySwitch.h"
#include "common/screens/ScreenKit.h"
#include "shell/GoToWindow.h"
#include "shell/Main.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace velto::shell {

namespace {

// Matched to toolbarButtons() by position: build takes the picture at the button's own index,
// unchecked, so the table may hold no more buttons than the eight pictures here.
const QStyle::StandardPixmap kButtonPictures[] = {
    QStyle::SP_FileDialogContentsView, QStyle::SP_ArrowDown,
    QStyle::SP_FileDialogDetailedView, QStyle::SP_FileIcon,
    QStyle::SP_DialogSaveButton,       QStyle::SP_FileDialogListView,
    QStyle::SP_FileDialogInfoView,     QStyle::SP_DialogCloseButton,
};

// The entries of the accounts kept in the common "SYSADM" schema.
const char* const kLedgerEntries[] = {"menu_voucher", "BNTR", "m_bankreconfrm", "fin_balconf", "m_balsheet", "balsh"};
// Counted from 1, as button() expects: 5 is buttons_[4].
constexpr int kVoucherButton = 5;

}  // namespace

MainMenu::MainMenu(Main& main, ScreenRegistry& registry) : QObject(&main), main_(main), registry_(registry) {
    // build must come first: refresh uses the actions it stores in items_, buttons_ and
    // goToWindow_.
    build();
    refresh();
}

void MainMenu::build() {
    QMenuBar* bar = main_.menuBar();
    QMenu* topMenu = nullptr;
    QMenu* subMenu = nullptr;
    QString topCaption;
    const auto tree = menuTree();
    for (size_t i = 0; i < tree.size(); ++i) {
        const MenuEntry& entry = tree[i];
        if (entry.isTop())
            topCaption = entry.captionText();
        // Both the usual window and the company's variant are registered under this caption,
        // because target() chooses between them only when asked. Actions are not windows and are
        // left out.
        for (const char* window : {entry.opens, entry.variant})
            if (window && entry.show != Show::Action)
                registry_.placeInMenu(QLatin1String(window), {entry.captionText(), topCaption});
        // An entry of level 1 heads a submenu only if the next entry has level 2. Levels 1, 2, 2,
        // 1 at the end of the tree give a submenu of two items and then a plain item; the size
        // check covers that last entry.
        const bool opensSubMenu = entry.level == 1 && i + 1 < tree.size() && tree[i + 1].level == 2;
        QAction* action = nullptr;
        // Sits on the bar without a menu. It must have no entries below it, since topMenu still
        // points to the menu before.
        if (entry.isTop() && entry.show == Show::Action) {
            action = bar->addAction(entry.captionText());
        } else if (entry.isTop()) {
            topMenu = bar->addMenu(entry.captionText());
            topMenu->setObjectName(QLatin1String(entry.name));
            action = topMenu->menuAction();
        } else if (opensSubMenu) {
            subMenu = topMenu->addMenu(entry.captionText());
            subMenu->setObjectName(QLatin1String(entry.name));
            action = subMenu->menuAction();
        } else {
            action = (entry.level == 2 ? subMenu : topMenu)->addAction(entry.captionText());
        }
        // A heading's action opens its menu by itself; only entries without a menu need open().
        if (!action->menu())
            connect(action, &QAction::triggered, this, [this, &entry] { open(entry); });
        action->setObjectName(QLatin1String(entry.name));
        action->setVisible(!entry.hidden);
        items_.insert(QLatin1String(entry.name), action);
    }

    // Beside the menu tree, whose order and captions the menu rights number:
    // the windows that nothing else opens, by caption.
    auto* windowMenu = new QMenu(QStringLiteral("&Window"), bar);
    windowMenu->setObjectName(QStringLiteral("menu_window"));
    goToWindow_ = windowMenu->addAction(QStringLiteral("&Go to Window..."));
    goToWindow_->setObjectName(QStringLiteral("m_gotowindow"));
    goToWindow_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(goToWindow_, &QAction::triggered, this, [this] { ui::guard([this] { goToWindow(); }); });
    // Inserted before "exit", which is found only because the loop above has already filled
    // items_.
    bar->insertMenu(items_.value(QStringLiteral("exit")), windowMenu);

    QToolBar* toolbar = main_.Toolbar1;
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(32, 32));
    // On an empty toolbar this is null, and insertAction then appends; either way the buttons keep
    // the order of the table.
    QAction* selector = toolbar->actions().value(0);  // the exchange selector stands after the buttons
    int index = 0;
    for (const ToolbarButton& b : toolbarButtons()) {
        auto* action = new QAction(QApplication::style()->standardIcon(kButtonPictures[index]),
                                   QString::fromLatin1(b.caption), toolbar);
        action->setToolTip(QString::fromLatin1(b.toolTip));
        toolbar->insertAction(selector, action);
        // The index is captured by value, before the increment below; the first button sends 1.
        connect(action, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index + 1); });
        buttons_.append(action);
        ++index;
    }
}

// An index outside the buttons gives null, as value() returns a default then.
QAction* MainMenu::button(int index) const { return buttons_.value(index - 1); }

QString MainMenu::target(const MenuEntry& entry) const {
    // Asked anew at each call, so refresh and open agree on the window as long as the session's
    // company is the same.
    if (entry.variant && matchesCompany(main_.session().vars, entry.variantPatternList()))
        return QLatin1String(entry.variant);
    return QLatin1String(entry.opens);
}

bool MainMenu::available(const QString& opens, Show show) const {
    switch (show) {
    case Show::None:
        return false;
    case Show::Action:
        // The log-out needs no registration, because open() hands it to the main window itself.
        return opens == QLatin1String(kLogOutAction) || registry_.hasAction(opens);
    default:
        return registry_.hasWindow(opens);
    }
}

void MainMenu::refresh() {
    int index = 0;
    for (const ToolbarButton& b : toolbarButtons()) {
        const QString opens = QLatin1String(b.opens);
        // A button is checked by the name of what it opens, whereas a menu entry below is checked
        // by its caption and that of its top menu.
        buttons_[index++]->setEnabled(available(opens, b.show) && !registry_.isLocked(opens, rights_));
    }
    goToWindow_->setEnabled(!registry_.windowsByCaption().isEmpty());
    QString topCaption;
    for (const MenuEntry& entry : menuTree()) {
        const QString caption = entry.captionText();
        if (entry.isTop())
            topCaption = caption;
        // The log-out stays reachable whatever the rights say.
        const bool logOut = entry.opens && qstrcmp(entry.opens, kLogOutAction) == 0;
        QAction* item = items_.value(QLatin1String(entry.name));
        // A heading opens its menu; any other entry needs its window or action attached.
        const bool opens = item->menu() || available(target(entry), entry.show);
        item->setEnabled(logOut || (!entry.disabled && !rights_.isLocked(caption, topCaption) && opens));
    }
}

QList<ScreenRegistry::ByCaption> MainMenu::windowsToGoTo() const {
    QList<ScreenRegistry::ByCaption> windows;
    // The same two tests as for the toolbar buttons, so a window locked for the user is not
    // offered in the box either.
    for (const ScreenRegistry::ByCaption& w : registry_.windowsByCaption())
        if (registry_.hasWindow(w.name) && !registry_.isLocked(w.name, rights_))
            windows.append(w);
    return windows;
}

void MainMenu::goToWindow() {
    GoToWindow box(windowsToGoTo(), &main_);
    // Opens modeless and without the entry's width, whatever the menu entry itself asks for.
    // Accepting with nothing picked opens nothing.
    if (ui::runModal(box) == QDialog::Accepted && !box.picked().isEmpty())
        main_.showScreen(box.picked(), Show::Modeless);
}

void MainMenu::applyRights(const MenuRights& rights) {
    // Stored first, because refresh reads rights_ and not the argument.
    rights_ = rights;
    refresh();
}

void MainMenu::setAccountsInSysadm(bool inSysadm) {
    // Works on visibility, which refresh does not touch, so entries hidden here stay hidden when
    // the rights change. Each name in the list must be that of a menu tree entry, as the action
    // found is used unchecked.
    for (const char* name : kLedgerEntries)
        items_.value(QLatin1String(name))->setVisible(!inSysadm);
    button(kVoucherButton)->setVisible(!inSysadm);
}

void MainMenu::setOptionMtmPostingVisible(bool visible) {
    items_.value(QStringLiteral("m_optmtmpost"))->setVisible(visible);
}

void MainMenu::open(const MenuEntry& entry) {
    if (entry.show == Show::None)
        return;
    const QString name = target(entry);
    // Failures while opening end in this guard, for menu and toolbar alike.
    ui::guard([&] {
        if (entry.show != Show::Action)
            main_.showScreen(name, entry.show, entry.widthTwips);
        else if (name == QLatin1String(kLogOutAction))
            main_.exit_Click();
        else
            registry_.call(name);
    });
}

void MainMenu::Toolbar1_ButtonClick(int index) {
    const auto buttons = toolbarButtons();
    if (index < 1 || index > int(buttons.size()))
        return;
    // Wrapping the button in a menu entry sends it down the same path as a menu click. The entry
    // can be local, since open() uses it only during the call.
    MenuEntry entry;
    entry.opens = buttons[index - 1].opens;
    entry.show = buttons[index - 1].show;
    open(entry);
}

}  // namespace velto::shell
