/*
 * Drives the main window as a user would, by menu items, toolbar buttons and the go-to window, and
 * checks which screens open under the rights stored in the database. Each test starts logged in as
 * ADMIN on the session owned by the main window. Rights travel from the menu table through
 * readMenuRights or a log-in to the menu, so a change in the table shows only after applyRights or
 * logInAccepted. Messages raised on the way are read from the scripted dialogs.
 */
#include "GridCells.h"
#include "ShellSession.h"
#include "app/AttachScreens.h"
#include "clients/screens/PartymstNew.h"
#include "common/MenuRights.h"
#include "shell/GoToWindow.h"
#include "shell/Main.h"
#include "shell/UserLogIn.h"
#include "shell/menu/MainMenu.h"
#include "utilities/screens/security/FrmPasswordChange.h"
#include "utilities/screens/security/FrmSecurityNew.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;
using namespace velto::shell;
using namespace velto::utilities;

namespace {

const Machine kHere{QStringLiteral("10.0.0.5"), QStringLiteral("pc5")};

// The user screens as the main menu opens them, after a real log-in made the
// user's rights from the menu tree.
class UserScreensTest : public test::ShellSession {
protected:
    void SetUp() override {
        ShellSession::SetUp();
        Session& s = main.session();
        // The connection is moved, not shared: from here on the main window's session owns it, and
        // tests must reach the database through main.session().
        s.con3 = std::move(session.con3);
        s.user = session.user;
        s.comdb = session.comdb;
        // The log-in comes before logInAccepted, which takes its outcome; a refused log-in stops
        // the set-up here.
        const LogInOutcome outcome =
            LogIn(s, QStringLiteral("admin"), QStringLiteral("secret1"), kHere, QStringLiteral("NSE"));
        ASSERT_EQ(outcome.result, LogInResult::Accepted);
        main.logInAccepted(outcome);
    }
    template <typename Screen>
    Screen* open(const char* item, const char* window) {
        // Checks that the item is enabled before triggering it, since a disabled action would do
        // nothing. The screen is then fetched by its window name, and the cast gives null if it is
        // of another class, so callers assert the pointer first.
        QAction* action = main.menu().item(QLatin1String(item));
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
        return qobject_cast<Screen*>(main.openScreen(QLatin1String(window)));
    }

    // Must stay declared before main, which takes its path when constructed. Members are destroyed
    // in reverse order, so the folder also outlives the main window.
    QTemporaryDir appFolder;
    Main main{appFolder.path(), app::attachedScreens()};
};

TEST_F(UserScreensTest, MenuSecurityEditsTheRightsTheLogInMade) {
    auto* security = open<FrmSecurityNew>("mnuSecutity", "FrmSecurityNew");
    ASSERT_TRUE(security);
    EXPECT_EQ(security->cboMainMenu->count(), 10) << "every top menu but \"&Exit\"";
    security->cboUserId->setCurrentText(QStringLiteral("ADMIN"));
    security->cboMainMenu->setCurrentText(QStringLiteral("J-Utilities"));
    security->cboMainMenu_Click();
    const QStringList names = test::gridColumn(security->Grid1, FrmSecurityNew::NameColumn);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.first(), QStringLiteral("Utilities"));
    // Grid rows count from 1 and the list from 0. A missing name gives -1 and so row 0, and the
    // heading Utilities gives row 1, so the check below accepts only a real item.
    const int row = static_cast<int>(names.indexOf(QStringLiteral("Change Password"))) + 1;
    ASSERT_GT(row, 1);
    const QStringList ids = test::gridColumn(security->Grid1, FrmSecurityNew::IdColumn);
    EXPECT_EQ(ids.first(), QStringLiteral("J"));
    // Starts at 2 because the first id is the bare letter J without a number. The letter is cut
    // off and the rest compared as a number, since as text J10 would come before J9.
    for (int i = 2; i < ids.size(); ++i)
        EXPECT_LT(ids[i - 1].mid(1).toInt(), ids[i].mid(1).toInt()) << "items by their number";

