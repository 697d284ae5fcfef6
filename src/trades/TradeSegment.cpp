/*
 * Each set of tables is built once, on the first call that asks for it, and later callers get a
 * reference to that same constant object.
 */
#include "TradeSegment.h"

namespace velto::trades {

const TradeSegment& TradeSegment::currency() {
    static const TradeSegment segment{tables::CUTRNMAST, tables::CUCONTRACTS, tables::CUBRANCHFILE,
                                      DayPrefix::TwoLetters};
    return segment;
}

const TradeSegment& TradeSegment::commodity() {
    static const TradeSegment segment{tables::COTRNMAST, tables::COCONTRACTS, tables::COBRANCHFILE,
                                      DayPrefix::ExchangeName};
    return segment;
}

}  // namespace velto::trades
