#pragma once

#include "platform/dialogs/Twips.h"

#include <QString>
#include <chrono>
#include <functional>
#include <future>
#include <initializer_list>
#include <type_traits>

class QDialog;
class QHBoxLayout;
class QRect;
class QLineEdit;
class QPushButton;
class QWidget;

// What every screen's handlers and builders share.
namespace velto::ui {

// Runs a handler's body with the hourglass; an error it throws is reported
// through the error reporter (normal pointer first) and goes no further.
// True when the body ran to its end.
bool guard(const std::function<void()>& body);

// Opens `window` modal and waits until it closes, with the normal pointer
// whatever hourglass the handler that opens it shows. It opens inside the
// work area of the window it belongs to (see keepInside). Returns its result.
int runModal(QDialog& window);

// Where the windows of `owner` open: its top-level window's area on its
// screen, or the screen's area for a window of no owner or one not shown.
QRect workArea(const QWidget* owner);
// Brings `window` (a top-level window, or a sub-window with `area` in its
// parent's coordinates) wholly inside `area`: shrunk to it where larger,
// moved in where it lies partly off it, centred on it where nothing has
// placed it yet. Screens laid out for the largest monitors must still open
// whole on a small one.
void keepInside(QWidget& window, const QRect& area);

// Keeps the window thread painting and handling events until `done` says
// so, looking every 50 ms.
void waitResponsive(const std::function<bool()>& done);

// Runs `work` on a thread of its own (it must touch no window and no
// connection of the window thread) while the windows stay responsive;
// returns its result, or throws what it threw.
template <class Work>
std::invoke_result_t<Work> whileResponsive(Work work) {
    auto pending = std::async(std::launch::async, std::move(work));
    waitResponsive([&] { return pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return pending.get();
}

// A push button that Enter does not press: screens move on with Enter.
QPushButton* button(const QString& caption, QWidget* parent);
// A text box that takes at most `width` characters, its column's width (no
// limit when 0).
QLineEdit* textBox(QWidget* parent, int width = 0);
// The widgets side by side, for one row of a form.
QHBoxLayout* inRow(std::initializer_list<QWidget*> widgets);

// Esc runs the window's Exit (`exit`, or closing the window when empty).
// Every window's Esc is this one shortcut, live only while the focus is
// inside that window: shortcuts of the whole frame, one per open window,
// would make Esc ambiguous and none of them would fire. A window with an
// Exit of its own calls this with it; the screen registry gives every
// window it opens the default, which never replaces a window's own Exit.
void exitOnEscape(QWidget& window, std::function<void()> exit = {});

}  // namespace velto::ui
