#include "shell/frmAbout.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::shell;

namespace {

TEST(SmallDialogs, TheAboutBoxStaysInItsPlaceAndBlinks) {
    Session session;
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    auto* about = new frmAbout(session, QDir::tempPath());
    QMdiSubWindow* frame = area.addSubWindow(about);
    frame->show();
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
    about->Timer1_Timer();
    about->Timer1_Timer();
    EXPECT_TRUE(about->Label4->isVisibleTo(about)) << "steady for this company";

    about->showBatchTimer(QStringLiteral("18:30:00"));
    EXPECT_TRUE(about->Label16->isVisibleTo(about));
    EXPECT_EQ(about->Text4->text(), QStringLiteral("18:30:00"));
}

}  // namespace
