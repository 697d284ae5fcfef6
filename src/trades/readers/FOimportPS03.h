#pragma once

#include "StagedTrade.h"
#include "TradeImportProcedure.h"

namespace velto::trades {

// FOimportPS03: the exercise and assignment rows of the exchange's position
// file, written straight into the trade book as "EX" and "AS" trades at the
// difference of strike and settlement price, each with the member's
// opposite trade. Only the trades this run writes are mapped, completed and
// mirrored; a new trade no rule maps cancels the whole run.
class FOimportPS03 final : public TradeImportProcedure {
public:
    QString name() const override { return QStringLiteral("FOimportPS03"); }
    void prepare(ImportContext& context) override;
    ReaderResult run(ImportContext& context) override;

    // A position line's trade (contracts in TRN_QTY and UNIT), nothing for a
    // row that is no exercise or assignment of the day, or why it is bad.
    static files::Parsed<std::optional<StagedTrade>> readLine(const QStringList& fields, const ImportParams& params);
};

}  // namespace velto::trades
