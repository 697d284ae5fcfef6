#include "LineLayouts.h"

namespace velto::trades {

namespace {
LineLayout layout() {
    LineLayout l;
    l.procedure = QStringLiteral("FOimportFTP");
    l.fieldsRead = 25;
    l.dateField = 23;
    l.symbol = 2;
    l.instrumentType = 3;
    l.userId = 10;
    l.buySell = 12;
    l.quantity = 13;
    l.price = 14;
    l.client = 16;
    l.tmId = 17;
    l.tradeTime = 19;
    l.orderNo = 21;
    l.orderTime = 23;
    l.ctcl = 24;
    l.ctclTrimmed = false;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.filterA = l.policy.filterV = true;
    return l;
}
}  // namespace

FOimportFTP::FOimportFTP() : LineTradeFrame(layout()) {}

}  // namespace velto::trades
