/*
 * Tests the two windows that give a list of branches or sub-branches a common region or RM, or
 * take it away again. A test enters the group's code, fills the grid by typing, by look-up or by
 * reading the stored group, then saves or clears and compares the tables with whole expected rows.
 * An RM mapping also reaches the clients of the listed units, so the client rows are checked
 * beside the unit rows. In the expected rows "~" stands for NULL.
 */
#include "BranchFixture.h"
#include "common/screens/BRHELP.h"
#include "common/screens/RMTLhelp.h"
#include "masters/screens/branches/BranchMaping.h"
#include "masters/screens/branches/SubBranchMaping.h"
#include "platform/grids/Grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velto;
using namespace velto::masters;

namespace {

// B1 has two clients with different RMs, while B2 and B3 have one each. This lets a test tell
// apart a client that took the new RM, one that kept its own and one of a branch that was not
// listed.
class MappingTest : public test::BranchTest {
protected:
    void SetUp() override {
        rm("R1", "ARUN");
        rm("R2", "ASHA");
        rm("R3", "RAVI");
        branch("B1", "BANDRA");
        branch("B2", "BORIVALI");
        branch("B3", "COLABA");
        client("C1", "B1", "R1");
        client("C2", "B1", "R2");
        client("C3", "B2", "R1");
        client("C4", "B3", "R1");
    }
    // "CODE|REGIONCODE|RMCODE" of every branch.
    QStringList branches() {
        return rows(
            QStringLiteral("SELECT CODE, REGIONCODE, RMCODE FROM %1 ORDER BY CODE").arg(table(tables::BRANCHMST)));
    }
    // Types `codes` into the grid's rows as the user does: "Add", then each
    // code cell left for the next.
    static void typeUnits(MappingWindow& w, const QStringList& codes) {
        // The "Add" click comes first because a list read by showgroup has no empty row at its
        // end, and the loop below writes into the last row.
        w.Command7->click();
        for (const QString& code : codes) {
            // rows() counts the heading, so the last row is rows() - 1. With one empty row, rows()
            // is 2 and the code goes into row 1.
            const int row = w.Grid1->rows() - 1;
            w.Grid1->setCurrent(row, MappingWindow::CodeColumn);
            w.Grid1->setText(row, MappingWindow::CodeColumn, code);
            // Moving to the name column makes the grid leave the code cell, which looks up the
            // name and adds the next empty row. An unknown code adds no row, so the code after it
            // in the list would overwrite it.
            w.Grid1->setCurrent(row, MappingWindow::NameColumn);
        }
    }
    // The kind must be chosen before the code is typed, because switching the kind empties the
    // code. showgroup then lists what is already mapped to that RM.
    static void chooseRm(BranchMaping& w, const char* code) {
        w.Option2->setChecked(true);
        w.Text1->setText(QString::fromLatin1(code));
        w.showgroup();
    }
};

// Two rows mean the heading and one empty line, with the cursor ready in its code cell.
TEST_F(MappingTest, OpensOnRegionWithOneEmptyRow) {
    BranchMaping w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mapping"));
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Region"));
    EXPECT_EQ(w.Grid1->rows(), 2);
    EXPECT_EQ(w.Grid1->row(), 1);
    EXPECT_EQ(w.Grid1->col(), MappingWindow::CodeColumn);
    EXPECT_EQ(w.Grid1->text(0, MappingWindow::NameColumn), QStringLiteral("Branch Name"));

    // A code of no branch keeps the cursor in its cell; a valid one fills the name and adds a row.
    w.Grid1->setText(1, MappingWindow::CodeColumn, QStringLiteral("B9"));
    // The move itself triggers the check of the code. For the unknown B9 the cursor is put back
    // and the count stays at 2.
    w.Grid1->setCurrent(1, MappingWindow::NameColumn);
    EXPECT_EQ(w.Grid1->col(), MappingWindow::CodeColumn);
    EXPECT_EQ(w.Grid1->rows(), 2);
    w.Grid1->setText(1, MappingWindow::CodeColumn, QStringLiteral("B2"));
    w.Grid1->setCurrent(1, MappingWindow::NameColumn);
    EXPECT_EQ(w.Grid1->text(1, MappingWindow::NameColumn), QStringLiteral("BORIVALI"));
    EXPECT_EQ(w.Grid1->rows(), 3);

    // The row's look-up: closed, the row stays; a pick fills code and name.
    {
        auto cancel = test::onModal<BRHELP>([](BRHELP& h) { h.cmdClose->click(); });
        w.Grid1->cellButtonClicked(1, MappingWindow::CodeColumn);
    }
    EXPECT_EQ(w.Grid1->text(1, MappingWindow::CodeColumn), QStringLiteral("B2"));
    {
        // Row 3 of the look-up is B3. It is picked into grid row 2, the empty row that the valid
        // B2 added above.
        auto pick = test::onModal<BRHELP>([](BRHELP& h) { h.grid()->cellClicked(3, BRHELP::PickColumn); });
        w.Grid1->cellButtonClicked(2, MappingWindow::CodeColumn);
    }
    EXPECT_EQ(w.Grid1->text(2, MappingWindow::CodeColumn) + w.Grid1->text(2, MappingWindow::NameColumn),
              QStringLiteral("B3COLABA"));
    // The four rows are the heading, B2, B3 and the new empty one.
    EXPECT_EQ(w.Grid1->rows(), 4) << "and a fresh row follows";
}

// The other kind starts afresh, so a region code is never saved as an RM.
TEST_F(MappingTest, SwitchingTheKindEmptiesTheCodeAndTheList) {
    // All three branches get region N directly in the table, so the list has something to lose
    // when the kind is switched.
    db().execute(QStringLiteral("UPDATE %1 SET REGIONCODE = 'N'").arg(table(tables::BRANCHMST)));
    BranchMaping w(session);
    w.Text1->setText(QStringLiteral("N"));
    w.showgroup();
    // The heading and three branches; no empty row follows a list that was read from the database.
    ASSERT_EQ(w.Grid1->rows(), 4);
    w.Option2->setChecked(true);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("RM"));
    EXPECT_EQ(w.Text1->text(), QString());
    EXPECT_EQ(w.Grid1->rows(), 2);
    EXPECT_EQ(w.Grid1->text(1, MappingWindow::CodeColumn), QString());
    EXPECT_EQ(w.Grid1->col(), MappingWindow::CodeColumn);
    // The same letter is now typed as an RM code. Had the three branches stayed in the grid, the
    // save would have made each of them N|N.
    w.Text1->setText(QStringLiteral("N"));
    w.Command2->click();
    EXPECT_EQ(branches(), (QStringList{"B1|N|~", "B2|N|~", "B3|N|~"})) << "nothing listed, nothing saved";
    w.Option1->setChecked(true);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Region"));
}

