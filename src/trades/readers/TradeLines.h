#pragma once

#include "StagedTrade.h"
#include "TradeImportProcedure.h"
#include "trades/StagingWriter.h"

#include <functional>
#include <vector>

namespace velto::trades {

// One line's fields (from 0, split on "," without quoting) as a trade,
// nothing for a line the layout leaves out, or why the line is bad.
using LineRead = std::function<files::Parsed<std::optional<StagedTrade>>(const QStringList& fields)>;

// Splits a line into `fields`; why it cannot, when it cannot.
using LineSplit = std::function<std::optional<QString>(QStringList& fields, QStringView line)>;

// Reads `line` (read already) and every line after it into `writer`: a
// blank line is no trade; a line of fewer than `fieldsRead` fields, or one
// `split` or `read` refuses, is a bad line, and so is a trade whose values
// the day's table cannot hold. Without `split`, every "," splits. Nothing
// is staged here: the caller stages when `bad` stays empty.
void readTradeLines(files::LineReader& lines, files::Line& line, qsizetype fieldsRead, const LineRead& read,
                    StagingWriter& writer, files::BadLines& bad, const LineSplit& split = {});

// The trades of one line: none, one, or a two-sided line's buy and sell.
using LineTrades = std::vector<StagedTrade>;
using LineSidesRead = std::function<files::Parsed<LineTrades>(const QStringList& fields)>;

// Where a file's lines are read into trades: in turn with their writing on
// the caller's thread, or ahead of it on a thread of their own, so that the
// connection's thread only writes. Ahead is for a `read` and `split` that
// touch no database and nothing else the caller's thread uses meanwhile.
enum class LineReading { InTurn, Ahead };

// As readTradeLines, for files whose line may give more than one trade.
void readTradeLineSides(files::LineReader& lines, files::Line& line, qsizetype fieldsRead, const LineSidesRead& read,
                        StagingWriter& writer, files::BadLines& bad, const LineSplit& split = {},
                        LineReading reading = LineReading::InTurn);

// What a file without a trade line says ("empty": no line, or a heading
// alone, when `isTrade` takes no line of it), or nothing when it has one.
std::optional<ReaderResult> emptyFile(const QString& path, const std::function<bool(const QString& line)>& isTrade);
// What a file without a trade tells, for a reader that knows it has none.
ReaderResult emptyFileResult(const QString& path);

// Too few fields for a layout that reads `count`, as a bad line says it.
files::Failure tooFewFields(const QStringList& fields, qsizetype count);

// Why the field at `index` (counted from 0) is bad, naming it as the
// exchanges' descriptions of their files count: from 1.
files::Failure badField(qsizetype index, const QString& reason);

// A run stopped before staging, with its message (information icon).
ReaderResult stoppedWith(const char* title, const char* text);
ReaderResult stoppedWith(const char* title, const QString& text);

// The refusal of a file of another layout, `text` saying how (as
// files::otherLayoutText does, or undatedLineText); the batch stops.
ReaderResult otherLayoutResult(QString text);
// How a file of another layout with as many fields shows: its first trade
// line has no date where the layout `layout` has it, in the field at
// `index` (counted from 0, named from 1) holding `text`. It is no file of
// another day.
QString undatedLineText(const QString& path, const QString& layout, qint64 line, qsizetype index, const QString& text);

// What a file with bad lines tells: nothing of it is imported, and why.
ui::Message badLinesMessage(const files::BadLines& bad);

}  // namespace velto::trades
