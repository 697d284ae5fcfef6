#include "CustomerFiles.h"

#include "trades/ImportSchema.h"

namespace velto::trades {

void CustomerFileImport::prepare(ImportContext& context) {
    dayTable_ = prepareDayTable(context.session, context.params.exchange, context.params.tradeDate);
    prepareSessionTables(context.session);
}

ReaderResult CustomerFileImport::run(ImportContext& context) {
    const ImportParams& p = context.params;
    Session& s = context.session;
    if (p.path.trimmed().isEmpty())
        return stoppedWith("Message", "Path Do Not Left Blank");
    files::LineReader lines(p.path);
    if (context.caption)
        context.caption(QStringLiteral("Importing From File"));
    ReaderResult result;
    StagingWriter writer(s, dayTable_);
    read(context, lines, writer, result);
    if (!result.message.text.isEmpty())
        return result;
    if (!result.badLines.isEmpty()) {
        result.message = badLinesMessage(result.badLines);
        result.impFlag = true;
        return result;
    }
    StagingPolicy policy;
    policy.key = DuplicateKey::IdenticalLines;
    policy.needsUserId = false;
    policy.filterExchange = p.exchange;
    const StagingCounts counts = writer.stage(policy);
    result.imported = counts.imported;
    result.rejected = counts.rejected;
    if (context.counts)
        context.counts(counts.imported, counts.rejected);
    afterStaging(context, TradeScope::waiting(s, dayTable_, p.exchange, p.tradeDate), result);
    result.completed = true;
    return result;
}

}  // namespace velto::trades
