/*
 * Takes a customer file from its path to staged rows in a fixed order, which derived readers fill
 * in at two points. prepare has to run first, because it sets the day's table that run hands to
 * the writer. A message or a bad line from read ends the run before staging; otherwise the lines
 * are staged, counted and passed to afterStaging.
 */
#include "CustomerFiles.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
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
    StagingWriter writer(s, dayTable_, p.tradeDate);
    read(context, lines, writer, result);
    // Looked at before the bad lines, so a file refused whole is reported as that even when it
    // also has bad lines.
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
    StagedMapping serials;
    if (drawsSerials()) {
        db::Connection& c = s.db();
        // Has to come before the count, which reads the table the writer fills.
        writer.finishWriting();
        // One number for every line the file gave, staged or not: a
        // sequence's numbers need not follow each other.
        const qint64 given =
            c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::sqlIdentifier(StagingWriter::incomingTable())))
                .toLongLong();
        // With no lines no numbers are drawn, and the mapping stays without columns.
        if (given > 0)
            serials.columns = {{QStringLiteral("TRN_SLNO"),
                                c.dialect().nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), given)}};
    }
    const StagingCounts counts = writer.stage(policy, serials);
    result.imported = counts.imported;
    result.rejected = counts.rejected;
    if (context.counts)
        context.counts(counts.imported, counts.rejected);
    afterStaging(context, TradeScope::waiting(s, dayTable_, p.exchange, p.tradeDate), result);
    // Reached only after afterStaging; the early returns above do not set it.
    result.completed = true;
    return result;
}

}  // namespace velto::trades