    // Locked here, the item is greyed when the rights are next applied.
    test::userTicks(security->Grid1, row, FrmSecurityNew::FirstFlagColumn, true);
    security->cmdSave_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Security Settings Successfully Saved"));
    // Saving writes the rights to the database; the menu greys the item after they are read again
    // and applied.
    main.menu().applyRights(readMenuRights(main.session()));
    EXPECT_FALSE(main.menu().item(QStringLiteral("util_sm1"))->isEnabled());
    // Locking one item leaves its neighbour in the same menu open.
    EXPECT_TRUE(main.menu().item(QStringLiteral("mnuSecutity"))->isEnabled());
}

TEST_F(UserScreensTest, TheClientMasterOpensOnceFromTheMenuAndTheToolbar) {
    // The exchanges the start-up would have read.
    main.session().exchanges = {QStringLiteral("BSE"), QStringLiteral("NSE")};
    // Set before the screen opens, because the form shows this exchange in Combo6 from the start.
    main.session().currentExchange = QStringLiteral("NSE");
    auto* screen = open<clients::PartymstNew>("master_sm4", "PartymstNew");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Client Detail"));
    EXPECT_EQ(screen->fields.text(QStringLiteral("Combo6")), QStringLiteral("NSE")) << "the main window's exchange";
    // The toolbar button leads to the same window as the menu item, so the pointer must not
    // change; a second instance would have a different one.
    main.menu().button(1)->trigger();
    EXPECT_EQ(main.openScreen(QStringLiteral("PartymstNew")), screen) << "the open one comes forward";
}

TEST_F(UserScreensTest, PasswordChangeServesTheNextLogIn) {
    auto* change = open<FrmPasswordChange>("util_sm1", "FrmPasswordChange");
    ASSERT_TRUE(change);
    change->OldPass->setText(QStringLiteral("secret1"));
    change->NewPass->setText(QStringLiteral("Fresh12"));
    change->ConfPass->setText(QStringLiteral("Fresh12"));
    // A real click, so the button's own connection is tested as well as the change behind it.
    change->Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Password Change Successfully."));
    Session& s = main.session();
    // The old password must fail before the new one is tried. The new one was typed as Fresh12 and
    // is accepted as FRESH12, as letter case does not count.
    EXPECT_EQ(LogIn(s, QStringLiteral("ADMIN"), QStringLiteral("SECRET1"), kHere, QStringLiteral("NSE")).result,
              LogInResult::InvalidUser);
    EXPECT_EQ(LogIn(s, QStringLiteral("ADMIN"), QStringLiteral("FRESH12"), kHere, QStringLiteral("NSE")).result,
              LogInResult::Accepted);
}

