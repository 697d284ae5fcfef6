/*
 * Exercises the older rights window, which shows a user's menu as a tree and the clicked item's
 * three flags as check boxes. Choosing or typing a user rebuilds the tree, clicking a node loads
 * its flags, and each click on a box writes them to MNUFILE at once, without a save button. The
 * copy row transfers flags between users by caption. CUMNUFILE holds the rights that decide
 * whether the window may be opened, and editing the tree must leave it alone.
 */
#include "TestDatabase.h"
#include "utilities/screens/AttachScreens.h"
#include "utilities/screens/security/FrmSecurity.h"
#include "utilities/security/OlderMenuRights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

using namespace velto;
using namespace velto::utilities;

namespace {

class FrmSecurityTest : public test::DatabaseTest {
protected:
    // The ids carry the tree: one digit is a menu, three digits an item below it, and 10101 lies a
    // level too deep to be shown. U2 shares only Masters and Parameters with U1 and has one
    // caption of his own, which separates overwriting from adding in the copy test.
    FrmSecurityTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        for (const char* user : {"U1", "U2"})
            insert(tables::USERFILE, {{"USERID", user}});
        struct Row {
            const char *user, *id, *caption, *sectype;
        } rows[] = {
            {"U1", "1", "Masters", "000"},    {"U1", "101", "Parameters", "010"}, {"U1", "102", "Branches", "100"},
            {"U1", "10101", "Deeper", "000"}, {"U1", "2", "Reports", "000"},      {"U1", "201", "Ledger", "110"},
            {"U2", "1", "Masters", "001"},    {"U2", "101", "Parameters", "001"}, {"U2", "2", "Only Mine", "100"},
        };
        for (const Row& r : rows)
            insert(tables::MNUFILE,
                   {{"USERID", r.user}, {"MNUID", r.id}, {"MNUNAME", r.caption}, {"SECTYPE", r.sectype}});
        // Shares user and caption with a MNUFILE row, so a write aimed at the wrong table would
        // change it.
        insert(tables::CUMNUFILE, {{"USERID", "U1"}, {"MNUNAME", "Parameters"}, {"SECTYPE", "01111"}});
    }
    // Gives an empty string when the user has no such caption.
    QString sectype(const char* user, const char* caption) {
        return db()
            .scalar("SELECT SECTYPE FROM " + table(tables::MNUFILE) + " WHERE USERID = ? AND MNUNAME = ?",
                    {QLatin1String(user), QLatin1String(caption)})
            .toString();
    }
    // Searches all levels and gives null when nothing matches, so it can also test whether a
    // caption is shown.
    static QTreeWidgetItem* node(FrmSecurity& w, const QString& caption) {
        const auto found = w.TrVw->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Joins the boxes in stored order: edit and delete first, view and print second, full lock
    // last.
    static QString boxes(const FrmSecurity& w) {
        return olderSectype({w.ChkEditDel->isChecked(), w.ChkViewPrint->isChecked(), w.ChkFullLock->isChecked()});
    }
};

TEST_F(FrmSecurityTest, TheFlagsOfAClickedItemAreShownAndSavedAsTheBoxesAreClicked) {
    FrmSecurity w(session);
    // The tree is still empty, so a node is made for the click and owned by the tree. Choosing a
    // user later clears it, which is why exactly one root is counted below.
    w.TrVw_NodeClick(new QTreeWidgetItem(w.TrVw, {QStringLiteral("Security System")}));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Select User"));

    w.CmbUserID->setCurrentText(QStringLiteral("U1"));
    ASSERT_EQ(w.TrVw->topLevelItemCount(), 1);
    QTreeWidgetItem* root = w.TrVw->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Security System"));
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("Masters"));
    EXPECT_EQ(root->child(0)->childCount(), 2) << "deeper ids are not shown";
    EXPECT_EQ(root->child(1)->child(0)->text(0), QStringLiteral("Ledger"));

    w.TrVw_NodeClick(node(w, QStringLiteral("Parameters")));
    EXPECT_EQ(boxes(w), QStringLiteral("010"));
    // The clicks form a chain from 010. Edit and delete gives 110; full lock clears both others,
    // giving 001; view and print cannot be set under it, so 001 stays; clicking full lock again
    // gives 000 and does not bring back the earlier flags.
    struct Click {
        QCheckBox* FrmSecurity::*box;
        const char* stored;
    } clicks[] = {
        {&FrmSecurity::ChkEditDel, "110"},
        {&FrmSecurity::ChkFullLock, "001"},
        {&FrmSecurity::ChkViewPrint, "001"},  // taken back at once under a full lock
        {&FrmSecurity::ChkFullLock, "000"},
    };
    for (const Click& c : clicks) {
        (w.*c.box)->click();
        EXPECT_EQ(sectype("U1", "Parameters"), QLatin1String(c.stored));
        EXPECT_EQ(boxes(w), QLatin1String(c.stored));
    }
    w.TrVw_NodeClick(root);
    w.ChkEditDel->click();
    // The one row with 100 is Branches from the seed. A second would mean that the click on the
    // root had been written to some item.
    EXPECT_EQ(count(tables::MNUFILE, "USERID = 'U1' AND SECTYPE = '100'"), 1) << "the root writes no row";
    EXPECT_EQ(count(tables::CUMNUFILE, "USERID = 'U1' AND SECTYPE = '01111'"), 1) << "the menu's rights stay";
}

