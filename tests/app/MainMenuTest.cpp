/*
 * Builds the whole main window in a temporary application folder with the program's own screens
 * attached, then drives its menu and toolbar by item name and button number. A test can attach
 * windows that merely note their making, so that triggering an item shows which window was chosen
 * and whether it was made anew. The tests cover the tree of items, what is greyed or hidden,
 * modality, the choice of a window by company name, and rights by caption. After the registry
 * changes, the menu is refreshed before its items are looked at or triggered.
 */
#include "app/AttachScreens.h"
#include "shell/Main.h"
#include "shell/menu/MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::shell;

namespace {

class MainMenuTest : public ::testing::Test {
protected:
    // Declared before `main`, whose constructor takes its path: members are built in this order
    // and destroyed in reverse, so the folder outlasts the frame.
    QTemporaryDir appDir;  // the frame's application folder, the test's own
    Main main{appDir.path(), app::attachedScreens()};
    MainMenu& menu = main.menu();
    QStringList opened;  // windows made, in order

    // Attaches windows that record their making.
    void attach(std::initializer_list<const char*> names) {
        // The maker runs long after this loop has ended, so it captures `name` by value: a pointer
        // to a string literal, which stays valid.
        for (const char* name : names)
            main.registry().attach(QLatin1String(name), [this, name](Session&) {
                // Noted on making, not on showing: a window that is merely brought to the front
                // adds no second entry.
                opened << QLatin1String(name);
                auto* w = new QWidget;
                w->setObjectName(QLatin1String(name));
                return w;
            });
        menu.refresh();
    }
    // The pointer from item() is used unchecked, so `item` must name an entry of the menu.
    void trigger(const char* item) { menu.item(QLatin1String(item))->trigger(); }
};

TEST_F(MainMenuTest, TheTreeAsTheWindowDefinesIt) {
    // The texts are compared with their mnemonic marks, so moving the "&" in "M&IS" fails here as
    // a reordering would.
    QStringList tops;
    for (QAction* a : main.menuBar()->actions())
        tops << a->text();
    EXPECT_EQ(tops, (QStringList{"&Master", "&Process", "&Financial", "&Bills", "M&IS", "&Voucher", "&Security",
                                 "Mar&gin", "&Reports", "&Utilities", "&Window", "&Exit"}));
    // These are the direct actions of a menu: hidden items count, and a submenu counts as one
    // whatever it holds.
    const std::pair<const char*, int> sizes[] = {{"menu_masters", 20}, {"m_process", 28},     {"reports_sm3", 14},
                                                 {"m_bills", 3},       {"menu_mis", 18},      {"menu_voucher", 9},
                                                 {"m_security", 5},    {"m_margin", 9},       {"menu_commodity", 13},
                                                 {"menu_util", 23},    {"m_veltom_export", 4}};
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(menu.item(QLatin1String(name))->menu()->actions().size(), size) << name;

    QSet<QString> names;
    for (const MenuEntry& e : menuTree()) {
        // The "&" of a mnemonic counts towards the 50, since the caption is measured as written.
        EXPECT_LE(qstrlen(e.caption), 50) << e.name << ": the rights store captions of 50 characters";
        EXPECT_FALSE(names.contains(QLatin1String(e.name))) << e.name;
        names.insert(QLatin1String(e.name));
        EXPECT_EQ(menu.item(QLatin1String(e.name))->isVisible(), !e.hidden) << e.name;
    }
    // The loop above takes the tree's own `hidden` flag at its word; this fixed list catches a
    // flag that was changed.
    for (const char* hidden : {"gstst", "m_optmtmpost", "m_paycont1", "m_tradedetail", "m_cnlist", "m_omni", "expimp"})
        EXPECT_FALSE(menu.item(QLatin1String(hidden))->isVisible()) << hidden;
    // Qt draws a doubled "&" as one plain ampersand, where a single one would mark a mnemonic.
    EXPECT_EQ(menu.item(QStringLiteral("m_sbctaxmst"))->text(), QStringLiteral("SBC && KKC Tax Master"));
    QStringList buttons;
    for (int i = 1; i <= 8; ++i)
        buttons << menu.button(i)->text() + QLatin1Char('/') + menu.button(i)->toolTip();
    EXPECT_EQ(buttons.first(), QStringLiteral("Client Master/Use this Option for ADD/Edit Client Details"));
    EXPECT_EQ(buttons.last(), QStringLiteral("LOG OUT/To Log Out From Software"));
}

TEST_F(MainMenuTest, WindowsNotYetBuiltAreGreyedAndBuiltOnesOpenOnce) {
    // Nothing has been attached by the test yet, so these states come from the program's own
    // screens.
    for (const char* clients : {"m_bankacdetail", "m_clntgroup", "m_partylist"})
        EXPECT_TRUE(menu.item(QLatin1String(clients))->isEnabled()) << clients << ": the client windows are built";
    EXPECT_TRUE(main.registry().hasWindow(QLatin1String(menuEntry(QStringLiteral("m_omni"))->opens)))
        << "the hidden Omnisys item opens a built window";
    EXPECT_TRUE(menu.item(QStringLiteral("m_stupd"))->isEnabled()) << "the schema upgrade is built";
    EXPECT_TRUE(menu.item(QStringLiteral("m_para"))->isEnabled()) << "the parameters are built";
    EXPECT_TRUE(menu.item(QStringLiteral("import_sm1"))->isEnabled()) << "the trade import is built";
    EXPECT_TRUE(menu.button(2)->isEnabled()) << "and its button";
    EXPECT_TRUE(menu.item(QStringLiteral("fin_sm5"))->isEnabled()) << "the interest on debit balances is built";
    for (const char* masters : {"m_contspec", "import_sm3"})
        EXPECT_TRUE(menu.item(QLatin1String(masters))->isEnabled()) << masters;
    EXPECT_TRUE(menu.button(1)->isEnabled()) << "the client master is built";
    EXPECT_TRUE(menu.item(QStringLiteral("m_query"))->isEnabled()) << "the query builder is built";
    EXPECT_TRUE(menu.button(7)->isEnabled()) << "and its button";
    EXPECT_FALSE(menu.item(QStringLiteral("m_TrdRecon"))->isEnabled()) << "an item that opens nothing is greyed";
    EXPECT_TRUE(menu.item(QStringLiteral("m_veltom_export"))->isEnabled()) << "a heading opens its menu";
    EXPECT_FALSE(menu.item(QStringLiteral("m_blank"))->isEnabled());
    EXPECT_FALSE(menu.item(QStringLiteral("m_inspection"))->isEnabled());
    EXPECT_TRUE(menu.item(QStringLiteral("exit"))->isEnabled());
    EXPECT_TRUE(menu.button(8)->isEnabled());

    // These names replace windows the program already has: the items were enabled above, yet from
    // here on the recording makers run.
    attach({"contspec", "clntgroup", "FrmFAndOTradeImport", "querybld"});
    ASSERT_TRUE(menu.item(QStringLiteral("m_contspec"))->isEnabled());
    EXPECT_TRUE(menu.item(QStringLiteral("m_query"))->isEnabled()) << "menu and button open the same window";
    EXPECT_TRUE(menu.button(7)->isEnabled());
    trigger("m_contspec");
    trigger("m_contspec");
    EXPECT_EQ(opened, QStringList{"contspec"}) << "an open window comes to the front";
    // Fetches the window the triggers left open, to look at how it was shown.
    QWidget* contracts = main.openScreen(QStringLiteral("contspec"));
    ASSERT_TRUE(contracts);
    EXPECT_TRUE(contracts->isWindow());
    EXPECT_EQ(contracts->windowModality(), Qt::NonModal);

    trigger("m_clntgroup");
    QWidget* group = main.openScreen(QStringLiteral("clntgroup"));
    ASSERT_TRUE(group);
    // QMdiArea wraps a child window in a QMdiSubWindow, which becomes its parent; a window opened
    // on its own would fail this cast.
    auto* frame = qobject_cast<QMdiSubWindow*>(group->parentWidget());
    ASSERT_TRUE(frame) << "a child window of the main window";
    // Integer division: 6500 / 15 gives 433, and it is the frame that has this width, not the
    // widget inside it.
    EXPECT_EQ(frame->width(), 6500 / 15);

    menu.Toolbar1_ButtonClick(2);
    QWidget* import = main.openScreen(QStringLiteral("FrmFAndOTradeImport"));
    ASSERT_TRUE(import);
    EXPECT_EQ(import->windowModality(), Qt::NonModal) << "modeless from the toolbar";
    import->close();
    // No event loop runs here, so a deletion put off by close() is carried out by hand. Otherwise
    // the modeless window could still be found and brought forward in place of a new modal one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    trigger("import_sm1");
    import = main.openScreen(QStringLiteral("FrmFAndOTradeImport"));
    // Fetched anew, because the earlier pointer may refer to a deleted window.
    ASSERT_TRUE(import);
    EXPECT_EQ(import->windowModality(), Qt::ApplicationModal) << "modal from the menu";
    import->close();
    // Buttons are numbered 1 to 8, so 0 and 9 lie just outside; the calls need only return without
    // harm.
    menu.Toolbar1_ButtonClick(0);
    menu.Toolbar1_ButtonClick(9);
}

struct SwitchCase {
    const char* company;
    const char* item;
    const char* opens;
};

class CustomerSwitch : public MainMenuTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(CustomerSwitch, ChoosesTheWindowByTheCompanyName) {
    // Both windows of a pair are attached, so a wrong choice appears in `opened` under the other's
    // name.
    attach({"brokslab", "Brok_Pwd", "Batch_Process", "Batch_qut", "MG13Post", "MG13Post_XUPEN"});
    // Set after attach() has refreshed the menu, so the choice has to be made when the item is
    // triggered.
    main.session().vars.companyName = QLatin1String(GetParam().company);
    trigger(GetParam().item);
    EXPECT_EQ(opened, QStringList{QLatin1String(GetParam().opens)});
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowModality() == Qt::ApplicationModal)
            w->close();
}

