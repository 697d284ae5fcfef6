#pragma once

#include "BulkLoadSequence.h"

#include <memory>

namespace velto::trades {

// FOimportFTP_New: the NSE trade file through the bulk loader. The control
// file ("sqlfile") is built in memory with the file's path and the owner;
// the loader fills the session's copy of TRCU, and a record it rejects
// aborts the run with its line and column. The trades staged are the file's
// lines read by the line-by-line reader's rule, keyed by trade, order and
// signed contracts, so that both readers book a file alike.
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
