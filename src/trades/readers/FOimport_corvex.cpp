#include "LineLayouts.h"

namespace velto::trades {

namespace {
// Staged in the day's table of the run's exchange; USE and BSE trades go
// through the other exchanges' validation.
LineLayout layout() {
    LineLayout l;
    l.procedure = QStringLiteral("FOimport_corvex");
    l.fieldsRead = 28;
    l.dateField = 22;
    l.instrumentType = 2;
    l.symbol = 3;
    l.userId = 12;
    l.buySell = 14;
    l.quantity = 15;
    l.price = 16;
    l.client = 18;
    l.tmId = 19;
    l.tradeTime = 22;
    l.orderNo = 24;
    l.orderTime = 26;
    l.ctcl = 27;
    l.ctclTrimmed = false;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.filterA = l.policy.filterV = true;
    l.bseValidationOffNse = true;
    return l;
}
}  // namespace

FOimport_corvex::FOimport_corvex() : LineTradeFrame(layout()) {}

}  // namespace velto::trades
