#include "Modal.h"
#include "ScriptedDialogs.h"
#include "common/screens/ScreenKit.h"
#include "platform/db/DbError.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

using namespace velto;

namespace {

TEST(ScreenKit, AGuardedBodyRunsUnderTheHourglassAndItsErrorIsReported) {
    test::ScriptedDialogs dialogs;
    int busyInside = -1;
    EXPECT_TRUE(ui::guard([&] { busyInside = dialogs.busyDepth; }));
    EXPECT_EQ(busyInside, 1);
    EXPECT_TRUE(dialogs.messages.empty());

    EXPECT_FALSE(
        ui::guard([] { throw db::DbError(QStringLiteral("ORA-00001"), QStringLiteral("unique constraint")); }));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Error"));
    EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("ORA-00001"))) << dialogs.last().text.toStdString();
    EXPECT_EQ(dialogs.busyDepth, 0) << "the pointer is back";
}

TEST(ScreenKit, ButtonsEnterDoesNotPressAndBoxesOfTheColumnsWidth) {
    QWidget window;
    EXPECT_FALSE(ui::button(QStringLiteral("Save(F9)"), &window)->autoDefault());
    EXPECT_EQ(ui::textBox(&window, 10)->maxLength(), 10);
    EXPECT_EQ(ui::textBox(&window)->maxLength(), QLineEdit().maxLength());
}

// Opens a modal dialog titled `title` and waits on it, as a handler does.
void openModal(const QString& title) {
    QDialog dialog;
    dialog.setWindowTitle(title);
    ui::runModal(dialog);
}

class Lookup : public QDialog {};

void failInsideTheModal() {
    auto watch = test::onModal<QDialog>([](QDialog& dialog) {
        ASSERT_EQ(dialog.windowTitle(), QStringLiteral("Expected"));  // fails; the dialog is closed all the same
        dialog.accept();
    });
    openModal(QStringLiteral("Shown"));
}

void waitForAWindowThatNeverComes() {
    auto watch = test::onModal<Lookup>([](Lookup&) {}, std::chrono::milliseconds(200));
    openModal(QStringLiteral("Another window"));
}

void openNothing() {
    auto watch = test::onModal<Lookup>([](Lookup&) {});
}

// Each of these used to hang a widget test until CTest's time-out; now each
// returns with the failure described.
TEST(ModalWatch, AFailedAssertionInsideAModalFailsTheTestAndClosesIt) {
    EXPECT_FATAL_FAILURE(failInsideTheModal(), "Expected");
    EXPECT_NONFATAL_FAILURE(waitForAWindowThatNeverComes(), "up instead: QDialog \"Another window\"");
    EXPECT_NONFATAL_FAILURE(openNothing(), "no modal (anonymous namespace)::Lookup was opened");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ModalWatch, ActsOnTheWindowOfItsTypeOnly) {
    QString acted;
    {
        auto lookup = test::onModal<Lookup>([&](Lookup& w) {
            acted = w.windowTitle();
            w.accept();
        });
        auto outer = test::onModal<QDialog>([](QDialog& w) {
            Lookup inner;
            inner.setWindowTitle(QStringLiteral("inner"));
            ui::runModal(inner);
            w.accept();
        });
        openModal(QStringLiteral("outer"));
        EXPECT_TRUE(lookup.shown());
        EXPECT_TRUE(outer.shown());
    }
    EXPECT_EQ(acted, QStringLiteral("inner"));
}

}  // namespace
