#pragma once

#include "platform/dialogs/Twips.h"

#include <QString>
#include <functional>
#include <initializer_list>

class QDialog;
class QHBoxLayout;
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
// whatever hourglass the handler that opens it shows. Returns its result.
int runModal(QDialog& window);

// A push button that Enter does not press: screens move on with Enter.
QPushButton* button(const QString& caption, QWidget* parent);
// A text box that takes at most `width` characters, its column's width (no
// limit when 0).
QLineEdit* textBox(QWidget* parent, int width = 0);
// The widgets side by side, for one row of a form.
QHBoxLayout* inRow(std::initializer_list<QWidget*> widgets);

}  // namespace velto::ui
