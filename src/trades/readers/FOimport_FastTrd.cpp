#include "LineLayouts.h"

namespace velto::trades {

namespace {
// Close to the exchange's file; the terminal sits in field 16 before its
// "-", the client in 17, and field 10 only says whether the line counts.
LineLayout layout() {
    LineLayout l;
    l.procedure = QStringLiteral("FOimport_FastTrd");
    l.fieldsRead = 24;
    l.dateField = 23;
    l.symbol = 2;
    l.instrumentType = 3;
    l.required = 10;
    l.buySell = 12;
    l.quantity = 13;
    l.price = 14;
    l.userId = 16;
    l.userIdBeforeDash = true;
    l.client = 17;
    l.tmId = 17;
    l.tradeTime = 20;
    l.orderNo = 21;
    l.orderTime = 23;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.needsUserId = false;
    l.policy.filterA = l.policy.filterV = true;
    l.clientStep = ClientStep::Count;
    return l;
}
}  // namespace

FOimport_FastTrd::FOimport_FastTrd() : LineTradeFrame(layout()) {}

}  // namespace velto::trades
