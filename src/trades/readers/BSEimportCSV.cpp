#include "ClearingClientRules.h"
#include "ContractCheck.h"
#include "UseBseLineFiles.h"
#include "UseSpeedyImports.h"

#include "trades/TradeIgnoreList.h"

namespace velto::trades {

namespace {
// BUY_ORDERNO and SELL_ORDERNO, from 0.
constexpr int kBuyOrder = 32, kSellOrder = 33;
}  // namespace

// The line reader's layout, its fields split and trimmed as the loader
// splits and trims them; a side is a trade by trade, order and signed
// contracts, its terminal matched against the list with the list's zeros
// stripped, its client in capitals, its CTCL id against the CTCL list. A
// line that gives one side's order number only is known again by its trade
// and order numbers alone, whatever its quantity, as member installations
// have always read the file.
LineLayout BSEimportCSV::layout(const ImportParams&) const {
    static const QList<int> trimmed =
        loaderTrimmedFields(sqlfilebse(QStringLiteral("trades.txt"), QStringLiteral("VELTO")));
    LineLayout l = bseTradeFileLayout();
    l.procedure = name();
    l.quoting = files::Quoting::Double;
    l.trimmedFields = trimmed;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.oneOrderLine = StagingPolicy::OneOrderLine::TradeOrder;
    l.policy.filterAStripsZeros = true;
    l.policy.filterC = true;
    return l;
}

files::Parsed<LineTrades> BSEimportCSV::readSides(const LineLayout& layout, const QStringList& fields,
                                                  const ImportContext& context) const {
    files::Parsed<LineTrades> sides =
        BSEImport::twoSides(layout, fields, context.params.exchange, context.params.tradeDate);
    if (!sides)
        return sides;
    LineTrades trades = *std::move(sides);
    const bool oneOrder =
        files::trimmedText(fields.value(kBuyOrder)).isEmpty() != files::trimmedText(fields.value(kSellOrder)).isEmpty();
    for (StagedTrade& t : trades) {
        t.oneOrderLine = oneOrder;
        t.validCode.clear();
        // The custodial participant of each side, for the transfer's
        // custodial book.
        t.cpCode = fields.value(t.buySell == QLatin1String("1") ? 20 : 22);
        t.fileType = QStringLiteral("TR01");
        t.brokerageFlag.clear();
    }
    return trades;
}

void BSEimportCSV::finishStaged(ImportContext& context, ReaderResult& result) {
    const Session& s = context.session;
    const TradeScope day = scope();
    // The member's default client first, then the client of the row's UCC.
    mapClearingClients(context, day, {7, 6});
    TradeIgnoreList::dropIgnoredTrades(s, day);
    if (context.variants.bseReverseByClientCode)
        reverseCodesByClient(context);
    if (contractsKnown(s, day, {QStringLiteral("BSE")}, result))
        transfer(result, StagedTradeValidator::Kind::Bse);
}

}  // namespace velto::trades
