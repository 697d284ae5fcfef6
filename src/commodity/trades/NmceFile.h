#pragma once

#include "CommodityLineReader.h"

namespace velto::commodity {

// NMCE's trade file (NMCE_Import): fields separated by "|", a heading
// before the first line that holds one. A line names its contract by symbol,
// expiry month and year; the expiry itself comes from the exchange's
// contract master, looked up once per contract of the file before anything
// is staged.
class NMCE_Import final : public CommodityLineReader {
public:
    explicit NMCE_Import(QString userFilter = {});
    static trades::LineLayout layout();
    static CommodityVariant variant();
    files::Parsed<trades::LineTrades> readSides(const trades::LineLayout& layout, const QStringList& fields,
                                                const QString& exchange, const QDate& day) const override;

protected:
    // The staged rows' contract names are rewritten before they are staged.
    bool summarizesStaged() const override { return false; }
    std::optional<trades::ReaderResult> beforeStaging(trades::ImportContext& context,
                                                      trades::StagingWriter& writer) override;
};

}  // namespace velto::commodity
