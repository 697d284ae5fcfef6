#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QLineEdit;
class QWidget;

namespace velto {

// Numbers typed into a window's boxes, read as an outside file's numbers are
// (files::numberOrBlank): a blank box is 0, and "5-3", "1.2.3" or "12abc" are
// no numbers. Older versions took the number a box began with, so a slip of
// the keyboard was saved as another figure.

// The box's number, 0 while it holds none: for the figures a window shows
// as the clerk types. What a window saves it checks first by holdNumbers.
double typedNumber(const QLineEdit* box);

// Whether every box holds a number or nothing. The first that holds anything
// else is named by its caption in a "Validate" message ("Qty: \"5-3\" is no
// number") and takes the focus.
bool holdNumbers(std::initializer_list<std::pair<QLineEdit*, QString>> boxes, QWidget* parent);

}  // namespace velto
