#pragma once

#include "CheckedLoadImport.h"

namespace velto::trades {

// mcximportCSV_New: the MCX-SX exchange's file through the bulk loader, each
// record checked into the session's copy of TRMCX. The trades are the file's
// lines read by the loader's rule (quotes honoured, the trimmed fields
// trimmed), staged once per trade, order and signed contracts, and then go
// through the MCX-SX pipeline, the member master's clients first.
class McxSpeedyImport final : public CheckedLoadImport {
public:
    QString name() const override { return QStringLiteral("mcximportCSV_New"); }
    ReaderResult run(ImportContext& context) override;

    // Each line as the loader's rule takes it.
    static LineLayout lineRule();

protected:
    QString rawTable() const override { return tables::TRMCX.text(); }
    QString controlFile(const QString& path, const QString& owner) const override;
    LineLayout layout(const ImportParams&) const override { return lineRule(); }
    void finishStaged(ImportContext& context, ReaderResult& result) override;
};

}  // namespace velto::trades
