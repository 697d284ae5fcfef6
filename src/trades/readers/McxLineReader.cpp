/*
 * Checks the path and the file, lets the base frame stage the trades, and hands the staged scope
 * to McxPipeline through finishStaged. The two free functions give the concrete readers a common
 * layout and variant, which they adjust before passing them to the constructor.
 */
#include "McxLineReaders.h"

#include "TradeLines.h"

#include <QFileInfo>

namespace velto::trades {

LineLayout mcxLineLayout(const char* procedure) {
    LineLayout l;
    l.procedure = QString::fromLatin1(procedure);
    l.tradeNo = 0;
    // -1 means that no field is read; the terminal and Corvex readers set the status "11" in
    // finishTrade instead.
    l.status = -1;
    l.instrumentType = 3;
    l.symbol = 4;
    l.expiry = 5;
    l.strike = 7;
    l.optionType = 8;
    l.futures = FuturesMark::Blank;
    l.userId = 13;
    l.buySell = 15;
    l.buySellTrimmed = true;
    l.quantity = 16;
    l.price = 17;
    l.client = 19;
    l.dateField = l.tradeTime = 24;
    l.policy.key = DuplicateKey::TradeOrder;
    l.policy.filterA = l.policy.filterV = true;
    l.policy.filterAStripsZeros = false;
    l.policy.filterExchange = QStringLiteral("MCX");
    return l;
}

McxVariant frontEndVariant(QList<MappingRule> rules) {
    McxVariant v;
    v.rules = std::move(rules);
    v.blankClient = BlankClientStop::RollsBack;
    v.pricedClients = PricedClients::InImported;
    v.tradeBookCheck = true;
    // Has to be switched off here, since McxVariant has it on by default.
    v.pricesBoxClient = false;
    return v;
}

McxLineReader::McxLineReader(LineLayout layout, McxVariant variant, UnnamedFile unnamed)
    : LineTradeFrame(std::move(layout)), variant_(std::move(variant)), unnamed_(unnamed) {}

ReaderResult McxLineReader::run(ImportContext& context) {
    const QString& path = context.params.path;
    const auto missing = [] {
        ReaderResult result = stoppedWith("Validate", "Missing or Invalid Trade File!");
        result.impFlag = true;
        return result;
    };
    // Only a blank path depends on unnamed_; a path that names no regular file, a directory
    // included, gets the missing-file result for every reader.
    if (path.trimmed().isEmpty())
        return unnamed_ == UnnamedFile::SpecifyFile ? stoppedWith("Information", "Specify the file to import.")
                                                    : missing();
    if (!QFileInfo(path).isFile())
        return missing();
    // A file without a line is empty, not of another day.
    files::LineReader lines(path);
    files::Line line;
    bool filled = false;
    // Stops at the first line with text, so a filled file is not read through here; one of blank
    // lines alone is read to its end and reported as empty.
    while (!filled && lines.next(line))
        filled = !files::trimmedText(line.text).isEmpty();
    if (!filled)
        return emptyFileResult(path);
    return LineTradeFrame::run(context);
}

void McxLineReader::finishStaged(ImportContext& context, const LineLayout&, const TradeScope& scope,
                                 ReaderResult& result) {
    // The pipeline gets its own copy of variant_, so a reader can run again with its rules
    // unchanged.
    McxPipeline(context, variant_).run(scope, result);
}

}  // namespace velto::trades
