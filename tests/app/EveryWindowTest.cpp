#include "Modal.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "WindowPlace.h"
#include "app/AttachScreens.h"
#include "billing/screens/taxes/ServiceTaxRegNewGST.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "contracts/screens/FrmRirContLog.h"
#include "shell/menu/MenuTree.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QSet>

namespace velto {
namespace {

const QStringList kOpenedOnAnOpenersLine = {QStringLiteral("clfinled_MTMEXP")};

// Every window the program attaches, opened on a fresh company as the main
// window opens it and shown offscreen, at the size it opens at.
class EveryWindowTest : public test::DatabaseTest {
protected:
    EveryWindowTest() {
        main.setCentralWidget(area);
        main.setGeometry(0, 0, 800, 600);
        main.show();
        windows.bind(session, &main, area);
    }

    // Runs `check` on each window that opens; the failures name the window.
    void forEachWindow(const std::function<void(const QString& name, QWidget& window)>& check) {
        for (const QString& name : windows.windowNames()) {
            SCOPED_TRACE(name.toStdString());
            QPointer<QWidget> window;
            try {
                window = windows.show(name, {}, Modality::Modeless);
            } catch (const std::exception& e) {
                // A drill-down opens on the line its opener hands it.
                if (!kOpenedOnAnOpenersLine.contains(name))
                    ADD_FAILURE() << "opening it throws: " << e.what();
                continue;
            }
            if (!window)
                continue;  // one that refuses to open on an empty company has said why
            QApplication::processEvents();
            check(name, *window);
            if (window)
                window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            test::closeModalWindows();
        }
    }

    QSize room() const { return ui::workArea(&main).size(); }

    test::ScriptedDialogs dialogs;
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    ScreenRegistry windows = app::attachedScreens();
};

// A button captioned "Calculate(F9)" or "Delete(Ctrl+D)" promises its key:
// each shown button's key is answered in its window.
TEST_F(EveryWindowTest, EveryKeyACaptionNamesIsAnswered) {
    int promised = 0;
    forEachWindow([&](const QString&, QWidget& window) {
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            const QKeySequence key = ui::captionKey(button->text());
            if (key.isEmpty() || key == QKeySequence(Qt::Key_Escape) || !button->isVisibleTo(&window))
                continue;
            ++promised;
            EXPECT_TRUE(ui::answersKey(window, key))
                << "\"" << button->text().toStdString() << "\" of " << window.windowTitle().toStdString();
        }
    });
    EXPECT_GT(promised, 100) << "the windows' captions were read";
}

// The windows that nothing else opens are listed by their own captions,
// each under the rights of an item of the menu, and no menu item opens one.
TEST_F(EveryWindowTest, TheWindowsListedByCaptionOpenUnderThatCaption) {
    QSet<QString> opensFromTheMenu, captions;
    for (const shell::MenuEntry& e : shell::menuTree()) {
        captions.insert(e.captionText());
        for (const char* opens : {e.opens, e.variant})
            if (opens)
                opensFromTheMenu.insert(QLatin1String(opens));
    }
    ASSERT_GE(windows.windowsByCaption().size(), 40);
    for (const ScreenRegistry::ByCaption& listed : windows.windowsByCaption()) {
        SCOPED_TRACE(listed.name.toStdString());
        EXPECT_FALSE(opensFromTheMenu.contains(listed.name)) << "a menu item opens it";
        EXPECT_TRUE(listed.rights.isEmpty() || captions.contains(listed.rights)) << listed.rights.toStdString();
        QPointer<QWidget> window = windows.show(listed.name, {}, Modality::Modeless);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->windowTitle().trimmed(), listed.caption);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Windows laid out wider than a small screen, or opened from a small form,
// still show every control: a viewer opens over the main window rather than
// over the form that asked for it.
TEST_F(EveryWindowTest, ClientwiseMarginShowsEveryControlAndItsHeadingsWhole) {
    QWidget* window = windows.show(QStringLiteral("SPAN_NEW"), {}, Modality::Modeless);
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(test::showsEveryControl(*window, room()));
    window->close();
}

TEST_F(EveryWindowTest, TheGstTaxRegisterOpensOverTheMainWindowWithEveryControl) {
    QWidget* window = windows.show(QStringLiteral("ServiceTaxRegNew"), {}, Modality::Modeless);
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    QSize opened;
    auto watch = test::onModal<billing::ServiceTaxRegNewGST>([&](billing::ServiceTaxRegNewGST& w) {
        opened = w.size();
        EXPECT_TRUE(test::showsEveryControl(w, room()));
        w.reject();
    });
    window->findChild<QAction*>(QStringLiteral("m_gstreg"))->trigger();
    EXPECT_GT(opened.width(), window->width()) << "not squeezed into the window that opened it";
    EXPECT_GT(opened.height(), window->height());
    window->close();
}

TEST_F(EveryWindowTest, TheDigitalLogViewerOpensOverTheMainWindow) {
    auto* form = new contracts::FrmRirContLog(session, &main);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    form->Text1->setText(QStringLiteral("01-04-2012"));
    form->Text2->setText(QStringLiteral("31-03-2013"));
    QSize opened;
    auto watch = test::onModal<FrmMG13>([&](FrmMG13& viewer) {
        opened = viewer.frameGeometry().size();
        viewer.reject();
    });
    form->Command1_Click();
    EXPECT_GT(opened.width(), main.width() * 3 / 4) << "over the main window, not the form of a few fields";
    EXPECT_GT(opened.height(), main.height() * 3 / 4);
    form->close();
}

}  // namespace
}  // namespace velto
