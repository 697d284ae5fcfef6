/*
 * Takes one advance brokerage scheme through the window: refused entries, the save, the list,
 * picking it from the grid and deleting it. The test sets the boxes from code and calls the
 * handlers itself, because setting a text moves no focus and presses no button. The steps build on
 * each other, and the outcome of each is read from the boxes, the grid or the last scripted
 * dialog.
 */
#include "BillingTest.h"
#include "billing/screens/AdvBrokMaster.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace velto;
using namespace velto::billing;

namespace {

class AdvBrokMasterScreenTest : public test::BillingTest {
protected:
    AdvBrokMasterScreenTest() {
        client(QStringLiteral("K01"));
        parameters({{"ADV_BROK_CONTRA", "ADVCONTRA"}});
        session.vars.loginName = QStringLiteral("clerk");
    }
};

TEST_F(AdvBrokMasterScreenTest, ASchemeTypedSavedListedAndPickedAgain) {
    AdvBrokMaster screen(session);
    EXPECT_EQ(screen.Text4->text(), QStringLiteral("0.00"));
    screen.Text1->setText(QStringLiteral("NOBODY"));
    screen.Text1_LostFocus();
    EXPECT_TRUE(screen.Text1->text().isEmpty()) << "an unknown client is emptied without a message";
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Code Should Not Blank"));

    screen.Text1->setText(QStringLiteral("K01"));
    screen.Text1_LostFocus();
    EXPECT_FALSE(screen.Text5->text().isEmpty());
    // Six digits are enough: the two-digit year 24 is completed to 2024.
    screen.Text2->setText(QStringLiteral("010124"));
    screen.dateLeft(screen.Text2);
    EXPECT_EQ(screen.Text2->text(), QStringLiteral("01-01-2024"));
    // A well-formed date, but one day before the scheme's start, so the save must refuse it.
    screen.Text3->setText(QStringLiteral("31-12-2023"));
    screen.Text4->setText(QStringLiteral("1500.5"));
    screen.Text4_LostFocus();
    EXPECT_EQ(screen.Text4->text(), QStringLiteral("1500.50"));
    screen.Check2->setChecked(true);
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Invalid or blank to date"));
    screen.Text3->setText(QStringLiteral("31-03-2024"));
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral(" RECORD INSERTED."));

    screen.Text1_LostFocus();
    // Row 0 is the heading, so two rows mean exactly one scheme; the refused saves above left none
    // behind.
    ASSERT_EQ(screen.Grid1->rows(), 2);
    QStringList shown;
    for (int col = 1; col <= 7; ++col)
        shown << screen.Grid1->text(1, col);
    EXPECT_EQ(shown, (QStringList{"K01", "01-01-2024", "31-03-2024", "1500.50", "0", "1", "0"}));
    // The start date and the tick are cleared first, so that the values checked below can come
    // only from the click on the row.
    screen.Text2->clear();
    screen.Check2->setChecked(false);
    screen.Grid1_Click(1);
    EXPECT_EQ(screen.Text2->text(), QStringLiteral("01-01-2024"));
    EXPECT_TRUE(screen.Check2->isChecked());
    EXPECT_FALSE(screen.Check1->isChecked());
    screen.Command2_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("1 Row Deleted."));
}

}  // namespace
