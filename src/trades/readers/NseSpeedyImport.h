#pragma once

#include "BulkLoadSequence.h"

#include <memory>

namespace velto::trades {

// FOimportFTP_New: the NSE trade file through the bulk loader. The control
// file ("sqlfile") is built in memory with the file's path and the owner;
// the loader fills the session's copy of TRCU; the dates and contract names
// of the distinct texts are read here, not by the database; one statement
// stages the raw rows as trades of the day's table, keyed by trade, order
// and signed contracts.
class NseSpeedyImport final : public TradeImportProcedure {
public:
    QString name() const override { return QStringLiteral("FOimportFTP_New"); }
    void prepare(ImportContext& context) override;
    ReaderResult run(ImportContext& context) override;

    // The control file's lines, as the reader writes them for `path`.
    static QString sqlfile(const QString& path, const QString& owner);

private:
    std::unique_ptr<BulkLoadSequence> sequence_;
};

}  // namespace velto::trades
