#pragma once

#include <QString>

namespace velto::format {

// A field of a comma-separated line: one holding a comma, a quote, a line
// feed or a carriage return is quoted (its quotes doubled), so that it stays
// in its column; a text beginning "=", "+", "-" or "@" that is no number is
// written "'" and the text, quoted, so that a spreadsheet program shows it
// rather than runs it.
QString csvField(const QString& text);

}  // namespace velto::format