// The near misses fix how names match: "ACORAL FX" contains "CORAL FX" but gets the ordinary
// window, and so does "coral fx", as case counts.
INSTANTIATE_TEST_SUITE_P(Cases, CustomerSwitch,
                         ::testing::Values(SwitchCase{"QOX BROKING", "brkquery", "Brok_Pwd"},
                                           SwitchCase{"QOB BROKING", "brkquery", "brokslab"},
                                           SwitchCase{"QUTAB SECURITIES", "m_batchprocess", "Batch_qut"},
                                           SwitchCase{"CORAL FX", "m_batchprocess", "Batch_qut"},
                                           SwitchCase{"ACORAL FX", "m_batchprocess", "Batch_Process"},
                                           SwitchCase{"coral fx", "m_batchprocess", "Batch_Process"},
                                           SwitchCase{"XUPENDRA", "m_margpost", "MG13Post_XUPEN"},
                                           SwitchCase{"TEST CO", "m_margpost", "MG13Post"}));

TEST_F(MainMenuTest, RightsGreyItemsAndTheButtonsOfTheirCaption) {
    attach({"PartymstNew", "ClientExport", "cmtmbills", "contspec"});
    // Rights are keyed by caption, not item name. Here "10000" greys what bears the caption, while
    // "01111" leaves "Contract Specification" enabled.
    menu.applyRights({{QStringLiteral("Client Master"), QStringLiteral("10000")},
                      {QStringLiteral("Daily MTM Bills"), QStringLiteral("10000")},
                      {QStringLiteral("Contract Specification"), QStringLiteral("01111")},
                      {QStringLiteral("&Exit"), QStringLiteral("10000")}});
    EXPECT_FALSE(menu.item(QStringLiteral("master_sm4"))->isEnabled());
    EXPECT_FALSE(menu.item(QStringLiteral("m_clientexport"))->isEnabled()) << "one caption, one right";
    EXPECT_FALSE(menu.button(1)->isEnabled()) << "caption \"Client Master\"";
    EXPECT_FALSE(menu.button(4)->isEnabled()) << "tool tip \"Daily MTM Bills\"";
    EXPECT_TRUE(menu.item(QStringLiteral("m_contspec"))->isEnabled());
    EXPECT_TRUE(menu.item(QStringLiteral("exit"))->isEnabled()) << "the log-out stays reachable";
    EXPECT_TRUE(menu.button(8)->isEnabled());

    // A second call replaces the first set of rights instead of adding to it: "Client Master" and
    // "Daily MTM Bills" are no longer named, so what they alone had greyed comes back.
    menu.applyRights({{QStringLiteral("&Master"), QStringLiteral("10000")}});
    EXPECT_FALSE(menu.item(QStringLiteral("menu_masters"))->isEnabled()) << "a locked top menu";
    EXPECT_FALSE(menu.item(QStringLiteral("master_sm4"))->isEnabled()) << "and all its items";
    EXPECT_FALSE(menu.button(1)->isEnabled()) << "the client master stands under \"&Master\"";
    EXPECT_TRUE(menu.item(QStringLiteral("m_clientexport"))->isEnabled()) << "the same caption under \"&Utilities\"";
    EXPECT_TRUE(menu.button(4)->isEnabled()) << "the next user's rights free the button again";
}

