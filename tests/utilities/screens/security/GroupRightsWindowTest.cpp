/*
 * Runs one set of tests on two windows that share a base class and differ in the table they save
 * to, their captions and their keys. Opening a window lists the top-level groups and ticks those
 * the user holds; saving deletes the user's rows and writes one for each ticked group. The user's
 * id comes from a function the fixture supplies, so a test changes the user by changing a string
 * before it opens a window. Stored rows are read straight from the table to show what a save
 * really left behind.
 */
#include "GridCells.h"
#include "UserFixture.h"
#include "platform/db/Dialect.h"
#include "utilities/screens/security/GroupRightsWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace velto;
using namespace velto::utilities;

namespace {

// The twins differ in table, captions and keys; every case runs on both.
struct Twin {
    const char* table;
    const char* caption;
    const char* saveCaption;
    // Whether the Escape key is expected to hide the window.
    bool escCloses;
    // Builds the window through its base type, so that the tests need not know which twin they are
    // running.
    std::function<std::unique_ptr<GroupRightsWindow>(Session&, GroupRightsWindow::UserIdSource)> open;
};

const Twin kTwins[] = {
    {"VOUUSERFILE", "Group Help", "Save", false,
     [](Session& s, GroupRightsWindow::UserIdSource id) { return std::make_unique<GroupHelpNew>(s, std::move(id)); }},
    {"OPBALUSERFILE", "Active Balance Sheet Heads for Opening Balance", "Save(F9)", true,
     [](Session& s, GroupRightsWindow::UserIdSource id) {
         return std::make_unique<GroupHelp_Opbal>(s, std::move(id));
     }},
};

class GroupRightsWindowTest : public test::UserFixture {
protected:
    void SetUp() override {
        // Sixteen top-level groups, more than the grid's first rows, and a
        // sub-group, in place of a new company's starting chart.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table("GROUPMAST")));
        // Codes are padded to two digits in the description, so that sorting by text and by number
        // gives the same order and grid row n holds group n.
        for (int code = 1; code <= 16; ++code)
            group(code, QVariant(), QStringLiteral("Group %1").arg(code, 2, 10, QLatin1Char('0')));
        // Shares group code 1 with its parent and differs by having a subgroup, which is what
        // keeps it out of the grid.
        group(1, 101, QStringLiteral("Sub of 1"));
    }
    // An empty QVariant is stored as NULL and marks a top-level group.
    void group(int code, const QVariant& sub, const QString& description) {
        insert("GROUPMAST", {{"GROUPCD", code}, {"SUBGROUP", sub}, {"GROUPDES", description}});
    }
    void grant(const Twin& twin, const char* user, const char* code, const char* description) {
        insert(twin.table, {{"USERID", user}, {"GROUPCODE", code}, {"GROUPDES", description}});
    }
    QStringList stored(const Twin& twin) {
        return rows(QStringLiteral("SELECT USERID, GROUPCODE, GROUPDES FROM %1 ORDER BY USERID, GROUPDES")
                        .arg(table(twin.table)));
    }
    // A ticked cell holds the text "1". Row 0 is the heading and is skipped.
    static QStringList tickedCodes(const grid::Grid* grid) {
        QStringList codes;
        for (int r = 1; r < grid->rows(); ++r)
            if (grid->text(r, GroupRightsWindow::TickColumn) == QLatin1String("1"))
                codes << grid->text(r, GroupRightsWindow::CodeColumn);
        return codes;
    }

