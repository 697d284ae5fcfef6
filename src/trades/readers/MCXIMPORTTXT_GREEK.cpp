#include "McxLineReaders.h"

#include "TradeLines.h"
#include "masters/ContractName.h"
#include "trades/McxMappingRules.h"

namespace velto::trades {

LineLayout MCXIMPORTTXT_GREEK::layout() {
    LineLayout l;
    l.procedure = QStringLiteral("MCXIMPORTTXT_GREEK");
    // A trade line reaches its order number; the trailer and any other line
    // are no trade, whatever their fields.
    l.fieldsRead = 1;
    l.status = -1;
    l.instrumentType = 2;
    // Older versions compared the field exactly and silently dropped
    // "FUTCUR " or "futcur".
    l.instrumentsTaken = {QStringLiteral("FUTCUR"), QStringLiteral("OPTCUR")};
    l.symbol = 3;
    l.expiry = 4;
    l.strike = 5;
    // A line without an option type is a future that keeps the strike the
    // front end gives it.
    l.strikeRule = StrikeRule::EveryLine;
    l.optionType = 6;
    l.futures = FuturesMark::Blank;
    l.userId = 11;
    l.buySell = 13;
    l.buySellTrimmed = true;
    l.quantity = 14;
    l.quantityRule = NumberRule::NumberOrBlank;
    l.price = 15;
    l.client = 17;
    l.tmId = 18;
    l.dateField = l.tradeTime = 21;
    l.orderNo = 23;
    l.policy.key = DuplicateKey::TradeOrder;
    l.policy.filterA = l.policy.filterV = true;
    l.policy.filterAStripsZeros = false;
    l.policy.filterExchange = QStringLiteral("MCX");
    l.finishTrade = [](StagedTrade& t, const QStringList& fields) -> std::optional<files::Failure> {
        if (fields.size() < 24)
            return tooFewFields(fields, 24);
        t.instrumentType = t.instrumentType.toUpper();
        t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
        t.tmId = files::trimmedText(fields.value(18));
        t.tradeStatus = QStringLiteral("11");
        t.brokerage.reset();
        return std::nullopt;
    };
    return l;
}

MCXIMPORTTXT_GREEK::MCXIMPORTTXT_GREEK()
    : McxLineReader(layout(), frontEndVariant(mcxGreekRules()), UnnamedFile::SpecifyFile) {}

}  // namespace velto::trades
