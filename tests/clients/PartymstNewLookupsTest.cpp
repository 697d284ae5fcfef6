#include "ScreenFixture.h"
#include "clients/screens/CityStateHelp.h"
#include "common/screens/BankMasterHelp.h"
#include "common/screens/Statehlp.h"
#include "common/screens/clienthelp.h"
#include "platform/db/Dialect.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace velto;
using clients::CityStateHelp;
using clients::PartymstNew;

namespace {

// A company with a state, a city of the MCX list, one bank of two branches,
// a stored client and a branch with introducer and RM defaults; the branch
// and RM look-ups stand in for their subsystems' windows.
class PartymstNewLookupsTest : public test::ScreenFixture {
protected:
    PartymstNewLookupsTest() {
        insert(tables::STATEMST, {{"CODE", "MH"}, {"NAME", "MAHARASHTRA"}, {"STATEID", "27"}});
        insert(tables::CITYSTATE, {{"CODE", "101"}, {"CITY", "MUMBAI"}, {"STATE", "MAHARASHTRA"}});
        // Both rows carry the same bank name and differ in code, MICR, address and IFSC. A fill
        // that went by name alone could put the first branch's details on screen when the second
        // was picked.
        insert(tables::BANKMASTER, {{"BANKCODE", "SB1"},
                                    {"BANKNAME", "STATE BANK"},
                                    {"MICR", "400002001"},
                                    {"ADD1", "FORT"},
                                    {"IFSCCODE", "SBIN0000001"}});
        insert(tables::BANKMASTER, {{"BANKCODE", "SB2"},
                                    {"BANKNAME", "STATE BANK"},
                                    {"MICR", "400002002"},
                                    {"ADD1", "ANDHERI"},
                                    {"ADD2", "WEST"},
                                    {"IFSCCODE", "SBIN0000002"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "ZETA CLIENT"}});
        // The branch row BR1 is already there; this adds the introducer, his percentage and the RM
        // that a new client takes over from it.
        db().execute("UPDATE " + table(tables::BRANCHMST) +
                     " SET INTCODE = 'IN1', INTPER = 2.5, RMCODE = 'RMB' WHERE CODE = 'BR1'");
        standIn("BRHELP");
        standIn("RMTLhelp");
    }
};

TEST_F(PartymstNewLookupsTest, ALookupClosedWithoutAPickChangesNothing) {
    auto w = open();
    leaveCode(*w, QStringLiteral("AB01"));
    // The boxes that a look-up could fill get values that match none of the stored rows, so a
    // look-up that wrote something, or cleared a box, would show up as a difference.
    type(*w, {{"Text2", "TYPED NAME"},
              {"Text12", "BR9"},
              {"Text44", "RM9"},
              {"Stcode", "GJ"},
              {"STATE", "GUJARAT"},
              {"Text68", "24"},
              {"Text65", "X"},
              {"Text66", "Y"},
              {"Text67", "Z"},
              {"Bankname1", "TYPED BANK"},
              {"MICRNO", "111"},
              {"Text45", "IFSC9"}});
    // The whole form is read after the typing and before the first look-up, and compared field by
    // field once the last has closed. A change in a box that no look-up should touch is caught as
    // well.
    const clients::ClientForm before = w->fields.read();
    {
        auto lookup = test::onModal<clienthelp>([](clienthelp& help) { help.cmdClose->click(); });
        w->Command6->click();
    }
    {
        auto lookup = test::onModal<test::StandIn>([](test::StandIn&) {});
        w->Command1->click();
    }
    {
        auto lookup = test::onModal<test::StandIn>([](test::StandIn&) {});
        w->Command23->click();
    }
    {
        auto lookup = test::onModal<Statehlp>([](Statehlp& help) { help.cmdClose->click(); });
        w->Command7->click();
    }
    {
        auto lookup = test::onModal<CityStateHelp>([](CityStateHelp& help) { help.Command1->click(); });
        w->Command8->click();
    }
    {
        auto lookup =
            test::onModal<BankMasterHelp>([](BankMasterHelp& help) { QTest::keyClick(&help, Qt::Key_Escape); });
        w->Command17->click();
    }
    EXPECT_EQ(opened, (QStringList{"BRHELP", "RMTLhelp"}));
    const clients::ClientForm after = w->fields.read();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(PartymstNewLookupsTest, APickFillsItsFields) {
    auto w = open();
    leaveCode(*w, QStringLiteral("AB01"));
    // An RM is typed beforehand to show that the branch's RM replaces it: after the pick of BR1,
    // Text44 reads RMB and no longer RM9.
    type(*w, {{"Text44", "RM9"}});
    {
        // A new client takes his branch's introducer and, without a
        // sub-branch, its RM.
        auto lookup = test::onModal<test::StandIn>([](test::StandIn& help) {
            // The reply is a flag that something was picked, with the results by name. Only the
            // branch code is handed back; IN1, 2.5 and RMB are looked up from the branch's row by
            // the master.
            help.reply = {true, {{QStringLiteral("v_brcode"), QStringLiteral("BR1")}}};
        });
        w->Command1->click();
    }
    EXPECT_EQ(text(*w, "Text12"), QStringLiteral("BR1"));
    EXPECT_EQ(text(*w, "Text24"), QStringLiteral("IN1"));
    EXPECT_EQ(text(*w, "Text26"), QStringLiteral("2.5"));
    EXPECT_EQ(text(*w, "Text44"), QStringLiteral("RMB"));
    {
        // An RM picked on its own replaces the one that came with the branch, so RMB gives way to
        // RM5.
        auto lookup = test::onModal<test::StandIn>([](test::StandIn& help) {
            help.reply = {true, {{QStringLiteral("v_RMcode"), QStringLiteral("RM5")}}};
        });
        w->Command23->click();
    }
    EXPECT_EQ(text(*w, "Text44"), QStringLiteral("RM5"));
    {
        auto lookup = test::onModal<Statehlp>([](Statehlp& help) {
            // The search narrows the list, and row 0 is the heading, so row 1 is the first match.
            help.txtSearch->setText(QStringLiteral("MAH"));
            help.grid()->cellClicked(1, Statehlp::PickColumn);
        });
        w->Command7->click();
    }
    EXPECT_EQ(text(*w, "Stcode"), QStringLiteral("MH"));
    EXPECT_EQ(text(*w, "STATE"), QStringLiteral("MAHARASHTRA"));
    EXPECT_EQ(text(*w, "Text68"), QStringLiteral("27"));
    {
        auto lookup = test::onModal<CityStateHelp>(
            [](CityStateHelp& help) { help.Grid2->cellDoubleClicked(1, CityStateHelp::CityColumn); });
        w->Command8->click();
    }
    EXPECT_EQ(text(*w, "Text65"), QStringLiteral("MUMBAI"));
    EXPECT_EQ(text(*w, "Text66"), QStringLiteral("MAHARASHTRA"));
    EXPECT_EQ(text(*w, "Text67"), QStringLiteral("101"));
    {
        // The branch picked, not the first of the bank's name.
        auto lookup = test::onModal<BankMasterHelp>([](BankMasterHelp& help) {
            // The search is switched to MICR before the number is entered. 400002002 belongs to
            // the second branch alone, so ANDHERI and its IFSC must appear, not FORT.
            help.optMicr->setChecked(true);
            help.txtSearch->setText(QStringLiteral("400002002"));
            help.grid()->cellClicked(1, BankMasterHelp::CodeColumn);
        });
        w->Command17->click();
    }
    EXPECT_EQ(text(*w, "Bankname1"), QStringLiteral("STATE BANK"));
    EXPECT_EQ(text(*w, "Bankadd11"), QStringLiteral("ANDHERI"));
    EXPECT_EQ(text(*w, "bankadd12"), QStringLiteral("WEST"));
    EXPECT_EQ(text(*w, "MICRNO"), QStringLiteral("400002002"));
    EXPECT_EQ(text(*w, "Text45"), QStringLiteral("SBIN0000002"));
    {
        auto lookup = test::onModal<clienthelp>([](clienthelp& help) {
            help.txtSearch->setText(QStringLiteral("ZETA"));
            // The grid's click handler is called directly and works on the current row, so the row
            // has to be set first. The pick then shows the stored client in full, and Check1 turns
            // to 0.
            help.DataGrid1->setCurrent(1, clienthelp::PickColumn);
            help.DataGrid1_Click();
        });
        w->Command6->click();
    }
    EXPECT_EQ(text(*w, "Text1"), QStringLiteral("C1"));
    EXPECT_EQ(text(*w, "Text2"), QStringLiteral("ZETA CLIENT"));
    EXPECT_EQ(text(*w, "Check1"), QStringLiteral("0"));

    // A stored client's branch changes alone.
    type(*w, {{"Text24", ""}, {"Text44", "RM5"}});
    {
        auto lookup = test::onModal<test::StandIn>([](test::StandIn& help) {
            help.reply = {true, {{QStringLiteral("v_brcode"), QStringLiteral("BR1")}}};
        });
        w->Command1->click();
    }
    EXPECT_EQ(text(*w, "Text12"), QStringLiteral("BR1"));
    EXPECT_EQ(text(*w, "Text24"), QString());
    EXPECT_EQ(text(*w, "Text44"), QStringLiteral("RM5"));
}

TEST_F(PartymstNewLookupsTest, TheCityStateLookupListsPicksInTheCityColumnAndClosesEmpty) {
    // With the table gone, building the look-up has to create it. The inserts further down rely on
    // that, as nothing else in this test puts the table back.
    db().dialect().dropTable(db(), owner(), QStringLiteral("CITYSTATE"));
    {
        // An older company without the list gets it, empty.
        CityStateHelp help(session);
        EXPECT_EQ(help.windowTitle(), QStringLiteral("City/State Help (MCX)"));
        EXPECT_EQ(help.Grid2->rows(), 1) << "the heading row alone";
    }
    for (const auto& [code, city, state] : {std::tuple{"101", "MUMBAI", "MAHARASHTRA"},
                                            std::tuple{"201", "MADURAI", "TAMIL NADU"}, std::tuple{"9%1", "X", "Y"}})
        insert(tables::CITYSTATE, {{"CODE", code}, {"CITY", city}, {"STATE", state}});
    CityStateHelp help(session);
    // Three stored places and the heading make four rows.
    EXPECT_EQ(help.Grid2->rows(), 4);
    EXPECT_EQ(help.Grid2->text(0, CityStateHelp::CityColumn), QStringLiteral("City"));
    // Typed letters turn to capitals and the list follows while typing. TA finds TAMIL NADU by its
    // state, although neither the code nor the city MADURAI contains it. The row count is asserted
    // because the next check reads row 1.
    QTest::keyClicks(help.Text1, QStringLiteral("ta"));
    EXPECT_EQ(help.Text1->text(), QStringLiteral("TA"));
    ASSERT_EQ(help.Grid2->rows(), 2);
    EXPECT_EQ(help.Grid2->text(1, CityStateHelp::CodeColumn), QStringLiteral("201"));
    help.Text1->setText(QStringLiteral("9%"));
    EXPECT_EQ(help.Grid2->rows(), 2) << "the search text taken literally";
    help.Text1->setText(QStringLiteral("NOWHERE"));
    EXPECT_EQ(help.Grid2->rows(), 1);

    // Clearing the search brings the full list back; without that there would be no row 2 to pick
    // from.
    help.Text1->clear();
    help.Grid2->cellClicked(1, CityStateHelp::CityColumn);
    help.Grid2->cellDoubleClicked(1, CityStateHelp::StateColumn);
    EXPECT_FALSE(help.picked()) << "a single click, or a double click outside the City column";
    help.Grid2->cellDoubleClicked(2, CityStateHelp::CityColumn);
    EXPECT_TRUE(help.picked());
    EXPECT_EQ(help.v_code, QStringLiteral("201"));

    // A second window is needed, since the first already holds a pick. Closed by its button, it
    // reports none and hands back an empty city.
    CityStateHelp closed(session);
    closed.Command1->click();
    EXPECT_FALSE(closed.picked());
    EXPECT_EQ(closed.answer().results.value(QStringLiteral("v_city")).toString(), QString());
}

}  // namespace
