/*
 * Reads a commodity exchange's trade file on the shared line frame and passes the staged rows to
 * CommodityPipeline. readSides judges one line at a time through commoditySides, giving trades, an
 * empty list or a reason. mappingAsStaged notes in settled_ what staging has mapped, and
 * finishStaged hands that note to the pipeline, so settled_ must belong to the same run. The two
 * steps build separate pipeline objects, which share nothing but the context and settled_.
 */
#include "CommodityLineReader.h"

#include "platform/files/ValueSense.h"
#include "trades/readers/TradeLines.h"

#include <QFileInfo>

namespace velto::commodity {

using trades::LineLayout;
using trades::LineTrades;
using trades::ReaderResult;

CommodityLineReader::CommodityLineReader(LineLayout layout, CommodityVariant variant, int tradeFields,
                                         QString userFilter)
    : LineTradeFrame(std::move(layout)),
      variant_(std::move(variant)),
      tradeFields_(tradeFields),
      userFilter_(std::move(userFilter)) {}

std::optional<ReaderResult> missingTradeFile(const QString& path) {
    // A path of blanks counts as empty, and a directory is refused as well, since isFile() holds
    // for files alone.
    if (!path.trimmed().isEmpty() && QFileInfo(path).isFile())
        return std::nullopt;
    ReaderResult result = trades::stoppedWith("Validate", "Missing or Invalid Trade File!");
    result.impFlag = true;
    return result;
}

ReaderResult CommodityLineReader::run(trades::ImportContext& context) {
    if (!variant_.asksForFile)
        if (std::optional<ReaderResult> missing = missingTradeFile(context.params.path))
            return *std::move(missing);
    return LineTradeFrame::run(context);
}

// The user filter comes last, so another user's trade line still has to pass the field count and
// the date check; with too few fields it gives an error and is not skipped.
files::Parsed<LineTrades> commoditySides(const LineLayout& layout, const QStringList& fields, const QString& exchange,
                                         const QDate& day, int tradeFields, const QString& userFilter) {
    files::Parsed<LineTrades> read = trades::LineTradeFrame::readOne(layout, fields, exchange, day);
    // A line without trades ends here, so the field count is not asked of it and front() below has
    // a trade to read.
    if (!read || read->empty())
        return read;
    // With tradeFields 25, a line of 24 fields is refused, while one of 25 or 26 goes on.
    if (fields.size() < tradeFields)
        return trades::tooFewFields(fields, tradeFields);
    // A trade of another day would be booked on a day nobody imported.
    if (const files::Parsed<QDate> ofDay = files::ofDayChosen(read->front().tradeDate, day); !ofDay)
        return trades::badField(layout.dateField, ofDay.reason());
    // The "User ID" box keeps out the other users' lines before anything
    // counts them.
    if (!userFilter.isEmpty() && fields.value(layout.userId) != userFilter)
        return LineTrades{};
    return read;
}

files::Parsed<LineTrades> CommodityLineReader::readSides(const LineLayout& layout, const QStringList& fields,
                                                         const QString& exchange, const QDate& day) const {
    return commoditySides(layout, fields, exchange, day, tradeFields_, userFilter_);
}

trades::StagedMapping CommodityLineReader::mappingAsStaged(trades::ImportContext& context,
                                                           trades::StagingWriter& writer,
                                                           const trades::TradeScope& waiting) {
    writer.finishWriting();
    trades::StagedMapping mapping = CommodityPipeline(context, variant_).stagedMapping(writer);
    // Rows an earlier run left waiting were staged unmapped: the pipeline
    // maps the day's waiting rows again, and so all of them.
    settled_ = context.session.db().exists(
                   QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(waiting.sql(context.session), waiting.where()),
                   waiting.params())
                   ? trades::SettledMapping{}
                   : mapping.settled;
    return mapping;
}

void CommodityLineReader::finishStaged(trades::ImportContext& context, const LineLayout&,
                                       const trades::TradeScope& scope, ReaderResult& result) {
    // OnRelease leaves the rows unmarked here; releaseAfter decides from the result whether they
    // get the mark.
    CommodityPipeline(context, variant_).run(scope, result, settled_, CommodityPipeline::Mark::OnRelease);
}

}  // namespace velto::commodity
