#pragma once

#include <QString>

// The text helpers of the fixed-width contract notes and the date boxes that
// older screens shared with them.
namespace velto {

// Pads `text` with blanks on the right to `width` characters (left-aligned
// in its field); `text` takes the padded text as well. A text already that
// wide or wider comes back whole.
QString LPAD(QString& text, int width);
// The same with the blanks before the text (right-aligned in its field).
QString RPAD(QString& text, int width);

// A date box's text with dashes put in: "150314" becomes "15-03-2014" (a
// six-character text gains "20" before its year), "01012014" "01-01-2014".
// A text with "-" in third place, or an empty one, stays as it is; nothing is
// checked, so "1114" becomes "11-14-".
QString setdateformat(const QString& text);

}  // namespace velto
