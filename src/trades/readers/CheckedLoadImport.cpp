/*
 * Imports a trade file whole or refuses it: the loader checks the records while the trades are
 * made from the file's own lines. run() first turns away a missing file, another layout, an empty
 * file or another day's, then stages through the BulkLoadSequence that prepare() creates, so
 * prepare() has to come first. The staged rows stay held while finishStaged() works on them and
 * then go into the day's table.
 */
#include "CheckedLoadImport.h"

#include "ReverseCodes.h"
#include "TradeLines.h"

#include <QFileInfo>

namespace velto::trades {

// Positions count from 0 in the order of the control file's columns. A control file that does not
// parse is treated as an error of the program, not of the trade file, hence the throw.
QList<int> CheckedLoadImport::loaderTrimmedFields(const QString& controlFile) {
    const files::Parsed<loader::ControlFile> control = loader::parseControlFile(controlFile);
    if (!control)
        throw std::logic_error(control.reason().toStdString());
    QList<int> trimmed;
    for (int i = 0; i < control->columns.size(); ++i)
        if (control->columns[i].trimmed)
            trimmed << i;
    return trimmed;
}

void CheckedLoadImport::prepare(ImportContext& context) {
    sequence_ = std::make_unique<BulkLoadSequence>(context, rawTable());
    sequence_->prepare();
}

files::Parsed<LineTrades> CheckedLoadImport::readSides(const LineLayout& layout, const QStringList& fields,
                                                       const ImportContext& context) const {
    return LineTradeFrame::readOne(layout, fields, context.params.exchange, context.params.tradeDate);
}

ReaderResult CheckedLoadImport::run(ImportContext& context) {
    const ImportParams& p = context.params;
    Session& s = context.session;
    if (p.path.trimmed().isEmpty() || !QFileInfo(p.path).isFile()) {
        ReaderResult missing = stoppedWith("Information", "Trade File is Missing or Invalid");
        missing.impFlag = true;
        return missing;
    }

    const LineLayout l = layout(p);
    {
        QStringList fields;
        // splitLine answers a failure or nothing, so a line counts as dated when it splits and its
        // date is valid.
        const auto datedLine = [&](QStringView text) {
            return !LineTradeFrame::splitLine(l, fields, text) && LineTradeFrame::lineDate(l, fields).isValid();
        };
        if (auto other = LineTradeFrame::otherLayout(l, p))
            return *std::move(other);
        if (auto empty = emptyFile(p.path, datedLine))
            return *std::move(empty);
        files::LineReader lines(p.path);
        files::Line first;
        if (auto refused = LineTradeFrame::notOfTheDay(l, p, lines, first, fields))
            return *std::move(refused);
    }

    if (context.caption)
        context.caption(QStringLiteral("Checking Duplicated Trades"));
    StagingPolicy policy = l.policy;
    if (policy.filterExchange.isEmpty())
        policy.filterExchange = p.exchange;
    policy.segment = p.segment;
    // Two results, since the line reading fills `result` while the loader's check, on a thread of
    // its own, reports into `checked`.
    ReaderResult result, checked;
    bool passed = true;
    // The loader checks every record while the trades are made from the
    // file's lines, the loaded rows being never read; a record it rejects
    // refuses the file before anything is staged.
    const auto fill = [&](StagingWriter& writer) {
        if (summarizesStaged())
            writer.keepSummary();
        const auto readLines = [&] {
            files::LineReader lines(p.path);
            files::Line line;
            if (!lines.next(line))
                return;
            readTradeLineSides(
                lines, line, l.fieldsRead, [&](const QStringList& fields) { return readSides(l, fields, context); },
                writer, result.badLines,
                [&](QStringList& fields, QStringView text) { return LineTradeFrame::splitLine(l, fields, text); },
                lineReading());
        };
        // readLines runs on the calling thread, so readSides() may use the connection. A false
        // `passed` makes stageWhole stage nothing, even where the lines themselves read well.
        passed = sequence_->checkRecords(
            controlFile(p.path, s.user), checked, l.fieldsRead, nullptr,
            [this](const files::BadLine& rejected) { return passedOver(rejected); }, readLines);
        result.logPath = checked.logPath;
        return passed;
    };
    const auto staging = mapsAsStaged() ? BulkLoadSequence::Staging::Mapped : BulkLoadSequence::Staging::Unmapped;
    if (sequence_->stageWhole(policy, result, fill, staging, stagingMapping(context))) {
        finishStaged(context, result);
        // Comes last, and does nothing where finishStaged() has already released the rows.
        sequence_->release();
    }
    // When the loader refused the file its message is in `checked`; otherwise `result` tells of
    // bad lines, clashing trade numbers or the finished import.
    return passed ? result : checked;
}

void CheckedLoadImport::reverseCodesByClient(ImportContext& context) const {
    trades::reverseCodesByClient(context.session, scope(), context.params.exchange);
}

void CheckedLoadImport::finishStaged(ImportContext& context, ReaderResult& result) {
    afterStaging(context);
    sequence_->transfer(result);
}

}  // namespace velto::trades