// The steps build on one another: the region saved first must survive the RM mapping and the
// clearing, and later expected rows contain the results of earlier steps.
TEST_F(MappingTest, SavesAndClearsBranchesWithTheirClientsRm) {
    BranchMaping w(session);
    // Region: the branches, no client.
    w.Text1->setText(QStringLiteral("N"));
    typeUnits(w, {"B1", "B2"});
    w.Command2->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Updated"));
    EXPECT_EQ(branches(), (QStringList{"B1|N|~", "B2|N|~", "B3|~|~"}));
    EXPECT_EQ(clients(), (QStringList{"C1|B1|R1", "C2|B1|R2", "C3|B2|R1", "C4|B3|R1"}));

    // RM: clients of several RMs all take it; an empty code cell ends the walk.
    chooseRm(w, "R3");
    typeUnits(w, {"B1"});
    // Makes a gap: row 1 holds B1, row 2 is empty and row 3 holds B3. The save stops at row 2, so
    // B3 stays unmapped and its client C4 keeps R1.
    w.Grid1->setRows(4);
    w.Grid1->setText(3, MappingWindow::CodeColumn, QStringLiteral("B3"));
    w.Command2->click();
    EXPECT_EQ(branches(), (QStringList{"B1|N|R3", "B2|N|~", "B3|~|~"}));
    // C1 had R1 and C2 had R2, and both now have R3, so the save does not look at the RM a client
    // had before.
    EXPECT_EQ(clients(), (QStringList{"C1|B1|R3", "C2|B1|R3", "C3|B2|R1", "C4|B3|R1"}));

    // Clearing: ticked rows only, clients only where their RM is the code.
    db().execute(QStringLiteral("UPDATE %1 SET RMCODE = 'R3' WHERE CODE = 'B2'").arg(table(tables::BRANCHMST)));
    // C2 is moved to another RM behind the window's back, while its branch B1 still has R3.
    // Clearing B1 must then empty the RM of C1 and leave that of C2.
    db().execute(QStringLiteral("UPDATE %1 SET RMCODE = 'R2' WHERE PAR_CODE = 'C2'").arg(table(tables::CUPARTYMST)));
    w.showgroup();
    ASSERT_EQ(w.Grid1->rows(), 3);
    // Only B1 is ticked. B2 is listed as well and must keep R3 after the clearing.
    w.Grid1->setText(1, MappingWindow::TickColumn, QStringLiteral("1"));
    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Deleted"));
    EXPECT_EQ(branches(), (QStringList{"B1|N|~", "B2|N|R3", "B3|~|~"}));
    EXPECT_EQ(clients(), (QStringList{"C1|B1|~", "C2|B1|R2", "C3|B2|R1", "C4|B3|R1"}));
    EXPECT_EQ(w.Grid1->rows(), 2) << "the list is read again";

    // The messages of the earlier steps are dropped first, otherwise the check for none at the end
    // could not hold.
    dialogs.messages.clear();
    w.Text1->clear();
    w.Command2->click();
    w.Command3->click();
    EXPECT_TRUE(dialogs.messages.empty()) << "an empty code does nothing";
}

