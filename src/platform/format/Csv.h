#pragma once

#include <QString>
#include <QStringList>

namespace velto::format {

// A field of a comma-separated line: one holding a comma, a quote, a line
// feed or a carriage return is quoted (its quotes doubled), so that it stays
// in its column; a text beginning "=", "+", "-" or "@" that is no number, or
// beginning with a tab or a carriage return, is written "'" and the text,
// quoted, so that a spreadsheet program shows it rather than runs it.
QString csvField(const QString& text);

// A line of a comma-separated file, its fields each as csvField writes them,
// without its line end. Every .csv the program writes is made of these,
// but for the files in an exchange's own layout.
QString csvLine(const QStringList& fields);

// A line of a file in an exchange's own layout (the trade files other
// systems take in, the margin upload files, the masters the front office
// takes in): the fields as they stand,
// joined by commas, nothing quoted, as the exchanges write and read them. A
// comma inside a value shifts the later fields, as the takers expect.
QString layoutLine(const QStringList& fields);

// A free-text value (a name, an address) of a file whose reader splits its
// records at line ends and its fields at `separator`: each separator, CR and
// LF from `from` on becomes a blank, in place, so that the record stays one
// line with its fields where the reader counts them. Without a separator
// (a line whose writer quotes its fields) only the line ends.
void blankSeparators(QString& text, qsizetype from, QChar separator = QChar());
// The same on a copy of `text`.
QString layoutText(QString text, QChar separator = QChar());

}  // namespace velto::format
