#include "Modal.h"
#include "ScriptedDialogs.h"
#include "WindowPlace.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/db/DbError.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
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
    EXPECT_EQ(dialogs.last().text, QStringLiteral("The entry is there already: unique constraint"));
    EXPECT_EQ(dialogs.busyDepth, 0) << "the pointer is back";
}

TEST(ScreenKit, ButtonsEnterDoesNotPressAndBoxesOfTheColumnsWidth) {
    QWidget window;
    EXPECT_FALSE(ui::button(QStringLiteral("Save(F9)"), &window)->autoDefault());
    EXPECT_EQ(ui::textBox(&window, 10)->maxLength(), 10);
    EXPECT_EQ(ui::textBox(&window)->maxLength(), QLineEdit().maxLength());
}

// A caption's key presses its button from anywhere in the window, once;
// a menu item of the window or a box that answers the key itself keeps it;
// a hidden or disabled button, or a key in a bracket that is no key, is not
// pressed.
TEST(ScreenKit, TheKeyACaptionNamesPressesItsButton) {
    enum class Owner { Button, WindowAction, Box, Nobody };
    const struct {
        const char* caption;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool windowAction, boxTakesIt, hidden, disabled;
        Owner owner;
    } cases[] = {
        {"Calculate(F9)", Qt::Key_F9, {}, false, false, false, false, Owner::Button},
        {"&Show (F8)", Qt::Key_F8, {}, false, false, false, false, Owner::Button},
        {"Delete(Ctrl+D)", Qt::Key_D, Qt::ControlModifier, false, false, false, false, Owner::Button},
        {"Save(F9)", Qt::Key_F9, {}, true, false, false, false, Owner::WindowAction},
        {"Client Help(F3)", Qt::Key_F3, {}, false, true, false, false, Owner::Box},
        {"View(F11)", Qt::Key_F11, {}, false, false, true, false, Owner::Nobody},
        {"View(F11)", Qt::Key_F11, {}, false, false, false, true, Owner::Nobody},
        {"Record(s)", Qt::Key_S, {}, false, false, false, false, Owner::Nobody},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QDialog window;
        auto* box = new QLineEdit(&window);
        QPushButton* button = ui::button(QString::fromLatin1(c.caption), &window);
        button->move(0, 40);
        int pressed = 0, acted = 0, boxed = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
        if (c.windowAction) {
            auto* action = new QAction(&window);
            action->setShortcut(QKeySequence(c.key | c.modifiers));
            window.addAction(action);
            QObject::connect(action, &QAction::triggered, [&] { ++acted; });
        }
        struct TakesKey : QObject {
            Qt::Key key;
            int& taken;
            TakesKey(Qt::Key k, int& t) : key(k), taken(t) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != key)
                    return false;
                ++taken;
                return true;
            }
        } takesKey(c.key, boxed);
        if (c.boxTakesIt)
            box->installEventFilter(&takesKey);
        button->setHidden(c.hidden);
        button->setDisabled(c.disabled);
        window.show();
        box->setFocus();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.windowHandle(), c.key, c.modifiers);
        EXPECT_EQ(pressed, c.owner == Owner::Button ? 1 : 0);
        EXPECT_EQ(acted, c.owner == Owner::WindowAction ? 1 : 0);
        EXPECT_EQ(boxed, c.owner == Owner::Box ? 1 : 0);
        if (!c.hidden && !c.disabled && c.owner != Owner::Nobody) {
            EXPECT_TRUE(ui::answersKey(window, QKeySequence(c.key | c.modifiers)));
        }
    }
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

// Screens laid out for a large monitor, and ones an older layout placed
// past the edge, open whole inside the main window's area.
TEST(ScreenKit, WindowsOpenInsideTheMainWindowsWorkArea) {
    test::ScriptedDialogs dialogs;
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.setGeometry(40, 30, 700, 500);
    main.show();
    Session session;
    ScreenRegistry windows;
    windows.bind(session, &main, area);
    const struct {
        const char* name;
        QSize size;
        QPoint at;  // none: left where the window system puts it
        Modality modality;
    } cases[] = {
        {"WideChild", {1100, 600}, {}, Modality::Child},
        {"WideWindow", {1100, 900}, {}, Modality::Modeless},
        {"PastTheEdgeWindow", {300, 200}, {-500, 700}, Modality::Modeless},
    };
    for (const auto& c : cases)
        windows.attach(QString::fromLatin1(c.name), [&c](Session&) {
            auto* w = new QWidget;
            w->resize(c.size);
            if (!c.at.isNull())
                w->move(c.at);
            return w;
        });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = windows.show(QString::fromLatin1(c.name), {}, c.modality);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(test::opensInside(*window, main, area));
        window->close();
    }
}

