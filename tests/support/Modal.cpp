/*
 * Polls from a timer for a modal window that the test's own call opens, so that the test can act
 * on it while that call is still blocked in the window's event loop. The constructor starts the
 * timer; look() then either runs the act on the first new match and sees it closed, or gives up
 * once the patience is spent and closes the modal windows so that the blocked call can return.
 * Failures are reported at the source location given to the watch.
 */
#include "Modal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <memory>

namespace velto::test {

namespace {

constexpr int kLookEveryMs = 10;

QString readableName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : mangled);
}

QList<QWidget*> modalWindows() {
    QList<QWidget*> windows;
    if (QWidget* active = QApplication::activeModalWidget())
        windows << active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal() && !windows.contains(w))
            windows << w;
    return windows;
}

qint64 clockMs() {
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// Ends a window's modal loop whatever its own handlers would say to it.
void forceClose(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        // The qualified call skips a subclass's override of done(), which could refuse or ask a
        // question.
        dialog->QDialog::done(QDialog::Rejected);
        return;
    }
    window->close();
    window->hide();
}

}  // namespace

void closeModalWindows() {
    // Closing one window may uncover or open another, so the list is read afresh each round; the
    // limit of 20 keeps this from looping forever.
    for (int left = 20; left > 0; --left) {
        const QList<QWidget*> windows = modalWindows();
        if (windows.isEmpty())
            return;
        forceClose(windows.front());
    }
}

void settleEventLoop() {
    // The zero timer fires only once exec() turns the loop, so events already waiting get a turn
    // before it quits.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

ModalWatch::ModalWatch(Match match, Act act, const char* typeName, std::chrono::milliseconds patience,
                       std::source_location where)
    : match_(std::move(match)),
      act_(std::move(act)),
      typeName_(readableName(typeName)),
      patience_(patience),
      where_(where) {
    // Matching windows already up are remembered, so that look() does not take one of them for the
    // window awaited.
    for (QWidget* w : modalWindows())
        if (match_(w))
            before_.insert(w);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(kLookEveryMs);
}

ModalWatch::~ModalWatch() {
    timer_.stop();
    if (!shown_ && !gaveUp_)
        fail(QStringLiteral("no modal %1 was opened").arg(typeName_));
}

void ModalWatch::fail(const QString& what) const {
    ADD_FAILURE_AT(where_.file_name(), int(where_.line())) << what.toStdString();
}

void ModalWatch::look() {
    QWidget* window = nullptr;
    const QList<QWidget*> windows = modalWindows();
    for (QWidget* w : windows)
        if (match_(w) && !before_.contains(w)) {
            window = w;
            break;
        }
    if (window) {
        // Stopped before the act, which may run an event loop of its own; a further tick there
        // would call look() again on the same window.
        timer_.stop();
        shown_ = true;
        // The act may delete the window, and QPointer then turns null.
        QPointer<QWidget> kept(window);
        try {
            act_(window);
        } catch (const std::exception& e) {
            fail(QStringLiteral("the act on the modal %1 threw: %2").arg(typeName_, QString::fromUtf8(e.what())));
        }
        // Closed here when the act did not close it (a failed assertion returns early).
        if (kept && kept->isVisible())
            forceClose(kept);
        return;
    }
    // The clock runs only while an event loop turns: the work before the
    // window opens does not count, however loaded the machine.
    if (waitingSince_ < 0)
        waitingSince_ = clockMs();
    if (clockMs() - waitingSince_ < patience_.count())
        return;
    timer_.stop();
    gaveUp_ = true;
    QStringList up;
    for (QWidget* w : windows)
        up << QStringLiteral("%1 \"%2\"").arg(readableName(typeid(*w).name()), w->windowTitle());
    fail(QStringLiteral("no modal %1 within %2 ms; %3")
             .arg(typeName_)
             .arg(patience_.count())
             .arg(up.isEmpty() ? QStringLiteral("no modal window is up")
                               : QStringLiteral("up instead: ") + up.join(", ")));
    closeModalWindows();
}

}  // namespace velto::test
