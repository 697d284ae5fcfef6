#pragma once

#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <source_location>
#include <typeinfo>

namespace velto::test {

// Watches for the next modal window of one type while the code under test
// waits on it: acts on it, then closes it, even when an assertion inside the
// act failed. When another modal window stays up instead for `patience`, the
// watch fails and closes every modal window, so that the test goes on; when
// the watch ends (its scope closes) and its window never came, it fails.
// Either way a widget test fails in seconds instead of hanging.
class ModalWatch {
public:
    using Match = std::function<bool(QWidget*)>;
    using Act = std::function<void(QWidget*)>;

    ModalWatch(Match match, Act act, const char* typeName, std::chrono::milliseconds patience,
               std::source_location where);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    // Whether the window came and was acted on.
    bool shown() const { return shown_; }

private:
    void look();
    void fail(const QString& what) const;

    Match match_;
    Act act_;
    QString typeName_;
    std::chrono::milliseconds patience_;
    std::source_location where_;
    QSet<QWidget*> before_;  // windows of the type already up when the watch began
    QTimer timer_;
    qint64 waitingSince_ = -1;
    bool shown_ = false;
    bool gaveUp_ = false;
};

// Acts on the next modal window of type W; keep the watch for as long as the
// code that opens the window runs:
//     auto rights = test::onModal<GroupRightsWindow>([&](GroupRightsWindow& w) { ... });
//     button->click();
template <class W>
[[nodiscard]] ModalWatch onModal(std::function<void(W&)> act,
                                 std::chrono::milliseconds patience = std::chrono::seconds(5),
                                 std::source_location where = std::source_location::current()) {
    return ModalWatch([](QWidget* w) { return dynamic_cast<W*>(w) != nullptr; },
                      [act = std::move(act)](QWidget* w) { act(*dynamic_cast<W*>(w)); }, typeid(W).name(), patience,
                      where);
}

// Closes every modal window, the innermost first.
void closeModalWindows();

// Lets a quit that an earlier program end left pending run out, so that the
// modal windows of this test get their own event loops.
void settleEventLoop();

}  // namespace velto::test