TEST_F(MainMenuTest, AccountsInTheCommonSchemaHideTheLedgerEntries) {
    const char* ledger[] = {"menu_voucher", "BNTR", "m_bankreconfrm", "fin_balconf", "m_balsheet", "balsh"};
    menu.setAccountsInSysadm(true);
    for (const char* name : ledger)
        EXPECT_FALSE(menu.item(QLatin1String(name))->isVisible()) << name;
    EXPECT_FALSE(menu.button(5)->isVisible());
    // The trial balance item is no ledger entry in this sense and stays while the others go.
    EXPECT_TRUE(menu.item(QStringLiteral("m_trbal"))->isVisible());
    // Switching back must restore all that was hidden, so the setting can change during the life
    // of one menu.
    menu.setAccountsInSysadm(false);
    for (const char* name : ledger)
        EXPECT_TRUE(menu.item(QLatin1String(name))->isVisible()) << name;
    EXPECT_TRUE(menu.button(5)->isVisible());
}

TEST_F(MainMenuTest, AttachedActionsRunInPlace) {
    int runs = 0;
    // The action captures `runs` by reference and makes no window. It is attached directly, not
    // through attach(), hence the refresh that follows.
    main.registry().attachAction(QStringLiteral("StartUpdation"), [&](Session&) { ++runs; });
    menu.refresh();
    ASSERT_TRUE(menu.item(QStringLiteral("m_stupd"))->isEnabled());
    trigger("m_stupd");
    // Checked with no event processing in between: the action has to run within trigger() itself.
    EXPECT_EQ(runs, 1);
}

}  // namespace
