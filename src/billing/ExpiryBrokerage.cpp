#include "ExpiryBrokerage.h"

#include "FixedLotBrokerage.h"
#include "brokerage/CloseOutBrokerage.h"
#include "brokerage/TradeTriggers.h"

namespace velto::billing {

void ExpiryBrokerage::prepare(Session& s) {
    brokerage::disableForGood(s, QStringLiteral("COMTRN_BROK"));
    brokerage::prepareCloseOutBrokerage(s);
}

void ExpiryBrokerage::run(Session& s) const {
    brokerage::CalcCloseOutBrokerage(s, tradeDate, exchange, QString());
    FixedLotBrokerage{tradeDate, exchange}.apply(s);
}

}  // namespace velto::billing
