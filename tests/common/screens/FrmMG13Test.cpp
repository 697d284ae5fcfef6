/*
 * Checks the report viewer window: its captions, how it lays out the viewer, its paging and
 * zooming, how long it and its report live, and what a failed print says. smallReport builds a
 * report from rows in memory, and pixels turns the layout's twips into pixels of the current
 * screen, so no expected size is tied to one resolution. Viewers shown modeless are made with new,
 * because they delete themselves on closing; the others live on the stack.
 */
#include "Modal.h"
#include "TestDatabase.h"
#include "common/screens/FrmMG13.h"
#include "platform/reports/Printing.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace velto;

namespace {

// Puts a fixed heading in the page header and one field in the detail, with rows C0, C1 and so on.
// The row count sets the length: 200 rows run to more than two pages, which the paging test needs.
std::shared_ptr<report::Report> smallReport(int rows) {
    report::Layout layout;
    layout.name = QStringLiteral("TestRP");
    report::Item heading;
    heading.text = QStringLiteral("Heading");
    heading.width = 50;
    report::Item code;
    code.kind = report::Item::Kind::Field;
    code.name = QStringLiteral("CODE");
    code.width = 30;
    layout.pageHeader.lines = {{heading}};
    layout.detail.lines = {{code}};
    auto r = std::make_shared<report::Report>(layout);
    report::ReportData data;
    // The same name as the detail item's; the values in a row stand in the order of this list.
    data.fields = {QStringLiteral("CODE")};
    for (int i = 0; i < rows; ++i)
        data.rows.push_back({QStringLiteral("C%1").arg(i)});
    r->setDataSource(data);
    return r;
}

// Twips of the window's size, as the layout rule counts them.
int pixels(const QWidget& w, int twips, bool vertical) {
    // There are 1440 twips to an inch. At 96 dpi, 420 twips make 28 pixels, 100 make 7 and 50 make
    // 3 after rounding.
    return qRound(twips * (vertical ? w.logicalDpiY() : w.logicalDpiX()) / 1440.0);
}

}  // namespace

TEST(ReportViewerWindow, OffersItsCaptionViewerAndPrintAsDesigned) {
    FrmMG13 viewer;
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Daily Margin Debit/Credit List"));
    EXPECT_EQ(viewer.mnu_option->title(), QStringLiteral("Options"));
    EXPECT_EQ(viewer.Mnu_print->text(), QStringLiteral("Print"));
    EXPECT_EQ(viewer.CRV->objectName(), QStringLiteral("CRV"));
}

TEST(ReportViewerWindow, EachWindowLaysOutItsOwnViewerAndKeepsItWhenTooSmall) {
    auto* first = new FrmMG13;
    auto* second = new FrmMG13;
    first->showModeless();
    second->showModeless();
    QApplication::processEvents();
    // Taken before the first window is resized, to show later that one window's layout leaves the
    // other's alone.
    const QRect secondBefore = second->CRV->geometry();

    first->resize(900, 700);
    QApplication::processEvents();
    const QRect viewer = first->CRV->geometry();
    const int menu = first->findChild<QMenuBar*>()->sizeHint().height();
    EXPECT_EQ(viewer.top(), menu + pixels(*first, 50, true));
    // At 96 dpi this is 700 - 28 = 672 high, and the width below is 900 - 7 = 893. One pixel
    // either way allows for rounding.
    EXPECT_NEAR(viewer.height(), 700 - pixels(*first, 420, true), 1);
    EXPECT_NEAR(viewer.width(), 900 - pixels(*first, 100, false), 1);
    EXPECT_EQ(viewer.left(), 0);
    EXPECT_EQ(second->CRV->geometry(), secondBefore);

    // Under 420 twips high and 100 wide the viewer keeps its last size.
    first->setMinimumSize(1, 1);
    // Both sides fall under the limits: at 96 dpi the window is asked to be 6 pixels wide and 27
    // high, against the 7 and 28 that would be taken off.
    first->resize(pixels(*first, 90, false), pixels(*first, 400, true));
    QApplication::processEvents();
    EXPECT_EQ(first->CRV->geometry().size(), viewer.size());

    // A QPointer turns null when its object is deleted, so it can be asked about the window after
    // closing.
    QPointer<FrmMG13> closed(first);
    first->close();
    second->close();
    // Closing only queues the deletion. Deferred deletes are sent here by hand, since the test
    // runs no event loop that would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());  // a modeless viewer goes when it is closed
}

