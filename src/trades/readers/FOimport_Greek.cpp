#include "LineLayouts.h"

namespace velto::trades {

namespace {
// The terminal field carries the user id before its "-"; the "V" filter
// compares the whole field, not the client.
LineLayout layout() {
    LineLayout l;
    l.procedure = QStringLiteral("FOimport_Greek");
    l.fieldsRead = 23;
    l.dateField = 20;
    l.instrumentType = 2;
    l.symbol = 3;
    l.futures = FuturesMark::Blank;
    l.userId = 10;
    l.userIdBeforeDash = true;
    l.validCode = 10;
    l.buySell = 12;
    l.quantity = 13;
    l.price = 14;
    l.client = 16;
    l.tmId = 17;
    l.tradeTime = 20;
    l.orderTime = 21;
    l.orderNo = 22;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.needsUserId = false;
    l.policy.needsTradeNo = true;
    l.policy.filterA = l.policy.filterV = true;
    return l;
}
}  // namespace

FOimport_Greek::FOimport_Greek() : LineTradeFrame(layout()) {}

}  // namespace velto::trades
