/*
 * Drives the four pick-list windows for branches, RMs, regions and sub-branches, first alone, then
 * from the master screens that open them, then by name through a registry. The fixture stores a
 * small set of rows, and the tests read the grid's columns or send its click signals, then check
 * the fields a pick fills. Where a look-up is modal, the answer to it is set up before the click
 * or call that opens it, since nothing after that call runs until the window has closed. The
 * expected lists rest on the fixture's rows and their sorted order, so a row added there shifts
 * the row numbers used in the clicks.
 */
#include "BranchFixture.h"
#include "GridCells.h"
#include "common/screens/BRHELP.h"
#include "common/screens/RMTLhelp.h"
#include "common/screens/Rhelp.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/subbranchhelp.h"
#include "masters/screens/AttachScreens.h"
#include "masters/screens/branches/Regionmst.h"
#include "masters/screens/branches/brmaint.h"
#include "masters/screens/branches/subbrmaint.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;
using namespace velto::masters;

namespace {

// The rows are stored out of order on purpose, so that a sorted list in a test proves the
// look-up's own ordering and not the order of insertion.
class LookupTest : public test::BranchTest {
protected:
    void SetUp() override {
        branch("N2", "NORTH TWO");
        branch("M1", "MAIN");
        branch("N1", "NORTH ONE");
        rm("R2", "ASHA");
        rm("R1", "ARUN", "98200");
        // The name is NULL, not an empty string, which is what sets this RM apart once a search
        // has been typed and cleared.
        rm("R3", nullptr);
        region("W", "WEST", "Z1");
        region("E", "EAST");
        subBranch("N1", "S2", "ZETA");
        subBranch("N1", "S1", "ALPHA");
        subBranch("M1", "S3", "BETA");
        // The one lower-case name. It sorts after ZETA because capitals come before small letters
        // when character codes are compared, and it is the one name that a typed small "b" finds.
        subBranch("M1", "S4", "beta low");
    }
};

// Each look-up lists, narrows on the prefix typed (turned to upper case or
// kept as typed) and leaves out NULLs once the search is cleared.
TEST_F(LookupTest, EachLookUpListsAndNarrowsOnThePrefix) {
    {
        BRHELP help(session);
        EXPECT_EQ(help.windowTitle(), QStringLiteral("Branch List"));
        EXPECT_EQ(test::gridColumn(help.grid(), BRHELP::CodeColumn), (QStringList{"M1", "N1", "N2"}));
        // Real key presses are sent here, so the change to upper case is tested as it happens
        // while typing; "n" has to become "N" to find N1 and N2.
        QTest::keyClicks(help.txtSearch, QStringLiteral("n"));
        EXPECT_EQ(help.txtSearch->text(), QStringLiteral("N"));
        EXPECT_EQ(test::gridColumn(help.grid(), BRHELP::CodeColumn), (QStringList{"N1", "N2"}));
        // In an SQL LIKE pattern "_" stands for any one character, so "_1" taken as a pattern
        // would match the codes M1 and N1. The empty list shows that the character is taken as
        // itself.
        help.txtSearch->setText(QStringLiteral("_1"));
        EXPECT_EQ(test::gridColumn(help.grid(), BRHELP::CodeColumn), QStringList{}) << "typed text is a literal prefix";
    }
    {
        RMTLhelp help(session);
        EXPECT_EQ(help.windowTitle(), QStringLiteral("RM/TL Help"));
        EXPECT_EQ(test::gridColumn(help.grid(), RMTLhelp::CodeColumn), (QStringList{"R1", "R2", "R3"}));
        EXPECT_EQ(test::gridColumn(help.grid(), RMTLhelp::MobileColumn), (QStringList{"98200", "", ""}));
        // The RM search goes by name: "as" finds ASHA, whose code is R2, though no code begins
        // with those letters.
        QTest::keyClicks(help.txtSearch, QStringLiteral("as"));
        EXPECT_EQ(test::gridColumn(help.grid(), RMTLhelp::CodeColumn), QStringList{"R2"});
        // An empty search is still a search by name, and in SQL a NULL satisfies no comparison.
        // That is why the cleared list has two rows where the opening list had three.
        help.txtSearch->clear();
        EXPECT_EQ(test::gridColumn(help.grid(), RMTLhelp::CodeColumn), (QStringList{"R1", "R2"}))
            << "an RM without a name is listed only at opening";
    }
    {
        Rhelp help(session);
        EXPECT_EQ(help.windowTitle(), QStringLiteral("Region Help"));
        QTest::keyClicks(help.txtSearch, QStringLiteral("w"));
        EXPECT_EQ(test::gridColumn(help.grid(), Rhelp::CodeColumn), QStringList{"W"});
        EXPECT_EQ(test::gridColumn(help.grid(), Rhelp::ZoneColumn), QStringList{"Z1"});
    }
    {
        subbranchhelp help(session);
        // The title ends in a blank and the comparison is exact, so trimming the title in the
        // window breaks this test.
        EXPECT_EQ(help.windowTitle(), QStringLiteral("Sub Branch Help "));
        EXPECT_EQ(test::gridColumn(help.grid(), subbranchhelp::NameColumn),
                  (QStringList{"ALPHA", "BETA", "ZETA", "beta low"}))
            << "every branch's, by name";
        QTest::keyClicks(help.txtSearch, QStringLiteral("b"));
        EXPECT_EQ(test::gridColumn(help.grid(), subbranchhelp::CodeColumn), QStringList{"S4"}) << "case as typed";
        help.txtSearch->clear();
        // All four come back after clearing, since no sub-branch here lacks a name.
        EXPECT_EQ(test::gridColumn(help.grid(), subbranchhelp::CodeColumn).size(), 4);
    }
    // Given a branch code, the look-up lists that branch's sub-branches alone: S3 and S4 of M1 are
    // gone, and ALPHA (S1) comes before ZETA (S2).
    subbranchhelp ofBranch(session, QStringLiteral("N1"));
    EXPECT_EQ(test::gridColumn(ofBranch.grid(), subbranchhelp::CodeColumn), (QStringList{"S1", "S2"}));
}

// Row 0 of the grid is the heading, so row 2 of M1, N1, N2 is N1. The clicks are sent as the
// grid's own signal with a row and a column, which needs no visible window or mouse position.
TEST_F(LookupTest, APickGivesCodeAndNameAndClosingPicksNothing) {
    // Only the blank first column picks in the three; anywhere, or Enter, in the sub-branch look-up.
    BRHELP branches(session);
    branches.grid()->cellClicked(2, BRHELP::NameColumn);
    EXPECT_FALSE(branches.picked());
    branches.grid()->cellClicked(2, BRHELP::PickColumn);
    EXPECT_TRUE(branches.picked());
    EXPECT_EQ(branches.v_brcode, QStringLiteral("N1"));
    EXPECT_EQ(branches.v_Name, QStringLiteral("NORTH ONE"));
    // The answer carries the same values under the names of the fields, which is how a caller that
    // knows the look-up only by its name reads them.
    EXPECT_EQ(branches.answer().results.value(QStringLiteral("v_brcode")), QStringLiteral("N1"));

    RMTLhelp rms(session);
    rms.grid()->cellClicked(1, RMTLhelp::PickColumn);
    EXPECT_EQ(rms.v_RMcode + rms.v_RMname, QStringLiteral("R1ARUN"));
    Rhelp regions(session);
    // Row 1 is E although W was stored first, because the regions are listed in order.
    regions.grid()->cellClicked(1, Rhelp::PickColumn);
    EXPECT_EQ(regions.v_Rcode + regions.v_Rname, QStringLiteral("EEAST"));
    subbranchhelp subs(session, QStringLiteral("M1"));
    // The click is on the name column, not the first one, and still picks. With M1 given, row 1 is
    // BETA (S3) and row 2 is "beta low" (S4).
    subs.grid()->cellClicked(1, subbranchhelp::NameColumn);
    EXPECT_EQ(subs.SubBranch + subs.SubBranchname, QStringLiteral("S3BETA"));
    subbranchhelp byEnter(session, QStringLiteral("M1"));
    // Enter picks the current row, so the row has to be made current before the key is sent.
    byEnter.grid()->setCurrent(2, subbranchhelp::CodeColumn);
    QTest::keyClick(byEnter.grid()->view(), Qt::Key_Return);
    EXPECT_TRUE(byEnter.picked());
    EXPECT_EQ(byEnter.SubBranch, QStringLiteral("S4"));

    // The button, the Escape key and the window's own close must all come to the same result. The
    // functions take the base type, so the list would serve the other look-ups too.
    const std::function<void(BranchUnitHelp&)> closings[] = {
        [](BranchUnitHelp& h) { h.cmdClose->click(); },
        [](BranchUnitHelp& h) { QTest::keyClick(&h, Qt::Key_Escape); },
        [](BranchUnitHelp& h) { h.close(); },
    };
    // A new look-up is made for each way of closing, so a state left by one cannot hide a failure
    // in the next.
    for (const auto& close : closings) {
        RMTLhelp help(session);
        help.show();
        close(help);
        EXPECT_FALSE(help.picked());
        EXPECT_FALSE(help.answer().picked);
        EXPECT_EQ(help.v_RMcode, QString());
    }
}

// A look-up closed without a pick leaves the caller's fields as they were,
// whatever an earlier look-up picked.
TEST_F(LookupTest, CallersKeepTheirFieldsWhenNothingIsPicked) {
    // Written for the base type, so this one function can close the branch, RM, region and
    // sub-branch look-ups below.
    const auto closeIt = [](BranchUnitHelp& h) { h.cmdClose->click(); };
    {
        brmaint w(session);
        {
            // The inner block ends the life of this handler before the next one for the same
            // look-up is set up.
            auto pick = test::onModal<BRHELP>([](BRHELP& h) { h.grid()->cellClicked(1, BRHELP::PickColumn); });
            w.cmdHelp->click();
        }
        EXPECT_EQ(w.Text1->text(), QStringLiteral("M1"));
        EXPECT_EQ(w.Text2->text(), QStringLiteral("MAIN")) << "the picked branch is shown";
        // The text is changed from the picked M1 so that an old pick written back by the cancelled
        // look-up would show up as M1 in place of NEW.
        w.Text1->setText(QStringLiteral("NEW"));
        {
            auto cancel = test::onModal<BRHELP>(closeIt);
            w.cmdHelp->click();
        }
        {
            auto cancel = test::onModal<RMTLhelp>(closeIt);
            w.Text25->setText(QStringLiteral("R2"));
            w.cmdRm->click();
        }
        {
            auto cancel = test::onModal<Rhelp>(closeIt);
            // W is a stored region, but the point is only that the typed code is still there after
            // the look-up closes.
            w.RegionCode->setText(QStringLiteral("W"));
            w.cmdRegion->click();
        }
        EXPECT_EQ(w.Text1->text(), QStringLiteral("NEW"));
        EXPECT_EQ(w.Text25->text(), QStringLiteral("R2"));
        EXPECT_EQ(w.RegionCode->text(), QStringLiteral("W"));
    }
    {
        subbrmaint w(session);
        w.Text1->setText(QStringLiteral("N1"));
        w.Text10->setText(QStringLiteral("S9"));
        // The name typed here belongs to no stored sub-branch, so any reload from the database
        // would replace it and fail the checks below.
        w.Text2->setText(QStringLiteral("TYPED"));
        {
            auto cancel = test::onModal<subbranchhelp>(closeIt);
            w.Command6->click();
        }
        EXPECT_EQ(w.Text10->text(), QStringLiteral("S9"));
        EXPECT_EQ(w.Text2->text(), QStringLiteral("TYPED"));
        {
            auto pick = test::onModal<subbranchhelp>([](subbranchhelp& h) {
                // Checked while the look-up is open: the screen has passed on the branch code
                // typed in Text1, which limits the list to N1. Row 2 is then S2, ZETA; in the full
                // list it would be S3, BETA.
                EXPECT_EQ(h.branch, QStringLiteral("N1"));
                h.grid()->cellClicked(2, subbranchhelp::CodeColumn);
            });
            w.Command6->click();
        }
        EXPECT_EQ(w.Text10->text(), QStringLiteral("S2"));
        EXPECT_EQ(w.Text2->text(), QStringLiteral("ZETA"));
    }
    {
        Regionmst w(session);
        w.Text1->setText(QStringLiteral("W"));
        // Region W is stored as WEST. If closing the look-up read the region again, this unsaved
        // text would turn back into WEST.
        w.Text2->setText(QStringLiteral("WEST SIDE"));
        auto cancel = test::onModal<Rhelp>(closeIt);
        w.Command5->click();
        EXPECT_EQ(w.Text1->text() + w.Text2->text(), QStringLiteral("WWEST SIDE"));
    }
}

// The client master opens the branch and RM look-ups by name.
TEST_F(LookupTest, TheBranchAndRmLookUpsOpenByName) {
    // The screens are attached and the registry is bound to the session before the first window is
    // opened through it.
    ScreenRegistry registry;
    masters::attachScreens(registry);
    registry.bind(session, nullptr, nullptr);
    EXPECT_TRUE(registry.hasWindow(QStringLiteral("brmaint")));
    {
        // Row 3 of M1, N1, N2 is N2, and both its code and its name must come back through the
        // registry's answer.
        auto pick = test::onModal<BRHELP>([](BRHELP& h) { h.grid()->cellClicked(3, BRHELP::PickColumn); });
        const ScreenAnswer answer = registry.open(QStringLiteral("BRHELP"));
        EXPECT_TRUE(answer.picked);
        EXPECT_EQ(answer.results.value(QStringLiteral("v_brcode")), QStringLiteral("N2"));
        EXPECT_EQ(answer.results.value(QStringLiteral("v_Name")), QStringLiteral("NORTH TWO"));
    }
    auto cancel = test::onModal<RMTLhelp>([](RMTLhelp& h) { h.cmdClose->click(); });
    const ScreenAnswer answer = registry.open(QStringLiteral("RMTLhelp"));
    EXPECT_FALSE(answer.picked);
}

}  // namespace
