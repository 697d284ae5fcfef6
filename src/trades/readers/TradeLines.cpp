#include "TradeLines.h"

namespace velto::trades {

files::Failure tooFewFields(const QStringList& fields, qsizetype count) {
    return {files::Record({}, fields).tooFewFields(count)};
}

void readTradeLines(files::LineReader& lines, files::Line& line, qsizetype fieldsRead, const LineRead& read,
                    StagingWriter& writer, files::BadLines& bad) {
    QStringList fields;
    do {
        // A blank line (the last one, mostly) is no trade.
        if (files::trimmedText(line.text).isEmpty())
            continue;
        files::splitFieldsInto(fields, line.text, u',', files::Quoting::None);
        files::Parsed<std::optional<StagedTrade>> trade =
            fields.size() < fieldsRead ? files::Parsed<std::optional<StagedTrade>>(tooFewFields(fields, fieldsRead))
                                       : read(fields);
        if (!trade) {
            bad.add(lines, line, trade.reason());
        } else if (trade->has_value()) {
            StagedTrade staged = **trade;
            staged.sourceLine = line.number;
            staged.sourceText = line.text;
            writer.add(staged);
        }
    } while (lines.next(line));
    writer.finishWriting();
    for (files::BadLine unfit : writer.badLines().kept()) {
        unfit.file = lines.fileName();
        bad.add(std::move(unfit));
    }
}

ReaderResult stoppedWith(const char* title, const char* text) {
    ReaderResult result;
    result.message = {QString::fromLatin1(title), QString::fromLatin1(text), ui::Icon::Information, ui::Buttons::Ok};
    return result;
}

ui::Message badLinesMessage(const files::BadLines& bad) {
    return {QStringLiteral("Information"),
            QStringLiteral("Nothing is imported: %1 line(s) of the file cannot be read.\n\n%2")
                .arg(bad.count())
                .arg(bad.summary()),
            ui::Icon::Information, ui::Buttons::Ok};
}

}  // namespace velto::trades