// Parameters exists for both users, so a selection kept from U1 would let the next click change
// U2's row without his having chosen it.
TEST_F(FrmSecurityTest, AnotherUserStartsFromNothingChosenAndATypedIdShowsHisTree) {
    FrmSecurity w(session);
    w.CmbUserID->setCurrentText(QStringLiteral("U1"));
    w.TrVw_NodeClick(node(w, QStringLiteral("Parameters")));
    w.CmbUserID->setEditText(QStringLiteral("U2"));
    EXPECT_TRUE(node(w, QStringLiteral("Only Mine"))) << "typed, as picked";
    EXPECT_EQ(w.currentItem(), QString());
    EXPECT_EQ(boxes(w), QStringLiteral("000"));
    w.ChkViewPrint->click();
    EXPECT_EQ(sectype("U2", "Parameters"), QStringLiteral("001")) << "no row written unseen";
}

TEST_F(FrmSecurityTest, ACopyOverwritesOnlyTheItemsTheTargetHas) {
    FrmSecurity w(session);
    w.CmdSecurityTransfer->click();
    w.CmbFrom->setCurrentText(QStringLiteral("U1"));
    w.CmbTo->setCurrentText(QStringLiteral("U2"));
    dialogs.answers.push_back(ui::Answer::No);
    w.CmdOk->click();
    EXPECT_EQ(sectype("U2", "Parameters"), QStringLiteral("001"));
    // The first answer closed the copy row, so it is opened again. The two users need no second
    // choice.
    w.CmdSecurityTransfer->click();
    dialogs.answers.push_back(ui::Answer::Yes);
    w.CmdOk->click();
    EXPECT_EQ(sectype("U2", "Parameters"), QStringLiteral("010"));
    // Masters goes from 001 to 000: a flag missing at the source is cleared at the target as well.
    EXPECT_EQ(sectype("U2", "Masters"), QStringLiteral("000"));
    EXPECT_EQ(sectype("U2", "Only Mine"), QStringLiteral("100"));
    EXPECT_EQ(count(tables::MNUFILE, "USERID = 'U2'"), 3) << "nothing added";
    EXPECT_EQ(dialogs.texts(), (QStringList{"Are you sure to copy security?", "Are you sure to copy security?",
                                            "Security coped successfully."}));
}

// Opened small, grown with a user's tree, the tree shortened for the copy
// row and grown again once the copy is answered.
TEST_F(FrmSecurityTest, TheWindowTakesItsThreeSizes) {
    FrmSecurity w(session);
    w.show();
    // Heights are compared after multiplying by 15, so 2055 stands for 137 pixels and 5295 for
    // 353. The button only counts as visible because the window itself is shown.
    const auto state = [&w] {
        return QStringLiteral("%1 %2").arg(w.TrVw->height() * 15).arg(w.CmdOk->isVisible() ? "copy" : "-");
    };
    EXPECT_EQ(state(), QStringLiteral("2055 -"));
    w.CmbUserID->setCurrentText(QStringLiteral("U1"));
    EXPECT_EQ(state(), QStringLiteral("5295 -"));
    w.CmdSecurityTransfer->click();
    EXPECT_EQ(state(), QStringLiteral("2055 copy"));
    dialogs.answers.push_back(ui::Answer::No);
    w.CmdOk->click();
    EXPECT_EQ(state(), QStringLiteral("5295 -"));
}

// ADMIN has no row for Security at first, and that lets the window open. With the first flag set,
// show returns null and reports the refusal.
TEST_F(FrmSecurityTest, OpensByNameOnlyWhereSecurityIsUsable) {
    ScreenRegistry registry;
    utilities::attachScreens(registry, {}, {});
    registry.bind(session, nullptr, nullptr);
    QWidget* window = registry.show(QStringLiteral("FrmSecurity"), {}, Modality::Modeless);
    ASSERT_TRUE(qobject_cast<FrmSecurity*>(window));
    delete window;  // gone, so the next show makes one anew
    insert(tables::CUMNUFILE, {{"USERID", "ADMIN"}, {"MNUNAME", "Security"}, {"SECTYPE", "10000"}});
    EXPECT_EQ(registry.show(QStringLiteral("FrmSecurity"), {}, Modality::Modeless), nullptr);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("You are not Authorised to use Security!"));
}

}  // namespace
