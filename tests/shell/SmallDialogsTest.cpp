/*
 * Opens three small windows without a user and checks what they show and how they answer. The bill
 * confirmation and the list of changes are driven through their own buttons and handlers, while
 * the about box sits in a real MDI area because its place is enforced on the frame around it.
 * Timer handlers are called directly, so no test waits for a tick.
 */
#include "shell/MessageFrm.h"
#include "shell/Updations.h"
#include "shell/frmAbout.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::shell;

namespace {

TEST(SmallDialogs, TheBillConfirmationAnswersAndKeepsItsAnswer) {
    MessageFrm confirm;
    EXPECT_EQ(confirm.windowTitle(), QStringLiteral("Message"));
    EXPECT_EQ(confirm.Label2->text(), QStringLiteral("BILL POSTED"));
    EXPECT_EQ(confirm.Label1->text(), QStringLiteral("TRIAL DIFFERENCE"));
    confirm.Command2->click();
    EXPECT_FALSE(confirm.BILL_OK);
    confirm.Command1->click();
    EXPECT_TRUE(confirm.BILL_OK);
    EXPECT_EQ(confirm.result(), QDialog::Accepted);
    EXPECT_TRUE(confirm.BILL_OK) << "kept after it closed";
    confirm.reject();  // the close box
    EXPECT_FALSE(confirm.BILL_OK) << "no posting on an answer not given";
}

TEST(SmallDialogs, RecentUpdationsListsTheChange) {
    Updations list;
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Recent Updations"));
    ASSERT_EQ(list.Grid1->rowCount(), 1);
    EXPECT_EQ(list.Grid1->item(0, 0)->text(), QStringLiteral("02-04-2015"));
    EXPECT_EQ(list.Grid1->item(0, 1)->text(), QStringLiteral("Trx. Tax Applied on Passive side (FUT & OPT)"));
    list.resize(800, 600);
    list.Form_Resize();
    // The divisions are whole-number ones: 500 / 15 is 33 and 2000 / 15 is 133, so the grid
    // becomes 767 by 467.
    EXPECT_EQ(list.Grid1->width(), 800 - 500 / 15);
    EXPECT_EQ(list.Grid1->height(), 600 - 2000 / 15);
    // A height of 100 less 133 would be negative, so the 467 of the earlier resize must stay.
    list.resize(800, 100);
    list.Form_Resize();
    EXPECT_EQ(list.Grid1->height(), 600 - 2000 / 15) << "too low: the grid keeps its height";
}

TEST(SmallDialogs, TheAboutBoxStaysInItsPlaceAndBlinks) {
    Session session;
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    auto* about = new frmAbout(session, QDir::tempPath());
    QMdiSubWindow* frame = area.addSubWindow(about);
    frame->show();
    // The move to (10, 10) must be undone: the frame goes back to (150, 233).
    frame->move(10, 10);
    frame->resize(700, 300);
    EXPECT_EQ(frame->pos(), QPoint(2250 / 15, 3500 / 15));
    EXPECT_FALSE(about->Label16->isVisibleTo(about)) << "the batch clock only on the batch machine";

    const bool site = about->Label4->isVisibleTo(about);
    const bool caption = about->Label12->isVisibleTo(about);
    about->Timer1_Timer();
    EXPECT_NE(about->Label4->isVisibleTo(about), site);
    EXPECT_NE(about->Label12->isVisibleTo(about), caption);

    session.vars.companyName = QStringLiteral("YKUT CAPITAL");
    // Two ticks, because a single toggle could by itself make a hidden label visible.
    about->Timer1_Timer();
    about->Timer1_Timer();
    EXPECT_TRUE(about->Label4->isVisibleTo(about)) << "steady for this company";

    about->showBatchTimer(QStringLiteral("18:30:00"));
    EXPECT_TRUE(about->Label16->isVisibleTo(about));
    EXPECT_EQ(about->Text4->text(), QStringLiteral("18:30:00"));
}

}  // namespace
