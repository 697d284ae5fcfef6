/*
 * Walks the bill confirmation through its answers: Command2 leaves BILL_OK false, Command1 sets it
 * and accepts, and closing the dialog afterwards takes the yes back.
 */
#include "billing/screens/MessageFrm.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace velto::billing;

namespace {

TEST(SmallDialogs, TheBillConfirmationAnswersAndKeepsItsAnswer) {
    MessageFrm confirm;
    EXPECT_EQ(confirm.windowTitle(), QStringLiteral("Message"));
    EXPECT_EQ(confirm.Label2->text(), QStringLiteral("BILL POSTED"));
    EXPECT_EQ(confirm.Label1->text(), QStringLiteral("TRIAL DIFFERENCE"));
    confirm.Command2->click();
    EXPECT_FALSE(confirm.BILL_OK);
    // BILL_OK follows the latest answer, so the earlier no does not stick.
    confirm.Command1->click();
    EXPECT_TRUE(confirm.BILL_OK);
    EXPECT_EQ(confirm.result(), QDialog::Accepted);
    EXPECT_TRUE(confirm.BILL_OK) << "kept after it closed";
    confirm.reject();  // the close box
    EXPECT_FALSE(confirm.BILL_OK) << "no posting on an answer not given";
}

}  // namespace
