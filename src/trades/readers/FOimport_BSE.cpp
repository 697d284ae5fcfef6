#include "UseBseLineFiles.h"

namespace velto::trades {

namespace {

// One side per line, placed much as NSE's exchange file places it; the
// quantity left blank reads 0, the price must be a number.
LineLayout layout() {
    LineLayout l;
    l.procedure = QStringLiteral("FOimport_BSE");
    l.fieldsRead = 24;
    l.dateField = 23;
    l.symbol = 2;
    l.instrumentType = 3;
    l.futures = FuturesMark::Xx;
    l.userId = 10;
    l.buySell = 12;
    l.quantity = 13;
    l.quantityRule = NumberRule::NumberOrBlank;
    l.price = 14;
    l.client = 16;
    l.tmId = 17;
    l.tradeTime = 20;
    l.orderNo = 21;
    l.orderTime = 23;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.filterA = l.policy.filterV = true;
    l.clientStep = ClientStep::None;
    return l;
}

}  // namespace

FOimport_BSE::FOimport_BSE() : LineTradeFrame(layout()) {}

}  // namespace velto::trades