TEST(ReportViewerWindow, ShowsTheReportsPagesAndKeepsTheReportUntilClosed) {
    // Watches the report without owning it, so the test itself does not keep it alive.
    std::weak_ptr<report::Report> kept;
    {
        FrmMG13 viewer;
        viewer.setWindowTitle(QStringLiteral("Financial Ledger "));
        auto r = smallReport(200);
        kept = r;
        viewer.CRV->setReportSource(r);
        // Drops the test's own reference; from here on the viewer has to hold the report.
        r.reset();
        viewer.CRV->ViewReport();
        EXPECT_EQ(viewer.CRV->pageCount(), kept.lock()->pageCount());
        EXPECT_GT(kept.lock()->pageCount(), 1);
        {
            // Set up before showModal, which does not return until the window is closed. The
            // accept() in the callback is what ends the wait.
            auto closing = test::onModal<FrmMG13>([](FrmMG13& shown) { shown.accept(); });
            viewer.showModal();  // returns once the user closes it
        }
        // Closing the window does not release the report. That happens when the viewer is
        // destroyed at the end of the block.
        EXPECT_FALSE(kept.expired());
    }
    EXPECT_TRUE(kept.expired());
}

TEST(ReportViewerWindow, OpensLargeAtTheWindowsWidthZoomsPagesWithTheKeysAndClosesOnEscape) {
    QWidget main;
    main.resize(1200, 900);
    main.show();
    auto* viewer = new FrmMG13(&main);
    EXPECT_GT(viewer->width(), 1000) << "not a thumbnail of the report";
    // Asked for by a small form of the main window, it is as large.
    auto* form = new QWidget(&main, Qt::Window);
    form->resize(250, 170);
    form->show();
    // Declared after main, so it is destroyed first and takes itself out of form's children before
    // main deletes form.
    FrmMG13 fromForm(form);
    EXPECT_GT(fromForm.width(), 1000) << "not a thumbnail of the form that asked for it";
    viewer->CRV->setReportSource(smallReport(200));
    viewer->CRV->ViewReport();
    viewer->showModeless();
    QApplication::processEvents();
    // Pages count from 0, so the two PageDown presses below end on page 2, which exists only if
    // there are at least three.
    ASSERT_GT(viewer->CRV->pageCount(), 2);
    EXPECT_EQ(viewer->CRV->currentPage(), 0);
    EXPECT_NEAR(viewer->CRV->pageWidthShare(), 1.0, 0.1) << "the first page fills the viewer's width";

    // Kept as the reference for the zoom steps: smaller after zooming out, smaller still to be
    // seen for a whole page, and reached again by fitWidth().
    const double fitted = viewer->CRV->pageWidthShare();
    viewer->CRV->zoomOut();
    EXPECT_LT(viewer->CRV->pageWidthShare(), fitted);
    viewer->CRV->wholePage();
    const double whole = viewer->CRV->pageWidthShare();
    EXPECT_LT(whole, fitted) << "a whole A4 page in a landscape window is narrower than its width";
    viewer->CRV->zoomIn();
    EXPECT_GT(viewer->CRV->pageWidthShare(), whole);
    viewer->CRV->fitWidth();
    EXPECT_NEAR(viewer->CRV->pageWidthShare(), fitted, 0.01);

    // The keys go to the window and not to CRV, so the window has to pass them on to the pages.
    QTest::keyClick(viewer, Qt::Key_PageDown);
    QTest::keyClick(viewer, Qt::Key_PageDown);
    EXPECT_EQ(viewer->CRV->currentPage(), 2);
    QTest::keyClick(viewer, Qt::Key_PageUp);
    EXPECT_EQ(viewer->CRV->currentPage(), 1);
    QTest::keyClick(viewer, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(viewer->CRV->currentPage(), viewer->CRV->pageCount() - 1);

    QPointer<FrmMG13> open(viewer);
    QTest::keyClick(viewer, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleted or merely hidden both count as closed; isVisible() is asked only while the window
    // still exists.
    EXPECT_TRUE(open.isNull() || !open->isVisible()) << "Esc closes the viewer";
}

TEST(ReportViewerWindow, APrintThatCannotGoIsReportedAsCollectingData) {
    // The expected message depends on there being no printer, so the test is skipped on a machine
    // that has one.
    if (!report::installedPrinters().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    test::ScriptedDialogs dialogs;
    FrmMG13 viewer;
    viewer.CRV->setReportSource(smallReport(3));
    // Fires the menu action directly; the window need not be shown. A report is set first, so the
    // failure is not for want of one.
    viewer.Mnu_print->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Error occured while collecting data!"));
}
