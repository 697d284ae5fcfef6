#include "TradeLines.h"

#include <QDir>
#include <QScopeGuard>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace velto::trades {

files::Failure tooFewFields(const QStringList& fields, qsizetype count) {
    return {files::Record({}, fields).tooFewFields(count)};
}

namespace {

// Lines read ahead go to the connection's thread a chunk of rows at a time
// through a short queue, so that the reader waits for the writer rather
// than holding a whole file's rows in memory.
class RowQueue {
public:
    static constexpr qsizetype kChunkLines = 512;
    static constexpr std::size_t kChunksAhead = 8;

    // False when the writer has stopped taking rows.
    bool push(StagedRows rows) {
        std::unique_lock lock(mutex_);
        roomLeft_.wait(lock, [&] { return stopped_ || chunks_.size() < kChunksAhead; });
        if (stopped_)
            return false;
        chunks_.push_back(std::move(rows));
        filled_.notify_one();
        return true;
    }
    // The next chunk; none once the reader has ended and every chunk is taken.
    std::optional<StagedRows> pop() {
        std::unique_lock lock(mutex_);
        filled_.wait(lock, [&] { return ended_ || !chunks_.empty(); });
        if (chunks_.empty())
            return std::nullopt;
        StagedRows rows = std::move(chunks_.front());
        chunks_.pop_front();
        roomLeft_.notify_one();
        return rows;
    }
    void end() {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        filled_.notify_all();
    }
    void stop() {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        roomLeft_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable filled_, roomLeft_;
    std::deque<StagedRows> chunks_;
    bool ended_ = false, stopped_ = false;
};

// Each trade of a line, named by the line.
template <typename Put>
void eachTrade(const files::Line& from, std::optional<StagedTrade> trade, Put& put) {
    if (!trade)
        return;
    trade->sourceLine = from.number;
    trade->sourceText = from.text;
    put(*trade);
}
template <typename Put>
void eachTrade(const files::Line& from, LineTrades trades, Put& put) {
    for (StagedTrade& trade : trades) {
        trade.sourceLine = from.number;
        trade.sourceText = from.text;
        put(trade);
    }
}

// Every line from `line` on, through `read`, into `put`: a blank line (the
// last one, mostly) is no trade; a line that cannot be split or read is
// added to `bad`. False when `put` stopped the reading.
template <typename Read, typename Put>
bool readEachLine(files::LineReader& lines, files::Line& line, qsizetype fieldsRead, const Read& read,
                  const LineSplit& split, files::BadLines& bad, Put&& put) {
    QStringList fields;
    do {
        if (files::trimmedText(line.text).isEmpty())
            continue;
        std::optional<QString> unsplit;
        if (split)
            unsplit = split(fields, line.text);
        else
            files::splitFieldsInto(fields, line.text, u',', files::Quoting::None);
        using Trades = decltype(read(fields));
        Trades trades = unsplit                      ? Trades(files::Failure{*unsplit})
                        : fields.size() < fieldsRead ? Trades(tooFewFields(fields, fieldsRead))
                                                     : read(fields);
        if (!trades)
            bad.add(lines, line, trades.reason());
        else
            eachTrade(line, *std::move(trades), put);
        if (!put.lineDone())
            return false;
    } while (lines.next(line));
    return true;
}

// Writes each trade as it is read.
struct InTurn {
    StagingWriter& writer;
    void operator()(const StagedTrade& trade) const { writer.add(trade); }
    bool lineDone() const { return true; }
};

// As readEachLine, the lines read and their rows prepared on a thread of
// their own while the caller's thread writes them, in file order.
template <typename Read>
void readEachLineAhead(files::LineReader& lines, files::Line& line, qsizetype fieldsRead, const Read& read,
                       const LineSplit& split, files::BadLines& bad, StagingWriter& writer) {
    RowQueue queue;
    std::exception_ptr failed;
    std::thread reader([&] {
        try {
            struct Ahead {
                StagingWriter& writer;
                RowQueue& queue;
                StagedRows rows;
                qsizetype lines = 0;
                void operator()(const StagedTrade& trade) { writer.prepare(trade, rows); }
                bool lineDone() {
                    if (++lines < RowQueue::kChunkLines)
                        return true;
                    lines = 0;
                    return queue.push(std::exchange(rows, {}));
                }
            } ahead{writer, queue, {}};
            if (readEachLine(lines, line, fieldsRead, read, split, bad, ahead) && !ahead.rows.empty())
                queue.push(std::move(ahead.rows));
        } catch (...) {
            failed = std::current_exception();
        }
        queue.end();
    });
    {
        // The reader is stopped and joined however the writing ends.
        const auto joined = qScopeGuard([&] {
            queue.stop();
            reader.join();
        });
        while (const std::optional<StagedRows> rows = queue.pop())
            writer.write(*rows);
    }
    if (failed)
        std::rethrow_exception(failed);
}

// Every line from `line` on, read as `reading` says, into `writer`; the bad
// lines of the reading, then those of the values the day's table cannot hold.
template <typename Read>
void stageEachLine(files::LineReader& lines, files::Line& line, qsizetype fieldsRead, const Read& read,
                   StagingWriter& writer, files::BadLines& bad, const LineSplit& split, LineReading reading) {
    if (reading == LineReading::Ahead)
        readEachLineAhead(lines, line, fieldsRead, read, split, bad, writer);
    else
        readEachLine(lines, line, fieldsRead, read, split, bad, InTurn{writer});
    writer.finishWriting();
    for (files::BadLine unfit : writer.badLines().kept()) {
        unfit.file = lines.fileName();
        bad.add(std::move(unfit));
    }
}
}  // namespace

void readTradeLines(files::LineReader& lines, files::Line& line, qsizetype fieldsRead, const LineRead& read,
                    StagingWriter& writer, files::BadLines& bad, const LineSplit& split) {
    stageEachLine(lines, line, fieldsRead, read, writer, bad, split, LineReading::InTurn);
}

void readTradeLineSides(files::LineReader& lines, files::Line& line, qsizetype fieldsRead, const LineSidesRead& read,
                        StagingWriter& writer, files::BadLines& bad, const LineSplit& split, LineReading reading) {
    stageEachLine(lines, line, fieldsRead, read, writer, bad, split, reading);
}

std::optional<ReaderResult> emptyFile(const QString& path, const std::function<bool(const QString& line)>& isTrade) {
    files::LineReader lines(path);
    files::Line line;
    qint64 filled = 0;
    while (filled < 2 && lines.next(line)) {
        if (files::trimmedText(line.text).isEmpty())
            continue;
        if (isTrade(line.text))
            return std::nullopt;
        ++filled;
    }
    // A line that is no trade followed by others is a file of another kind
    // or day, which the date check names.
    if (filled > 1)
        return std::nullopt;
    return emptyFileResult(path);
}

files::Failure badField(qsizetype index, const QString& reason) {
    return {QStringLiteral("field %1: %2").arg(index + 1).arg(reason)};
}

ReaderResult emptyFileResult(const QString& path) {
    ReaderResult result;
    result.message = {QStringLiteral("Information"), files::emptyFileText(path), ui::Icon::Information,
                      ui::Buttons::Ok};
    result.impFlag = true;
    return result;
}

ReaderResult stoppedWith(const char* title, const char* text) { return stoppedWith(title, QString::fromLatin1(text)); }

ReaderResult stoppedWith(const char* title, const QString& text) {
    ReaderResult result;
    result.message = {QString::fromLatin1(title), text, ui::Icon::Information, ui::Buttons::Ok};
    return result;
}

ReaderResult otherLayoutResult(QString text) {
    ReaderResult result;
    result.message = {QStringLiteral("Information"), std::move(text), ui::Icon::Information, ui::Buttons::Ok};
    result.impFlag = true;
    return result;
}

QString undatedLineText(const QString& path, const QString& layout, qint64 line, qsizetype index, const QString& text) {
    return QStringLiteral(
               "The file %1 is not of the layout \"%2\": line %3 has no date in field %4 (\"%5\"). Nothing "
               "was imported.")
        .arg(QDir::toNativeSeparators(path), layout)
        .arg(line)
        .arg(index + 1)
        .arg(text);
}

ui::Message badLinesMessage(const files::BadLines& bad) {
    return {
        QStringLiteral("Information"),
        QStringLiteral("Nothing is imported: %1 line(s) of the file %2 cannot be read.\n\n%3")
            .arg(bad.count())
            .arg(bad.kept().isEmpty() ? QString() : QDir::toNativeSeparators(bad.kept().first().file), bad.summary()),
        ui::Icon::Information, ui::Buttons::Ok};
}

}  // namespace velto::trades