// "Window" > "Go to Window..." lists the windows no menu item opens by
// caption, leaves out those the user's rights lock, finds them by what is
// typed and opens the one picked.
TEST_F(UserScreensTest, GoToWindowOpensTheWindowsNoMenuItemOpensUnderTheUsersRights) {
    MainMenu& menu = main.menu();
    ASSERT_TRUE(menu.goToWindowItem()->isEnabled());
    // Asks the menu anew at each call, so the same helper serves before and after the rights
    // change.
    const auto listed = [&menu] {
        QStringList names;
        for (const auto& w : menu.windowsToGoTo())
            names << w.name;
        return names;
    };
    EXPECT_TRUE(listed().contains(QStringLiteral("smtpserver")));
    EXPECT_TRUE(listed().contains(QStringLiteral("tradeimp")));

    Session& s = main.session();
    // A leading 1 in SECTYPE locks the item. The update touches only the table, and the menu
    // follows with applyRights below.
    s.db().execute(
        QStringLiteral("UPDATE %1 SET SECTYPE = '10000' WHERE MNUNAME = 'Parameters'").arg(s.table(tables::CUMNUFILE)));
    menu.applyRights(readMenuRights(s));
    EXPECT_FALSE(listed().contains(QStringLiteral("smtpserver"))) << "under the parameters' rights";
    EXPECT_FALSE(listed().contains(QStringLiteral("FrmLogo")));
    // Windows that do not hang on the Parameters item stay listed, so the lock is not a general
    // one.
    EXPECT_TRUE(listed().contains(QStringLiteral("tradeimp")));

    QStringList shown;
    // Prepared before the trigger, because a modal window holds up the triggering call until it
    // closes. The captions are copied while the window is still open, and Return then picks the
    // match.
    auto box = test::onModal<GoToWindow>([&](GoToWindow& w) {
        w.Text1->setText(QStringLiteral("daily trade"));
        shown = w.shownCaptions();
        QTest::keyClick(w.Text1, Qt::Key_Return);
    });
    menu.goToWindowItem()->trigger();
    // Small letters and part of the caption are enough to find the window, and nothing else may
    // match.
    EXPECT_EQ(shown, QStringList{QStringLiteral("Daily Trade Import")});
    QWidget* opened = main.openScreen(QStringLiteral("tradeimp"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("Daily Trade Import"));
}

// A clerk whose items are all open, as after copying another user's rights,
// but whose "&Utilities" and "&Security" are locked: no way leads into their
// windows.
TEST_F(UserScreensTest, ALockedTopMenuClosesEveryWayIntoItsWindows) {
    addUser(QStringLiteral("CLERK"), QStringLiteral("clerk12"), QStringLiteral("01"));
    Session& s = main.session();
    const auto logIn = [&] {
        return LogIn(s, QStringLiteral("clerk"), QStringLiteral("clerk12"), kHere, QStringLiteral("NSE"));
    };
    // This first log-in creates the clerk's rows in the menu table. Without it the update below
    // would find nothing to change.
    ASSERT_EQ(logIn().result, LogInResult::Accepted) << "his rows are made";
    s.db().execute(QStringLiteral("UPDATE %1 SET SECTYPE = CASE WHEN MNUNAME IN ('&Utilities', '&Security') "
                                  "THEN '10000' ELSE '01111' END WHERE USERID = 'CLERK'")
                       .arg(s.table(tables::CUMNUFILE)));
    // Logs in again so that the outcome handed to the main window carries the changed rights.
    const LogInOutcome outcome = logIn();
    ASSERT_EQ(outcome.result, LogInResult::Accepted);
    main.logInAccepted(outcome);
    MainMenu& menu = main.menu();

    // These items have 01111 of their own, so they can be grey only because of the locked menus
    // above them.
    for (const char* item : {"mnuSecutity", "m_backup", "m_query", "util_sm1", "m_clientexport", "m_scripdetail"})
        EXPECT_FALSE(menu.item(QLatin1String(item))->isEnabled()) << item;
    EXPECT_TRUE(menu.item(QStringLiteral("master_sm4"))->isEnabled()) << "the client master of \"&Master\"";
    // The toolbar follows the same rule: just the button leading into a locked menu is off, and
    // the other seven stay on.
    EXPECT_FALSE(menu.button(7)->isEnabled()) << "Query Builder";
    for (int open : {1, 2, 3, 4, 5, 6, 8})
        EXPECT_TRUE(menu.button(open)->isEnabled()) << open;

    QStringList listed;
    for (const auto& w : menu.windowsToGoTo())
        listed << w.name;
    EXPECT_FALSE(listed.contains(QStringLiteral("FrmSecurity")));
    EXPECT_TRUE(listed.contains(QStringLiteral("tradeimp")));

    // By name, as "Go to Window", the toolbar and a window opening another
    // ask: client merging's "Click here for Backup" opens "backup".
    for (const char* name : {"FrmSecurity", "FrmSecurityNew", "FrmPasswordChange", "querybld"}) {
        // Showing by name passes round the greyed items, so the refusal has to come from the main
        // window itself, and no screen may exist afterwards.
        main.showScreen(QLatin1String(name), Show::Modeless);
        EXPECT_FALSE(main.openScreen(QLatin1String(name))) << name;
    }
    // The query builder stands last in the loop, so the latest message is the one about it.
    EXPECT_EQ(dialogs.last().text, QStringLiteral("You are not Authorised to use Query Builder!"));
    // A screen opening another goes through the registry, which must end in the same refusal.
    main.registry().show(QStringLiteral("backup"));
    EXPECT_FALSE(main.openScreen(QStringLiteral("backup")));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("You are not Authorised to use Backup Database!"));
}

}  // namespace