    QString typedUser = QStringLiteral("Clerk");
    // Reads typedUser at the moment of the call, not when the function is copied into a window. It
    // captures the fixture, so no window may outlive the test.
    GroupRightsWindow::UserIdSource userBox = [this] { return typedUser; };
};

// The box says "Clerk" while the rights are stored under "clerk" and "CLERK"; both must be ticked.
// AUDIT's group 5 must not be.
TEST_F(GroupRightsWindowTest, ListsEveryTopLevelGroupTickedWhereTheUserHoldsTheRight) {
    for (const Twin& twin : kTwins) {
        grant(twin, "clerk", "3", "Group 03");  // stored in another letter case
        grant(twin, "CLERK", "1", "Group 01");
        grant(twin, "CLERK", "101", "Sub of 1");  // not a top-level group: not shown
        grant(twin, "AUDIT", "5", "Group 05");
        auto w = twin.open(session, userBox);
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(twin.caption));
        EXPECT_EQ(w->cmdSave->text(), QString::fromLatin1(twin.saveCaption));
        EXPECT_EQ(w->Grid1->text(0, GroupRightsWindow::CodeColumn), QStringLiteral("Group Code"));
        // The column is returned without its heading, so index 14 is Group 15. Sixteen groups and
        // the blank row make 17 entries, of which the last three remain.
        EXPECT_EQ(test::gridColumn(w->Grid1, GroupRightsWindow::DescriptionColumn).mid(14),
                  (QStringList{"Group 15", "Group 16", ""}))
            << "the grid grows, always a blank row last";
        EXPECT_EQ(tickedCodes(w->Grid1), (QStringList{"1", "3"})) << twin.table;
        EXPECT_TRUE(w->Grid1->cellReadOnly(1, GroupRightsWindow::CodeColumn));
        EXPECT_TRUE(w->Grid1->cellReadOnly(1, GroupRightsWindow::DescriptionColumn));
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// Group 3 is unticked and 16 ticked, so one row is left, written under the upper-case id. The
// right to 101 goes too although the grid never showed it, because the delete covers all rows of
// the user.
TEST_F(GroupRightsWindowTest, SavingReplacesEveryRowOfTheUserWhateverItsCase) {
    for (const Twin& twin : kTwins) {
        grant(twin, "clerk", "3", "Group 03");
        grant(twin, "Clerk", "101", "Sub of 1");
        grant(twin, "AUDIT", "5", "Group 05");
        auto w = twin.open(session, userBox);
        test::userTicks(w->Grid1, 3, GroupRightsWindow::TickColumn, false);  // unticking revokes
        test::userTicks(w->Grid1, 16, GroupRightsWindow::TickColumn, true);
        w->cmdSave->click();
        EXPECT_EQ(w->result(), QDialog::Accepted) << twin.table;
        EXPECT_EQ(stored(twin), (QStringList{"AUDIT|5|Group 05", "CLERK|16|Group 16"})) << twin.table;

        // Nothing ticked leaves the user without rows.
        auto again = twin.open(session, userBox);
        EXPECT_EQ(tickedCodes(again->Grid1), QStringList{"16"});
        again->chkSelectAll->setChecked(true);
        // Sixteen and not seventeen, as the blank last row is passed over.
        EXPECT_EQ(tickedCodes(again->Grid1).size(), 16);
        again->chkSelectAll->setChecked(false);
        again->cmdSave_Click();
        EXPECT_EQ(stored(twin), QStringList{"AUDIT|5|Group 05"}) << twin.table;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// With two groups left the grid keeps its 15 rows: one heading, two groups and twelve blank ones.
// Ticking those blanks would save rights without a code.
TEST_F(GroupRightsWindowTest, SelectAllLeavesRowsWithoutAGroupAlone) {
    db().execute(QStringLiteral("DELETE FROM %1 WHERE GROUPCD > 2").arg(table("GROUPMAST")));
    auto w = kTwins[0].open(session, userBox);
    ASSERT_EQ(w->Grid1->rows(), 15);
    w->chkSelectAll->setChecked(true);
    EXPECT_EQ(tickedCodes(w->Grid1), (QStringList{"1", "2"}));
    w->cmdSave_Click();
    EXPECT_EQ(stored(kTwins[0]), (QStringList{"CLERK|1|Group 01", "CLERK|2|Group 02"}));
}

TEST_F(GroupRightsWindowTest, ABlankUserIsRefusedAndAFailedSaveKeepsTheOldRights) {
    for (const Twin& twin : kTwins) {
        grant(twin, "CLERK", "1", "Group 01");
        // Spaces alone count as blank. The string is set anew for each twin, since the second half
        // of the loop changes it.
        typedUser = QStringLiteral("  ");
        auto w = twin.open(session, userBox);
        w->cmdSave_Click();
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Userid cannot be Blank!"));
        EXPECT_EQ(w->result(), QDialog::Rejected);

        // A second row under the same code breaks a key the installation put
        // on the table, after the user's rows were deleted.
        db().dialect().createIndex(db(), owner(), QStringLiteral("%1_KEY").arg(QString::fromLatin1(twin.table)),
                                   QString::fromLatin1(twin.table),
                                   {QStringLiteral("USERID"), QStringLiteral("GROUPCODE")}, true);
        typedUser = QStringLiteral("CLERK");
        auto failing = twin.open(session, userBox);
        // Group 1 is ticked from the start, so the save has codes 1, 2 and 2 to write. The last
        // breaks the unique key when the old rows are already deleted, and only undoing the whole
        // save brings CLERK's group 1 back.
        for (int row : {2, 3}) {
            failing->Grid1->setText(row, GroupRightsWindow::CodeColumn, QStringLiteral("2"));
            test::userTicks(failing->Grid1, row, GroupRightsWindow::TickColumn, true);
        }
        failing->cmdSave_Click();
        // Only the beginning is compared, as what follows the colon is not fixed by this test.
        EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("The entry is there already: ")))
            << dialogs.last().text.toStdString();
        EXPECT_EQ(stored(twin), QStringList{"CLERK|1|Group 01"}) << twin.table;
        EXPECT_NE(failing->result(), QDialog::Accepted);
    }
}

TEST_F(GroupRightsWindowTest, EscClosesOnlyTheOpeningBalanceWindow) {
    for (const Twin& twin : kTwins) {
        auto w = twin.open(session, userBox);
        // Without showing the window first, isVisible would be false for both twins and the key
        // would prove nothing.
        w->show();
        QTest::keyClick(w.get(), Qt::Key_Escape);
        EXPECT_EQ(w->isVisible(), !twin.escCloses) << twin.table;
    }
    GroupHelp_Opbal opbal(session, userBox);
    EXPECT_EQ(opbal.mnuSave->shortcut(), QKeySequence(Qt::Key_F9));
}

}  // namespace
