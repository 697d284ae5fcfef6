/*
 * Takes the plan window through a plan's life: refused while incomplete, inserted, loaded, updated
 * and deleted, with plans() reading the table back. The code box decides what happens: Command1
 * inserts a new code and updates an existing one, and Command2 deletes by code. The steps build on
 * one another, so their order has to stay.
 */
#include "TestDatabase.h"
#include "billing/screens/pmt_plan.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace velto;
using namespace velto::billing;

namespace {

class PlannerScreenTest : public test::DatabaseTest {
protected:
    QStringList plans() {
        return rows(QStringLiteral("SELECT CODE, DES, AMT, NSE, CURR, COMM FROM %1 ORDER BY CODE")
                        .arg(table(tables::PMT_PLAN)));
    }
};

TEST_F(PlannerScreenTest, PlansKeptChangedAndDeleted) {
    pmt_plan w(session);
    // Sent as key presses, since the upper-casing belongs to typing.
    QTest::keyClicks(w.Text1, QStringLiteral("gold"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("GOLD")) << "typed in upper case";
    w.Text3->setText(QStringLiteral("1500.50"));
    w.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Some Details are missing ,Please Enter all details "));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("GOLD")) << "the boxes keep what was typed";
    EXPECT_TRUE(plans().isEmpty());

    w.Text2->setText(QStringLiteral("GOLD PLAN"));
    w.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral(" Data Sucessfuly Inserted "));
    EXPECT_TRUE(w.Text1->text().isEmpty());
    EXPECT_EQ(plans(), QStringList{"GOLD|GOLD PLAN|1500.5|0|0|0"}) << "no box ticked: every flag 0";
    // Row 0 is the heading, so one plan makes two rows.
    EXPECT_EQ(w.fp1->rows(), 2);
    EXPECT_EQ(w.fp1->text(1, 3), QStringLiteral("1500.5"));

    w.Text1->setText(QStringLiteral("GOLD"));
    // Loads the stored plan into the boxes the insert had cleared, so the amount is back before
    // the update.
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text3->text(), QStringLiteral("1500.5"));
    w.Text2->clear();
    w.Check2->setChecked(true);
    w.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral(" Data Sucessfuly Updated "));
    EXPECT_EQ(plans(), QStringList{"GOLD|~|1500.5|0|1|0"}) << "an existing plan takes an empty description";

    // A new code takes the insert path, so an amount wrongly let through would show as a second
    // plan.
    w.Text1->setText(QStringLiteral("SILVER"));
    w.Text2->setText(QStringLiteral("SILVER"));
    w.Text3->setText(QStringLiteral("12X"));
    w.Command1_Click();
    EXPECT_EQ(dialogs.messages.back().title, QStringLiteral("Error"));
    EXPECT_EQ(plans().size(), 1) << "an amount that is no number writes nothing";
    w.Text3->setText(QStringLiteral("10000000"));
    w.Command1_Click();
    EXPECT_EQ(plans().size(), 1) << "nor one too large for its column";

    w.Text1->setText(QStringLiteral("NONE"));
    w.Text1_LostFocus();
    EXPECT_TRUE(w.Text2->text().isEmpty() && w.Text3->text().isEmpty()) << "an unknown code clears the boxes";
    EXPECT_EQ(w.Text1->text(), QStringLiteral("NONE"));
    w.Command2_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Sucessfully Deleted "));
    // The code alone is enough to delete; the other boxes are empty here.
    w.Text1->setText(QStringLiteral("GOLD"));
    w.Command2_Click();
    EXPECT_TRUE(plans().isEmpty());
    EXPECT_EQ(w.fp1->rows(), 1);
}

}  // namespace