// Esc and Exit close a window and its frame, with several windows open at
// once; a window with an Exit of its own runs it on Esc instead. Each case
// on a main window of its own, activated once as a user's desktop does.
TEST(ScreenKit, EscAndExitCloseTheWindowAndItsFrame) {
    test::ScriptedDialogs dialogs;
    Session session;
    int ownExits = 0;
    // A closed window is deleted at the next turn of the loop, its frame
    // closed at the one after and deleted at the third.
    const auto settle = [] {
        for (int turn = 0; turn < 3; ++turn) {
            test::settleEventLoop();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    struct Desk {
        QMainWindow main;
        QMdiArea* area = new QMdiArea(&main);
        ScreenRegistry windows;
        QPointer<QWidget> plain, own, modeless;
    };
    const auto desk = [&](Desk& d) {
        d.main.setCentralWidget(d.area);
        d.main.resize(800, 600);
        d.main.show();
        d.windows.bind(session, &d.main, d.area);
        for (const char* name : {"Plain", "WithOwnExit", "Modeless"})
            d.windows.attach(QString::fromLatin1(name), [&ownExits, name](Session&) {
                auto* w = new QWidget;
                new QLineEdit(w);
                if (QLatin1String(name) == QLatin1String("WithOwnExit"))
                    ui::exitOnEscape(*w, [&ownExits] { ++ownExits; });
                return w;
            });
        d.plain = d.windows.show(QStringLiteral("Plain"), {}, Modality::Child);
        d.own = d.windows.show(QStringLiteral("WithOwnExit"), {}, Modality::Child);
        d.modeless = d.windows.show(QStringLiteral("Modeless"), {}, Modality::Modeless);
        ASSERT_TRUE(d.plain && d.own && d.modeless);
        ASSERT_EQ(d.area->subWindowList().size(), 2);
    };
    const auto escapeIn = [&](Desk& d, QWidget* window) {
        QWidget* top = window->window();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            d.area->setActiveSubWindow(frame);
        auto* box = window->findChild<QLineEdit*>();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        settle();
    };
    {
        Desk d;
        desk(d);
        escapeIn(d, d.plain);
        EXPECT_TRUE(d.plain.isNull());
        EXPECT_EQ(d.area->subWindowList().size(), 1) << "the frame of the closed window is gone";
        EXPECT_FALSE(d.own.isNull());
    }
    {
        Desk d;
        desk(d);
        escapeIn(d, d.own);
        EXPECT_EQ(ownExits, 1);
        EXPECT_FALSE(d.own.isNull()) << "its own Exit decides";
        d.own->close();  // as its Exit button does
        settle();
        EXPECT_EQ(d.area->subWindowList().size(), 1);
    }
    {
        Desk d;
        desk(d);
        escapeIn(d, d.modeless);
        EXPECT_TRUE(d.modeless.isNull());
    }
}

// A dialog asked for by a small form of the main window opens over the main
// window at its own size, not squeezed into the form.
TEST(ScreenKit, ADialogOfASmallFormOpensOverTheMainWindow) {
    test::ScriptedDialogs dialogs;
    QWidget main;
    main.setGeometry(0, 0, 760, 560);
    main.show();
    auto* form = new QWidget(&main, Qt::Window);
    form->setGeometry(100, 100, 250, 120);
    form->show();
    QDialog dialog(form);
    auto* wide = new QLineEdit;
    wide->setMinimumSize(500, 300);
    (new QVBoxLayout(&dialog))->addWidget(wide);
    QSize shown;
    auto watch = test::onModal<QDialog>([&](QDialog& d) {
        shown = d.size();
        d.accept();
    });
    ui::runModal(dialog);
    EXPECT_GE(shown.width(), 500);
    EXPECT_GE(shown.height(), 300);
    EXPECT_EQ(ui::workArea(form), ui::workArea(&main));
}

TEST(ScreenKit, AModalDialogOpensInsideItsOwnersArea) {
    test::ScriptedDialogs dialogs;
    QWidget owner;
    owner.setGeometry(100, 80, 500, 400);
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(900, 700);
    QRect shown;
    auto watch = test::onModal<QDialog>([&](QDialog& d) {
        shown = d.frameGeometry();
        d.accept();
    });
    ui::runModal(dialog);
    EXPECT_TRUE(ui::workArea(&owner).contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
}

}  // namespace
