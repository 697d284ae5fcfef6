/*
 * Runs the advance posting from its window: a refused run, a posting, a run that skips a day and a
 * deletion. The first half checks how the boxes become an AdvancePostingRequest, the second how
 * the last posted day moves. That day is carried from run to run by the window, so all the runs
 * must go through the same screen object.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "billing/screens/ADVBrokPost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace velto;
using namespace velto::billing;

namespace {

class AdvBrokPostScreenTest : public test::DatabaseTest {
protected:
    // The current exchange is the second in the list, so a combo box that merely showed its first
    // entry would fail the test.
    AdvBrokPostScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("MCX");
    }
    test::ScriptedDialogs dialogs;
};

TEST_F(AdvBrokPostScreenTest, TheBoxesMakeTheRunAndTheScreenHoldsTheLastDayPosted) {
    ADVBrokPost screen(session);
    EXPECT_EQ(screen.Combo8->currentText(), QStringLiteral("MCX"));
    EXPECT_TRUE(screen.Option1->isChecked());
    screen.Text1->setText(QStringLiteral("050819"));
    screen.Text1_LostFocus();
    EXPECT_EQ(screen.Text1->text(), QStringLiteral("05-08-2019"));

    // The control code is still blank here. Comparing the whole list of texts also proves that no
    // other message came before this one.
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Advance Control Code Not Defined"});

    screen.Text2->setText(QStringLiteral("ADVCTRL"));
    screen.Option2->setChecked(true);
    // Reads the boxes into a request without posting, so the values can be checked before the run.
    const AdvancePostingRequest r = screen.request();
    EXPECT_EQ(r.exchange, QStringLiteral("MCX"));
    EXPECT_EQ(r.date, QDate(2019, 8, 5));
    EXPECT_EQ(r.forfeitAccount, QStringLiteral("ADVCTRL"));
    EXPECT_EQ(r.basis, AdvanceBasis::BillDate);
    EXPECT_FALSE(r.heldLastDate.isValid()) << "a screen's first run holds no day";

    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Advance Posting Completed"));
    EXPECT_EQ(screen.Label1->text(), QStringLiteral("Last Posting Date : 05-08-2019"));
    // The last day posted is 05-08, so 07-08 would leave out 06-08 and is refused.
    screen.Text1->setText(QStringLiteral("07-08-2019"));
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Invalid Posting Date: Previous Posting Date Missing"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));

    // With the box ticked the same button deletes the day's posting, and the last posting date
    // steps back by one day, from 05-08 to 04-08.
    screen.Text1->setText(QStringLiteral("05-08-2019"));
    screen.Check1->setChecked(true);
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Advance Posting Deletion Successfully"));
    EXPECT_EQ(screen.Label1->text(), QStringLiteral("Last Posting Date : 04-08-2019"));
}

}  // namespace
