#pragma once

#include "McxLineReaders.h"
#include "TwoSidedTrade.h"

namespace velto::trades {

// NSEImportTR01: NSE's TR01 file read a line at a time ("Using Speedy
// Import" clear). Its lines are read as the bulk reader reads them, so that
// either books a day's trades once and in the same book: both sides, each
// with its member and user id, of the futures and options lines. Clients by
// the terminal rows, else by the import basis, the pro rule giving own
// trades the terminal's pro client or the pro code; contracts, the
// multiplier and units and the transfer as the MCX-SX readers do them.
class NSEImportTR01 final : public McxLineReader {
public:
    NSEImportTR01();
    static LineLayout layout();

protected:
    files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields, const QString& exchange,
                                        const QDate& day) const override;
};

}  // namespace velto::trades
