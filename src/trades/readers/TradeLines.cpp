#include "TradeLines.h"

#include <QDir>

namespace velto::trades {

files::Failure tooFewFields(const QStringList& fields, qsizetype count) {
    return {files::Record({}, fields).tooFewFields(count)};
}

namespace {
// Every line from `line` on through `read`, whose trades `stage` writes.
template <typename Read, typename Stage>
void readEachLine(files::LineReader& lines, files::Line& line, qsizetype fieldsRead, const Read& read,
                  const Stage& stage, StagingWriter& writer, files::BadLines& bad, const LineSplit& split) {
    QStringList fields;
    do {
        // A blank line (the last one, mostly) is no trade.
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
            stage(*std::move(trades));
    } while (lines.next(line));
    writer.finishWriting();
    for (files::BadLine unfit : writer.badLines().kept()) {
        unfit.file = lines.fileName();
        bad.add(std::move(unfit));
    }
}
}  // namespace

void readTradeLines(files::LineReader& lines, files::Line& line, qsizetype fieldsRead, const LineRead& read,
                    StagingWriter& writer, files::BadLines& bad, const LineSplit& split) {
    // The line's trade is moved, not copied: it holds some forty texts.
    const auto stage = [&](std::optional<StagedTrade> trade) {
        if (!trade)
            return;
        trade->sourceLine = line.number;
        trade->sourceText = line.text;
        writer.add(*trade);
    };
    readEachLine(lines, line, fieldsRead, read, stage, writer, bad, split);
}

void readTradeLineSides(files::LineReader& lines, files::Line& line, qsizetype fieldsRead, const LineSidesRead& read,
                        StagingWriter& writer, files::BadLines& bad, const LineSplit& split) {
    const auto stage = [&](LineTrades trades) {
        for (StagedTrade& staged : trades) {
            staged.sourceLine = line.number;
            staged.sourceText = line.text;
            writer.add(staged);
        }
    };
    readEachLine(lines, line, fieldsRead, read, stage, writer, bad, split);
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
    ReaderResult result;
    result.message = {QStringLiteral("Information"),
                      QStringLiteral("The file %1 is empty: it holds no trade, and nothing is imported.")
                          .arg(QDir::toNativeSeparators(path)),
                      ui::Icon::Information, ui::Buttons::Ok};
    result.impFlag = true;
    return result;
}

ReaderResult stoppedWith(const char* title, const char* text) {
    ReaderResult result;
    result.message = {QString::fromLatin1(title), QString::fromLatin1(text), ui::Icon::Information, ui::Buttons::Ok};
    return result;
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
