#pragma once

#include "TradeImportProcedure.h"
#include "WaitingClients.h"
#include "platform/loader/BulkLoader.h"
#include "trades/StagingWriter.h"
#include "trades/TradeScope.h"

namespace velto::trades {

// The steps every bulk-load procedure shares: the day's table and the
// session's work tables before the transaction; inside it the load of the
// trade file into the session's copy of the reader's raw table (the log and
// bad file in the user's import folder, never a copy of the trade file),
// staging under the reader's policy, contracts, validation and transfer, and
// the brokerage of the clients whose trades still wait. Readers supply their
// control file, their date check and the statement that turns raw rows into
// staged ones.
class BulkLoadSequence {
public:
    BulkLoadSequence(ImportContext& context, QString rawTable);

    // Before the transaction.
    void prepare();
    const QString& dayTable() const { return dayTable_; }
    const QString& loadTable() const { return loadTable_; }  // the session's copy of the raw table
    TradeScope scope() const;

    // The load; the counts of the loader, the log's path in `result`. With
    // `data`, the records are read from it (the trade file that older
    // control files carried after BEGINDATA, apostrophes as blanks).
    loader::LoadCounts load(const loader::ControlFile& control, ReaderResult& result, QIODevice* data = nullptr);
    // Staging from the work table, which `fill` fills (with the reader's
    // statement, SEQ in file order, or through the writer), then contracts,
    // validation and transfer, then the brokerage step.
    void finish(const StagingPolicy& policy, ReaderResult& result, const std::function<void(StagingWriter&)>& fill,
                const std::function<void()>& afterStaging = {}, ClientStep clientStep = ClientStep::Price);

private:
    QString folder() const;

    ImportContext& context_;
    QString rawTable_, dayTable_, loadTable_;
};

}  // namespace velto::trades
