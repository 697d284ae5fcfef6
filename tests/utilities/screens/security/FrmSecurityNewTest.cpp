/*
 * Drives the menu-rights window against a test database in which two users hold rows under the
 * same menus, and compares both the grid and the stored rows after each action. A right is a
 * string of five flags in SECTYPE; the grid spreads it over one column per flag, and saving joins
 * the columns again. The usual path is to choose a user, then a top menu, which loads the grid,
 * then to tick cells and save. Questions are answered from a queue that must be filled before the
 * action asking them, and the tests read the messages shown from the same dialogs object.
 */
#include "GridCells.h"
#include "Modal.h"
#include "UserFixture.h"
#include "common/MenuRights.h"
#include "utilities/screens/security/Clntsec.h"
#include "utilities/screens/security/FrmCreateUser.h"
#include "utilities/screens/security/FrmSecurityNew.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace velto;
using namespace velto::utilities;

namespace {

// Expected grid lines have the form "id|caption|flags" and expected stored rows the form
// "id|flags", so a mismatch shows at once which column or row went wrong.
class FrmSecurityNewTest : public test::UserFixture {
protected:
    // Only CLERK is added here, because ADMIN is in USERFILE already; both get the same seven menu
    // rows. ADMIN starts with everything but the first flag, CLERK with the first flag alone, so a
    // row written to the wrong user shows up in the flags.
    void SetUp() override {
        addUser(QStringLiteral("CLERK"));
        for (const char* user : {"ADMIN", "CLERK"}) {
            const bool admin = qstrcmp(user, "ADMIN") == 0;
            right(user, "A", "&Master", admin ? "01111" : "10000", "1");
            right(user, "A01", "Client Master", admin ? "01111" : "10000", "0");
            // This row covers three cases. A10 is inserted before A02, so a grid in insertion
            // order would fail. Its caption holds a doubled ampersand, which the grid drops
            // entirely, leaving two spaces. CLERK's flags are the short "1", which the grid must
            // show as 10000.
            right(user, "A10", "&Branch && Region", admin ? "01111" : "1", "0");
            right(user, "A02", "Bank Master", admin ? "01111" : "10000", "0");
            right(user, "B", "&Process", admin ? "01111" : "10000", "1");
            right(user, "B01", "Trade Import", admin ? "01111" : "10000", "0");
            // A top-level entry like A and B, yet the main menu list must leave it out; its rights
            // still count when they are copied or read back.
            right(user, "K", "&Exit", admin ? "01111" : "10000", "1");
        }
    }
    // A type of "1" marks a top menu and "0" an item below it. The flags are stored exactly as
    // given, without padding to five.
    void right(const char* user, const char* id, const char* name, const char* flags, const char* type) {
        insert("CUMNUFILE",
               {{"USERID", user}, {"MNUID", id}, {"MNUNAME", name}, {"SECTYPE", flags}, {"MNUTYPE", type}});
    }
    // Reads the table itself rather than the window, so a test can tell what was saved from what
    // is merely displayed. Sorting by MNUID gives A, A01, A02, A10, B, B01, K.
    QStringList rights(const char* user) {
        return rows(
            QStringLiteral("SELECT MNUID, SECTYPE FROM %1 WHERE USERID = ? ORDER BY MNUID").arg(table("CUMNUFILE")),
            {QString::fromLatin1(user)});
    }
    // Row 0 holds the column headings, so reading begins at 1. A blank row comes out as "||00000",
    // since an unticked flag cell reads as 0.
    static QStringList grid(const grid::Grid* g) {
        QStringList out;
        for (int r = 1; r < g->rows(); ++r) {
            QString line = g->text(r, FrmSecurityNew::IdColumn) + QLatin1Char('|') +
                           g->text(r, FrmSecurityNew::NameColumn) + QLatin1Char('|');
            // Relies on the flag columns standing side by side with the type column straight after
            // them.
            for (int c = FrmSecurityNew::FirstFlagColumn; c < FrmSecurityNew::TypeColumn; ++c)
                line += g->text(r, c);
            out << line;
        }
        return out;
    }
    // The user has to be set before the menu handler runs, as the handler refuses to load a grid
    // without one. It is called directly, so the load does not depend on which signal a change
    // made from code emits.
    void choose(FrmSecurityNew& w, const char* user, const char* menu) {
        w.cboUserId->setCurrentText(QString::fromLatin1(user));
        w.cboMainMenu->setCurrentText(QString::fromLatin1(menu));
        w.cboMainMenu_Click();
    }
};

TEST_F(FrmSecurityNewTest, ListsUsersAndTopMenusButExit) {
    FrmSecurityNew w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Security"));
    EXPECT_EQ(w.cboUserId->count(), 2);
    // No user is preselected, so nobody's rights can be changed before a deliberate choice.
    EXPECT_EQ(w.cboUserId->currentIndex(), -1);
    ASSERT_EQ(w.cboMainMenu->count(), 2);
    // An entry joins the menu's number and its caption without the mnemonic ampersand: "A" and
    // "&Master" give "A-Master".
    EXPECT_EQ(w.cboMainMenu->itemText(0), QStringLiteral("A-Master"));
    EXPECT_EQ(w.cboMainMenu->itemText(1), QStringLiteral("B-Process"));
    EXPECT_EQ(w.Grid1->view()->viewport()->toolTip(), QStringLiteral("Right Click for More Options"));
    EXPECT_TRUE(w.Grid1->colHidden(FrmSecurityNew::TypeColumn));
    EXPECT_EQ(w.Grid1->text(0, FrmSecurityNew::FirstFlagColumn), QStringLiteral("Full Lock"));
    EXPECT_EQ(w.mnuSave->shortcut(), QKeySequence(Qt::Key_F9));
}

TEST_F(FrmSecurityNewTest, ShowsTheTopMenuFirstThenItsItemsByNumber) {
    FrmSecurityNew w(session);
    // A menu without a user brings the message and leaves the grid with its single blank row.
    w.cboMainMenu->setCurrentIndex(0);
    w.cboMainMenu_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("User ID is Mandatory !"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(grid(w.Grid1), QStringList{"||00000"});

    choose(w, "CLERK", "A-Master");
    // CLERK's A10 is stored as "1" and shown as 10000: flags missing on the right count as 0.
    EXPECT_EQ(grid(w.Grid1), (QStringList{"A|Master|10000", "A01|Client Master|10000", "A02|Bank Master|10000",
                                          "A10|Branch  Region|10000"}));
    // The top menu's own row is set off by its colour; the first item below it must not share it.
    EXPECT_EQ(w.Grid1->cellBackColor(1, FrmSecurityNew::NameColumn), QColor(187, 210, 221));
    EXPECT_NE(w.Grid1->cellBackColor(2, FrmSecurityNew::NameColumn), QColor(187, 210, 221));

    // A user without rows under the menu gets one blank row, which saves nothing.
    addUser(QStringLiteral("NEWBIE"));
    // NEWBIE holds only the B menu, so A-Master can be chosen for him but finds no rows.
    right("NEWBIE", "B", "&Process", "01111", "1");
    FrmSecurityNew fresh(session);
    choose(fresh, "NEWBIE", "A-Master");
    EXPECT_EQ(grid(fresh.Grid1), QStringList{"||00000"});
    fresh.cmdSave_Click();
    EXPECT_EQ(rights("NEWBIE"), QStringList{"B|01111"});
}

// Begins with 10000 in all four rows. Clearing the first flag in row 1 gives 00000 everywhere,
// ticking the third there gives 00100 everywhere, and ticking the fifth in row 3 changes A02 alone
// to 00101.
TEST_F(FrmSecurityNewTest, SavesToTheUserTheGridWasLoadedFor) {
    FrmSecurityNew w(session);
    choose(w, "CLERK", "A-Master");
    // A tick in the first row sets the whole column.
    test::userTicks(w.Grid1, 1, FrmSecurityNew::FirstFlagColumn, false);
    test::userTicks(w.Grid1, 1, FrmSecurityNew::FirstFlagColumn + 2, true);
    test::userTicks(w.Grid1, 3, FrmSecurityNew::FirstFlagColumn + 4, true);
    EXPECT_EQ(grid(w.Grid1), (QStringList{"A|Master|00100", "A01|Client Master|00100", "A02|Bank Master|00101",
                                          "A10|Branch  Region|00100"}));
    w.cmdSave_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Security Settings Successfully Saved"));
    // The rows under B and K keep 10000, because a save covers only the menu in the grid. A10 is
    // now stored with all five flags.
    EXPECT_EQ(rights("CLERK"),
              (QStringList{"A|00100", "A01|00100", "A02|00101", "A10|00100", "B|10000", "B01|10000", "K|10000"}));

    // Choosing another user shows his rights; saving then writes his, never the previous grid.
    test::userTicks(w.Grid1, 1, FrmSecurityNew::FirstFlagColumn, true);
    // The tick just made for CLERK has not been saved. Changing the user reloads the grid under
    // the same menu and drops that tick, which is why CLERK still has 00100 at the end.
    w.cboUserId->setCurrentText(QStringLiteral("ADMIN"));
    EXPECT_EQ(grid(w.Grid1).value(0), QStringLiteral("A|Master|01111"));
    w.cmdSave_Click();
    EXPECT_EQ(rights("ADMIN").value(0), QStringLiteral("A|01111"));
    EXPECT_EQ(rights("CLERK").value(0), QStringLiteral("A|00100"));
}

// All steps run on one window and one database, so each expected state builds on the step before
// it and the order of the table matters.
TEST_F(FrmSecurityNewTest, ThePopupSetsOneEntryForEveryUser) {
    FrmSecurityNew w(session);
    choose(w, "ADMIN", "A-Master");
    // The row counts from the first data row, so 3 means A10. Locking sets the first flag and
    // keeps the others: ADMIN's 01111 becomes 11111, while CLERK's short "1" has it set already
    // and stays as it is. Saving for all copies the row's whole setting instead, so CLERK's A01
    // goes from 10000 to 01111.
    const struct {
        int row;
        QAction* action;
        const char* question;
        ui::Answer answer;
        const char* admin;  // rows A, A01, A02 and A10 of each user afterwards
        const char* clerk;
    } steps[] = {
        {0, w.mnuLockAll, "Are You Sure to Lock this option for All Users", ui::Answer::No, "01111 01111 01111 01111",
         "10000 10000 10000 1"},
        {0, w.mnuLockAll, "Are You Sure to Lock this option for All Users", ui::Answer::Yes, "11111 01111 01111 01111",
         "10000 10000 10000 1"},
        {3, w.mnuLockAll, "Are You Sure to Lock this option for All Users", ui::Answer::Yes, "11111 01111 01111 11111",
         "10000 10000 10000 1"},
        {1, w.mnuSaveAll, "Are You Sure to save current setting for All Users", ui::Answer::Yes,
         "11111 01111 01111 11111", "10000 01111 10000 1"},
    };
    for (const auto& s : steps) {
        w.Grid1->setCurrent(s.row + 1, FrmSecurityNew::NameColumn);
        // The question is answered while the action runs, so the answer must be queued before the
        // trigger.
        dialogs.answers.push_back(s.answer);
        s.action->trigger();
        // Searches from the newest message backwards, since a success message may follow the
        // question and would then be the last one.
        const auto question = std::find_if(dialogs.messages.rbegin(), dialogs.messages.rend(),
                                           [](const ui::Message& m) { return m.buttons == ui::Buttons::YesNo; });
        ASSERT_NE(question, dialogs.messages.rend());
        EXPECT_EQ(question->title, QStringLiteral("Confirm"));
        EXPECT_EQ(question->text, QString::fromLatin1(s.question));
        // The first four rows by number are those of the A menu; the part after the bar is their
        // flags.
        const auto flags = [&](const char* user) {
            QStringList out;
            for (const QString& row : rights(user).mid(0, 4))
                out << row.section(QLatin1Char('|'), 1);
            return out.join(QLatin1Char(' '));
        };
        EXPECT_EQ(flags("ADMIN"), QString::fromLatin1(s.admin)) << s.row;
        EXPECT_EQ(flags("CLERK"), QString::fromLatin1(s.clerk)) << s.row;
    }
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Security Settings Successfully Saved"));
}

TEST_F(FrmSecurityNewTest, CopiesRightsCaptionByCaptionCreatingTheRowsTheTargetLacks) {
    // A third user has only some captions, one under another number; a new
    // user has none until his first log-in.
    addUser(QStringLiteral("AUDIT"));
    addUser(QStringLiteral("NEWBIE"));
    // AUDIT knows this caption as A05 where ADMIN has A01. Matching by number would add a second
    // Client Master.
    right("AUDIT", "A05", "Client Master", "10000", "0");
    right("AUDIT", "B", "&Process", "10000", "1");
    FrmSecurityNew w(session);
    const QStringList adminsRights = {"A|01111", "A01|01111", "A02|01111", "A10|01111",
                                      "B|01111", "B01|01111", "K|01111"};
    // The target's own rows keep their numbers.
    const QStringList auditsRights = {"A|01111", "A02|01111", "A05|01111", "A10|01111",
                                      "B|01111", "B01|01111", "K|01111"};
    // The first three cases are refused in different ways and must leave AUDIT's two rows
    // untouched, so they come before the copy that fills them in. Copying AUDIT to himself
    // afterwards must neither lose nor double a row.
    const struct {
        const char* from;
        const char* to;
        ui::Answer answer;
        const char* text;
        const char* target;
        QStringList rights;
    } copies[] = {
        {"ADMIN", "AUDIT", ui::Answer::No, "Are you sure to copy security", "AUDIT", {"A05|10000", "B|10000"}},
        {"ADMIN", "", ui::Answer::Yes, "Both userid's are Mandatory!", "AUDIT", {"A05|10000", "B|10000"}},
        {"NEWBIE",
         "AUDIT",
         ui::Answer::Yes,
         "Nothing copied: NEWBIE has no security settings.",
         "AUDIT",
         {"A05|10000", "B|10000"}},
        {"ADMIN", "AUDIT", ui::Answer::Yes, "Security copied successfully.", "AUDIT", auditsRights},
        {"AUDIT", "AUDIT", ui::Answer::Yes, "Security copied successfully.", "AUDIT", auditsRights},
        {"ADMIN", "NEWBIE", ui::Answer::Yes, "Security copied successfully.", "NEWBIE", adminsRights},
    };
    for (const auto& c : copies) {
        w.cboFromUser->setCurrentText(QString::fromLatin1(c.from));
        // For a name that is not in the list findText gives -1, which leaves the combo without a
        // choice and so leads to the mandatory message.
        w.cboToUser->setCurrentIndex(w.cboToUser->findText(QString::fromLatin1(c.to)));
        dialogs.answers.push_back(c.answer);
        w.cmdProceed_Click();
        // After a No the question itself is the last message, as nothing further is reported.
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(c.text)) << c.from << " to " << c.to;
        EXPECT_EQ(rights(c.target), c.rights) << c.from << " to " << c.to;
    }
    EXPECT_EQ(rights("CLERK").value(0), QStringLiteral("A|10000"));
    // What the new user's log-in applies.
    session.vars.loginUserId = QStringLiteral("NEWBIE");
    // Looks the right up by caption for the user named in the session, so the copied rows must be
    // usable at log-in and not merely present.
    EXPECT_EQ(readMenuRights(session).sectypeOf(QStringLiteral("Client Master")), QStringLiteral("01111"));
}

TEST_F(FrmSecurityNewTest, OpensUserMaintenanceAndFollowsItsChanges) {
    FrmSecurityNew w(session);
    choose(w, "CLERK", "A-Master");
    {
        // The handler has to be in place before the action is triggered, because a modal window
        // holds the caller until it closes. It deletes CLERK and then leaves through the exit
        // button, which lets the trigger return.
        auto users = test::onModal<FrmCreateUser>([&](FrmCreateUser& window) {
            window.TxtLogonName->setText(QStringLiteral("CLERK"));
            dialogs.answers.push_back(ui::Answer::Yes);
            window.cmdDelete_Click();
            window.cmdExit->click();
        });
        w.mnuCreateUser->trigger();
    }
    EXPECT_EQ(w.cboUserId->count(), 1);
    EXPECT_EQ(grid(w.Grid1), QStringList{"||00000"}) << "the deleted user's rights are gone from the grid";
    // Deleting the user takes his menu rights with him.
    EXPECT_EQ(rights("CLERK"), QStringList{});

    auto fields = test::onModal<Clntsec>([](Clntsec& window) { window.cmdExit->click(); });
    w.m_clientmstsec->trigger();
}

}  // namespace
