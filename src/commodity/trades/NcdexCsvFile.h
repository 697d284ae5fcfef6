#pragma once

#include "CommodityLineReader.h"

namespace velto::commodity {

// NCDEX's comma-separated trade file ("Csv File", ncdexdirectimportCSV):
// one line a trade, with a buy side, a sell side or both, each staged as a
// trade of its own under its own user id, order number and client. Both
// sides pass the same filters (a user id, the "User ID" box, the terminal
// list); a side held back counts nowhere.
// One side of a line of NCDEX's two-sided layout, whether the line marks
// it or not, as that file's reader stages it; why it does not read, when a
// value does not. Touches no database.
files::Parsed<std::optional<trades::StagedTrade>> ncdexSide(const QStringList& fields, bool buys);

class ncdexdirectimportCSV final : public CommodityLineReader {
public:
    explicit ncdexdirectimportCSV(QString userFilter = {});
    // The buy side's layout; the sell side's differs in its own fields.
    static trades::LineLayout layout();
    static CommodityVariant variant();
    files::Parsed<trades::LineTrades> readSides(const trades::LineLayout& layout, const QStringList& fields,
                                                const QString& exchange, const QDate& day) const override;
};

}  // namespace velto::commodity
