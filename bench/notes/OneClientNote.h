#pragma once

// One client's contract note at the desk: "Selective Client " of the HTML
// note window, after the day's bills are posted and numbered, on the notes
// benchmark's day of 10,000 clients. His note must follow his trades, not
// the day's: measured at two sizes of the day, beside a plain read of his
// trades and a plain write of a file of his note's size.

#include <QList>
#include <QString>

namespace velto::bench {

// One run in a fresh company of `engine` with a day of `trades`; prints a
// line per figure (name, seconds, statements).
int oneClientNoteRun(const QString& engine, qint64 trades);

// The medians of three runs at each size, on each engine, with the growth
// of each figure from the smallest size.
void oneClientNoteReport(const QList<qint64>& sizes);

}  // namespace velto::bench
