#pragma once

#include "BulkLoadSequence.h"
#include "ClearingLayout.h"

#include <memory>

namespace velto::trades {

// The clearing corporations' trade files, one sequence for every layout:
// the name and the file's date checked, the file checked by the loader
// record by record (a rejected one aborts the import), each line's member
// sides staged unless the day's table holds them, the clients mapped by the
// custodial participant and trading member masters, the contracts checked
// (a contract no list holds stops the import, and nothing of it stays),
// then contracts opened, validation, transfer and the import's brokerage.
class ClearingFileImport final : public TradeImportProcedure {
public:
    explicit ClearingFileImport(const ClearingLayout& layout) : layout_(layout) {}

    QString name() const override { return layout_.procedure; }
    void prepare(ImportContext& context) override;
    ReaderResult run(ImportContext& context) override;

private:
    std::optional<ReaderResult> checkName(const ImportParams& p, bool afterDate) const;
    std::optional<ReaderResult> checkDate(const ImportParams& p) const;
    void stageFile(ImportContext& context, StagingWriter& writer, ReaderResult& result) const;
    // The held sides' clients, ignored trades, reverse codes and contracts,
    // then validation and transfer.
    void mapAndTransfer(ImportContext& context, ReaderResult& result);

    const ClearingLayout& layout_;
    std::unique_ptr<BulkLoadSequence> sequence_;
};

// The import of a clearing procedure; null for any other procedure.
std::unique_ptr<TradeImportProcedure> makeClearingImport(const QString& procedure);

}  // namespace velto::trades
