#pragma once

#include "platform/dialogs/Twips.h"

#include <QString>
#include <chrono>
#include <functional>
#include <future>
#include <initializer_list>
#include <type_traits>

class QAbstractButton;
class QDialog;
class QKeySequence;
class QHBoxLayout;
class QRect;
class QLineEdit;
class QProgressBar;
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

// A window opens at the size its layout asks for, the whole of it, or at the
// size its maker gave it where that is larger (keepInside then keeps it to
// the room there is).
void openAtItsSize(QWidget& window);

// A shown window whose fill widened what it holds (a grid's columns fitted
// to the day's amounts and names) grows to the size its layout now asks, as
// far as the work area it opened in lets it; it never shrinks.
void growToItsSize(QWidget& window);

// Where the windows of `owner` open: the area of the outermost window it
// belongs to (the main window, not the small form that asked) on its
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

// A push button that Enter does not press: screens move on with Enter. A
// caption that names a key ("Calculate(F9)") is answered (answerCaptionKey).
QPushButton* button(const QString& caption, QWidget* parent);
// The key a caption promises in brackets: "Show(F8)", "Delete(Ctrl+D)",
// "Exit (Esc)"; empty for none.
QKeySequence captionKey(const QString& caption);
// The key the button's caption names presses the button, visible and
// enabled, wherever the focus is in its window, unless something there
// answers the key first (a menu item or shortcut of the window, a box that
// takes F3 for its look-up). Esc is left to the window's Exit.
void answerCaptionKey(QAbstractButton& button);
// Whether `key` is answered in `screen` (a window, or the window inside a
// frame of the main window): a menu item or shortcut of its own, or a
// button whose caption names it, once shown.
bool answersKey(const QWidget& screen, const QKeySequence& key);
// A progress bar hidden until a run shows it, its room kept meanwhile: the
// window keeps its size from one run to the next instead of growing by the
// bar each time it shows.
QProgressBar* progressBar(QWidget* parent);
// A box always shown that holds `widget` and keeps its room while it is
// hidden: the row to give a form layout, which drops a hidden row whatever
// its widget's size policy says.
QWidget* roomOf(QWidget& widget);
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
