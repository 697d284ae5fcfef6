#include "LineLayouts.h"

namespace velto::trades {

// A line counts by its trade number; the client is the account field before
// its "-"; a price or quantity left blank reads 0.
LineLayout nowFileLayout() {
    LineLayout l;
    l.procedure = QStringLiteral("FOimportTXT_Now");
    l.fieldsRead = 24;
    l.dateField = 19;
    l.symbol = 2;
    l.instrumentType = 3;
    l.futures = FuturesMark::XxOrBlank;
    l.userId = 10;
    l.buySell = 12;
    l.buySellTrimmed = true;
    l.quantity = 13;
    l.quantityRule = NumberRule::NumberOrBlank;
    l.price = 14;
    l.priceRule = NumberRule::NumberOrBlank;
    l.client = 16;
    l.clientBeforeDash = true;
    l.tmId = 17;
    l.tradeTime = 19;
    l.orderNo = 21;
    l.orderTime = 23;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.needsUserId = false;
    l.policy.needsTradeNo = true;
    l.policy.filterA = l.policy.filterV = true;
    l.policy.filterAStripsZeros = false;
    l.policy.filterExchange = QStringLiteral("NSE");
    l.clientStep = ClientStep::Count;
    return l;
}

FOimportTXT_Now::FOimportTXT_Now() : LineTradeFrame(nowFileLayout()) {}

}  // namespace velto::trades