// A sub-branch code is unique only within its branch. The window works by the code alone, so one
// typed S1 stands for the S1 of B1 and the S1 of B2.
TEST_F(MappingTest, ASubBranchCodeUnderTwoBranchesIsMappedAndClearedUnderBoth) {
    subBranch("B1", "S1", "ANDHERI");
    subBranch("B2", "S1", "ANDHERI EAST");
    subBranch("B2", "S2", "BORIVALI WEST");
    // C1 is of B1 and C3 of B2, so there is one client on each side of the shared code; C2 and C4
    // stay without a sub-branch.
    db().execute(QStringLiteral("UPDATE %1 SET SUBBRANCHIND = 'S1' WHERE PAR_CODE IN ('C1', 'C3')")
                     .arg(table(tables::CUPARTYMST)));
    SubBranchMaping w(session);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("RM Code"));
    {
        auto pick = test::onModal<RMTLhelp>([](RMTLhelp& h) { h.grid()->cellClicked(2, RMTLhelp::PickColumn); });
        w.Command1->click();
    }
    EXPECT_EQ(w.Text1->text(), QStringLiteral("R2"));
    typeUnits(w, {"S1"});
    w.Command2->click();
    const auto subs = [&] {
        return rows(QStringLiteral("SELECT MAINCODE, SUBCODE, RMCODE FROM %1 ORDER BY MAINCODE, SUBCODE")
                        .arg(table(tables::BRANCHMST_SUB)));
    };
    EXPECT_EQ(subs(), (QStringList{"B1|S1|R2", "B2|S1|R2", "B2|S2|~"}));
    // C1 and C3 change from R1 to R2. C2 had R2 from the start, and C4 keeps R1.
    EXPECT_EQ(clients(), (QStringList{"C1|B1|R2", "C2|B1|R2", "C3|B2|R2", "C4|B3|R1"}));

    w.showgroup();
    ASSERT_EQ(w.Grid1->rows(), 3) << "listed under both branches";
    // One of the two S1 rows is ticked, yet both are cleared, together with the RM of their
    // clients.
    w.Grid1->setText(1, MappingWindow::TickColumn, QStringLiteral("1"));
    w.Command3->click();
    EXPECT_EQ(subs(), (QStringList{"B1|S1|~", "B2|S1|~", "B2|S2|~"}));
    EXPECT_EQ(clients(), (QStringList{"C1|B1|~", "C2|B1|R2", "C3|B2|~", "C4|B3|R1"}))
        << "C2 is of no sub-branch and keeps its RM";
}

}  // namespace
