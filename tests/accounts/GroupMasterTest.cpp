/*
 * Checks how main groups and sub-groups are added to the chart of accounts, first through the
 * functions and then through the tree window. An add returns nothing on success and a message when
 * it is refused, so EXPECT_FALSE means that the group was added. The tests start from an emptied
 * group table, put in the rows they need directly, and read the outcome back through the chart or
 * by SQL.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "accounts/GroupMaster.h"
#include "accounts/screens/groupmst.h"
#include "common/AccountChart.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace velto;
using namespace velto::accounts;

namespace {

class GroupMasterTest : public test::DatabaseTest {
protected:
    GroupMasterTest() { db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::GROUPMAST))); }
    // A null sub makes the row a main group; a number makes it a sub-group of the main group with
    // the same code.
    void row(int code, QVariant sub, const char* name) {
        insert(tables::GROUPMAST, {{"GROUPCD", code}, {"SUBGROUP", sub}, {"GROUPDES", QString::fromLatin1(name)}});
    }
    QStringList subGroupsOf(const char* main) {
        for (const ChartMainGroup& g : readAccountChart(session))
            if (g.description == QLatin1String(main))
                return g.subGroups;
        return {};
    }
    // The name is matched as stored, so finding the number also shows that the initial capitals
    // were written to the table.
    QVariant numberOf(const char* name) {
        return value(QStringLiteral("SELECT SUBGROUP FROM %1 WHERE GROUPDES = ?").arg(table(tables::GROUPMAST)),
                     {QString::fromLatin1(name)});
    }
};

TEST_F(GroupMasterTest, GroupsTakeTheNextNumberInInitialCapitals) {
    EXPECT_FALSE(addMainGroup(session, QStringLiteral("current assets")));
    EXPECT_EQ(readAccountChart(session).value(0).code.toDouble(), 1) << "an empty chart starts at 1";
    row(1, 1, "Cash");
    row(1, 2, "Bank");
    row(1, 5, "Deposits");
    // The sub-groups in use are 1, 2 and 5, and the new one takes 6: the highest number plus one,
    // not the gap at 3.
    EXPECT_FALSE(addSubGroup(session, QStringLiteral("Bank"), QStringLiteral("cash in hand")))
        << "a sub-group chosen as parent adds beside it";
    EXPECT_EQ(numberOf("Cash In Hand").toInt(), 6);
    EXPECT_FALSE(addMainGroup(session, QStringLiteral("LOANS")));
    EXPECT_FALSE(addSubGroup(session, QStringLiteral("Loans"), QStringLiteral("secured")));
    // Sub-groups are numbered within their main group, so the first one of Loans starts again at
    // 1.
    EXPECT_EQ(numberOf("Secured").toInt(), 1);
    EXPECT_EQ(subGroupsOf("Current Assets"), (QStringList{"Cash", "Bank", "Deposits", "Cash In Hand"}));
}

TEST_F(GroupMasterTest, ASecondGroupOfAnExistingNameIsRefused) {
    row(1, QVariant(), "Current Assets");
    row(1, 1, "Cash");
    // The parent is read only for sub-groups. The names differ from the stored ones in case alone,
    // which is enough for a refusal.
    struct Case {
        bool sub;
        const char* parent;
        const char* name;
        const char* says;
    } cases[] = {
        {false, "", "current ASSETS", "Group already exists!"},
        {true, "Current Assets", "CASH", "Group already exists!"},
        {true, "Nowhere", "Petty Cash", "Please select the group to add the sub-group to."},
    };
    for (const Case& c : cases) {
        const auto refused = c.sub ? addSubGroup(session, QString::fromLatin1(c.parent), QString::fromLatin1(c.name))
                                   : addMainGroup(session, QString::fromLatin1(c.name));
        ASSERT_TRUE(refused) << c.name;
        EXPECT_EQ(refused->text, QString::fromLatin1(c.says));
        EXPECT_EQ(refused->title, QStringLiteral("Validate"));
    }
    // The refused calls have written nothing: the two rows put in above are still the whole table.
    EXPECT_EQ(count(tables::GROUPMAST), 2);
    EXPECT_FALSE(addSubGroup(session, QStringLiteral("Current Assets"), QStringLiteral("Petty Cash")))
        << "the only main group of the name takes its sub-groups";
}

TEST_F(GroupMasterTest, TheTreeAddsUnderTheNodeClickedWhileSubGroupWasChosen) {
    row(1, QVariant(), "Current Assets");
    row(1, 1, "Cash");
    row(2, QVariant(), "Liabilities");
    row(9, 1, "Orphan");
    groupmst window(session);
    ASSERT_EQ(window.TreeView1->topLevelItemCount(), 2);
    EXPECT_EQ(window.TreeView1->topLevelItem(1)->childCount(), 0) << "a sub-group of no main group is not shown";
    // Option1 stands for Sub Group and Option2 for Main Group, as the results below show. This
    // first click comes while the window still has its starting choice, Sub Group, so it sets the
    // parent; Cash being a sub-group itself, the parent is its main group, Current Assets.
    window.TreeView1_NodeClick(window.TreeView1->topLevelItem(0)->child(0));
    window.Option2->setChecked(true);
    // Clicked under Main Group, so Liabilities must not replace the parent remembered from the
    // first click.
    window.TreeView1_NodeClick(window.TreeView1->topLevelItem(1));
    window.Option1->setChecked(true);
    window.Text2->setText(QStringLiteral("petty cash"));
    window.Command1->click();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(subGroupsOf("Current Assets"), (QStringList{"Cash", "Petty Cash"}))
        << "the node clicked under Main Group does not become the parent";
    EXPECT_TRUE(window.Text2->text().isEmpty());
    // Now a main group is added, and its name is taken by the second row of the chart. The refusal
    // keeps the text, whereas the successful add above cleared it.
    window.Option2->setChecked(true);
    window.Text2->setText(QStringLiteral("Liabilities"));
    window.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Group already exists!"));
    EXPECT_EQ(window.Text2->text(), QStringLiteral("Liabilities")) << "the inputs keep their values";
}

}  // namespace
