/*
 * Opens the about box and the picture form, in an MDI area or standing alone, and checks what a
 * user would see: the window's place, the blinking labels, the text and the lettering. The tests
 * that judge sizes let pending events run first, then hand the content widget to expectShownWhole.
 * The last test looks at pixels instead and takes the extent of the lettering from
 * letteredColumns.
 */
#include "platform/dialogs/Dialogs.h"
#include "shell/PictureForm.h"
#include "shell/frmAbout.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::shell;

namespace {

TEST(SmallDialogs, TheAboutBoxStaysInItsPlaceAndBlinks) {
    Session session;
    QTemporaryDir appDir;
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    auto* about = new frmAbout(session, appDir.path());
    QMdiSubWindow* frame = area.addSubWindow(about);
    frame->show();
    frame->move(10, 10);
    frame->resize(700, 300);
    // The move and the resize above must not last. Integer division makes the expected place (150,
    // 233), since 3500 / 15 is 233.33 cut down.
    EXPECT_EQ(frame->pos(), QPoint(2250 / 15, 3500 / 15));
    EXPECT_FALSE(about->Label16->isVisibleTo(about)) << "the batch clock only on the batch machine";

    const bool site = about->Label4->isVisibleTo(about);
    const bool caption = about->Label12->isVisibleTo(about);
    // The handler is called directly, so no time has to pass. Each label is compared with its own
    // state before the call, which keeps the test free of the phase the blinking starts in.
    about->Timer1_Timer();
    EXPECT_NE(about->Label4->isVisibleTo(about), site);
    EXPECT_NE(about->Label12->isVisibleTo(about), caption);

    session.vars.companyName = QStringLiteral("YKUT CAPITAL");
    // A label that still toggled would be back where it was after two ticks.
    about->Timer1_Timer();
    about->Timer1_Timer();
    EXPECT_TRUE(about->Label4->isVisibleTo(about)) << "steady for this company";

    about->showBatchTimer(QStringLiteral("18:30:00"));
    EXPECT_TRUE(about->Label16->isVisibleTo(about));
    EXPECT_EQ(about->Text4->text(), QStringLiteral("18:30:00"));
}

// Every label is shown whole inside its window, and the window's frame
// around all of it.
void expectShownWhole(QWidget* content) {
    // addSubWindow makes the sub-window the parent of the content, so this works only for a widget
    // already added to an area.
    auto* frame = qobject_cast<QMdiSubWindow*>(content->parentWidget());
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(frame);
    EXPECT_GE(frame->width(), frame->sizeHint().width()) << content->objectName().toStdString();
    EXPECT_GE(frame->height(), frame->sizeHint().height()) << content->objectName().toStdString();
    for (QLabel* label : content->findChildren<QLabel*>()) {
        // Hidden labels, such as the batch clock before showBatchTimer, need no room.
        if (!label->isVisibleTo(content))
            continue;
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_TRUE(content->rect().contains(label->geometry())) << label->text().toStdString();
    }
    EXPECT_EQ(content->windowTitle(), ui::applicationTitle());
    EXPECT_FALSE(content->windowIcon().isNull());
}

TEST(SmallDialogs, TheAboutBoxAndThePictureOpenShowingAllTheyHold) {
    Session session;
    QTemporaryDir appDir;
    QMdiArea area;
    area.resize(1600, 1000);
    area.show();
    auto* picture = new PictureForm;
    area.addSubWindow(picture)->show();
    auto* about = new frmAbout(session, appDir.path());
    area.addSubWindow(about)->show();
    QApplication::processEvents();
    expectShownWhole(picture);
    expectShownWhole(about);

    // The company card as the start-up fills it, longer than the box was made for.
    about->Label7->setText(QStringLiteral("SHREE LAKSHMI CURRENCY DERIVATIVES AND COMMODITY BROKING PRIVATE LIMITED"));
    about->Label9->setText(
        QStringLiteral("Unit 1402, Fourteenth Floor, Peninsula Business Park, Senapati Bapat Marg, "
                       "Lower Parel West\nMumbai 400013, Maharashtra"));
    about->Label10->setText(
        QStringLiteral("MTMBILL Bill Deleted of: 05-03-2024 by ADMIN on 06-03-2024(10:15:30)(NSE)"));
    about->showBatchTimer(QStringLiteral("18:30:00"));
    // The new texts change the size hints, and the layout follows through posted events, so sizes
    // read before this call could be the old ones.
    QApplication::processEvents();
    expectShownWhole(about);
    EXPECT_EQ(about->parentWidget()->pos(), QPoint(2250 / 15, 3500 / 15)) << "and it stays in its place";
}

// The columns of a picture that its white lettering reaches, first and last;
// {-1, -1} without any.
std::pair<int, int> letteredColumns(const QPixmap& picture) {
    const QImage image = picture.toImage();
    std::pair<int, int> lettered{-1, -1};
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == Qt::white) {
                // The first column is set once and the last moves on: white in columns 5, 6 and 40
                // gives {5, 5}, {5, 6}, then {5, 40}. One white pixel settles a column.
                lettered = {lettered.first < 0 ? x : lettered.first, x};
                break;
            }
    return lettered;
}

// The program's name on the main window's picture and on the about box, whole:
// its lettering keeps clear of both edges.
TEST(SmallDialogs, ThePicturesShowTheProgramsNameWhole) {
    Session session;
    QTemporaryDir appDir;
    PictureForm picture;
    frmAbout about(session, appDir.path());
    for (const QLabel* shown : {picture.Image1, about.Picture1}) {
        const QPixmap pixmap = shown->pixmap();
        ASSERT_FALSE(pixmap.isNull());
        const auto [first, last] = letteredColumns(pixmap);
        SCOPED_TRACE(pixmap.width());
        // A picture without white gives -1 and fails here too.
        EXPECT_GT(first, 0) << "cut at the left";
        EXPECT_LT(last, pixmap.width() - 1) << "cut at the right";
        EXPECT_GT(last - first, pixmap.width() / 2) << "the name is drawn";
    }
}

}  // namespace
