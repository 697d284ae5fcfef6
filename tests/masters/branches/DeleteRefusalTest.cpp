/*
 * Shows that codes still in use cannot be deleted and unused ones can, over the screens for
 * branches, sub-branches, regions and RMs. SetUp() files one code of each kind. The first test
 * adds references and checks that the message names what carries the code and that the row is
 * still there. The second deletes the unused codes and also tries one that was never filed.
 */
#include "BooksFixture.h"
#include "BranchFixture.h"
#include "masters/screens/branches/RMmst.h"
#include "masters/screens/branches/Regionmst.h"
#include "masters/screens/branches/brmaint.h"
#include "masters/screens/branches/subbrmaint.h"

#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::masters;

namespace {

// A code that is still carried somewhere is kept, the screen naming what carries it.
class DeleteRefusalTest : public test::BranchTest {
protected:
    // B1 starts with a sub-branch and is therefore in use. S1, R1 and N are carried by nothing,
    // which the second test needs in order to delete them.
    void SetUp() override {
        branch("B1");
        subBranch("B1", "S1", "SUB ONE");
        rm("R1", "ARUN");
        region("N", "NORTH");
    }
    // Gives 1 while the code is still on file and 0 once it is gone.
    qint64 left(const schema::Table& t, const char* column, const char* code) {
        return count(t, QStringLiteral("%1 = ?").arg(QLatin1String(column)), {QString::fromLatin1(code)});
    }
};

TEST_F(DeleteRefusalTest, EachKindOfReferenceKeepsTheCode) {
    // Each entry files a single reference to B1, with the words the message must use for it. The
    // reference text serves only to identify a failing case.
    const struct {
        const char* reference;
        std::function<void()> use;
        const char* users;
    } branchUsers[] = {
        {"a client", [&] { client("C1", "B1"); }, "Clients"},
        {"a sub-branch", [&] { subBranch("B1", "S1", "SUB ONE"); }, "Sub Branches"},
        {"an RM",
         [&] {
             insert(tables::RMMASTER, {{"RMCODE", "R2"}, {"BRANCH", "B1"}});
         },
         "RMs"},
        {"a trade",
         [&] {
             insert(tables::CUTRNMAST, {{"BRCODE", "B1"}});
         },
         "Trades"},
        {"a custodial trade",
         [&] {
             insert(tables::CUCTRNMAST, {{"BRCODE", "B1"}});
         },
         "Custodial Trades"},
        {"a ledger line",
         [&] {
             insert(tables::PARTYTRN, {{"BRCODE", "B1"}});
         },
         "Ledger Entries"},
    };
    brmaint branches(session);
    for (const auto& u : branchUsers) {
        // The tables that can refer to B1 are emptied before each case, including the rows from
        // SetUp() and the previous case. Without this the message would name several users at
        // once. BRANCHMST is not among them, so B1 itself stays.
        for (const schema::Table& t : {tables::CUPARTYMST, tables::BRANCHMST_SUB, tables::RMMASTER, tables::CUTRNMAST,
                                       tables::CUCTRNMAST, test::booksTable(tables::PARTYTRN)})
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(t)));
        u.use();
        branches.Text1->setText(QStringLiteral("B1"));
        branches.cmdDelete->click();
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Cannot Delete: Code used by ") + QString::fromLatin1(u.users))
            << u.reference;
        EXPECT_EQ(left(tables::BRANCHMST, "CODE", "B1"), 1);
    }

    // The loop above emptied these tables, so the sub-branch and the RM have to be filed again.
    subBranch("B1", "S1", "SUB ONE");
    rm("R1", "ARUN");
    // Both clients carry S1, but C3 does so under branch B2. C2 is the one that belongs to the S1
    // of B1.
    client("C2", "B1", "R1", "S1");
    client("C3", "B2", "R1", "S1");
    subbrmaint subs(session);
    // A sub-branch is named by its branch and its own code together, so both boxes are filled.
    subs.Text1->setText(QStringLiteral("B1"));
    subs.Text10->setText(QStringLiteral("S1"));
    subs.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Cannot Delete: Code used by Clients"));
    EXPECT_EQ(left(tables::BRANCHMST_SUB, "SUBCODE", "S1"), 1);

    // Without a WHERE this reaches each branch on file, here just B1. The region is needed for the
    // next check and the RM for the last one.
    db().execute(QStringLiteral("UPDATE %1 SET REGIONCODE = 'N', RMCODE = 'R1'").arg(table(tables::BRANCHMST)));
    Regionmst regions(session);
    regions.Text1->setText(QStringLiteral("N"));
    regions.Command4->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Cannot Delete: Code used by Branches"));
    EXPECT_EQ(left(tables::REGIONMASTER, "REGIONCODE", "N"), 1);

    db().execute(QStringLiteral("UPDATE %1 SET RMCODE = 'R1'").arg(table(tables::BRANCHMST_SUB)));
    RMmst rms(session);
    rms.txtCode->setText(QStringLiteral("R1"));
    rms.cmdDelete->click();
    // R1 is carried by two clients, a branch and a sub-branch. Each kind is named once, however
    // many rows it has, and the kinds are joined by commas.
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Cannot Delete: Code used by Clients, Branches, Sub Branches"));
    EXPECT_EQ(left(tables::RMMASTER, "RMCODE", "R1"), 1);
}

TEST_F(DeleteRefusalTest, UnusedCodesGoAndMissingOnesAreNotFound) {
    subbrmaint subs(session);
    Regionmst regions(session);
    RMmst rms(session);
    // Wraps each screen in a function that types a code and presses delete, so that the loop below
    // can treat the three alike.
    const struct {
        const char* what;
        std::function<void(const char* code)> remove;
        const char* deleted;  // the message of a delete
    } screens[] = {
        {"sub-branch",
         [&](const char* code) {
             // B1 is typed each time, so that with "ZZ" only the sub-branch code is unknown.
             subs.Text1->setText(QStringLiteral("B1"));
             subs.Text10->setText(QString::fromLatin1(code));
             subs.Command3->click();
         },
         "Sub Branch Successfully Deleted"},
        {"region",
         [&](const char* code) {
             regions.Text1->setText(QString::fromLatin1(code));
             regions.Command4->click();
         },
         "Successfully Deleted"},
        {"RM",
         [&](const char* code) {
             rms.txtCode->setText(QString::fromLatin1(code));
             rms.cmdDelete->click();
         },
         "Successfully Deleted"},
    };
    // Must stay in the order of screens[], as the loop pairs the two by index: S1 with the
    // sub-branch screen, N with the region and R1 with the RM.
    const char* codes[] = {"S1", "N", "R1"};
    for (int i = 0; i < 3; ++i) {
        // The unknown code goes first, while the real one is still on file, so "not found" cannot
        // come from an empty table.
        screens[i].remove("ZZ");
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate")) << screens[i].what;
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Record Not Found!")) << screens[i].what;
        screens[i].remove(codes[i]);
        // The title changes with the result: Validate when nothing was deleted, Message after a
        // delete.
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Message")) << screens[i].what;
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(screens[i].deleted)) << screens[i].what;
    }
    // Counts cannot be negative, so a sum of 0 means that all three tables are empty. B1 is left
    // out of it, as no screen here deletes it.
    EXPECT_EQ(count(tables::BRANCHMST_SUB) + count(tables::REGIONMASTER) + count(tables::RMMASTER), 0);
}

}  // namespace
