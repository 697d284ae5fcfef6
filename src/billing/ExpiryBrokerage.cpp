/*
 * Works out brokerage on the "CL" trades of one day and exchange in two passes, the close-out
 * calculation first and the per-lot one after it, with prepare kept as a separate step.
 */
#include "ExpiryBrokerage.h"

#include "PerLotBrokerage.h"
#include "brokerage/CloseOutBrokerage.h"
#include "brokerage/TradeTriggers.h"

namespace velto::billing {

void ExpiryBrokerage::prepare(Session& s) {
    brokerage::disableForGood(s, QStringLiteral("COMTRN_BROK"));
    brokerage::prepareCloseOutBrokerage(s);
}

void ExpiryBrokerage::run(Session& s) const {
    const QStringList closeOuts{QStringLiteral("CL")};
    brokerage::CalcCloseOutBrokerage(s, tradeDate, exchange, QString(), closeOuts);
    PerLotBrokerage{tradeDate, exchange, closeOuts, {}}.apply(s);
}

}  // namespace velto::billing
