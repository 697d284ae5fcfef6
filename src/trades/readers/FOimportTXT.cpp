/*
 * Describes a trade file's fields and filters for LineTradeFrame, and after staging can also fill
 * in reverse codes from the branch table.
 */
#include "LineLayouts.h"
#include "ReverseCodes.h"

namespace velto::trades {

namespace {
// The filters are NSE's, compared as stored; trade and order number alone
// make a duplicate.
LineLayout layout() {
    LineLayout l;
    l.procedure = QStringLiteral("FOimportTXT");
    l.fieldsRead = 26;
    // The date and the trade time both come from field 22.
    l.dateField = 22;
    l.instrumentType = 2;
    l.symbol = 3;
    l.futures = FuturesMark::XxOrBlank;
    l.userId = 11;
    l.buySell = 13;
    l.quantity = 14;
    // A blank quantity is accepted here; the price has no such rule set and keeps the layout's
    // default.
    l.quantityRule = NumberRule::NumberOrBlank;
    l.price = 15;
    l.client = 17;
    l.tmId = 18;
    l.tradeTime = 22;
    l.orderNo = 23;
    l.orderTime = 25;
    l.policy.key = DuplicateKey::TradeOrder;
    l.policy.filterA = l.policy.filterV = true;
    l.policy.filterAStripsZeros = false;
    l.policy.filterExchange = QStringLiteral("NSE");
    l.clientStep = ClientStep::Count;
    return l;
}
}  // namespace

FOimportTXT::FOimportTXT() : LineTradeFrame(layout()) {}

void FOimportTXT::afterStaging(ImportContext& context, const TradeScope& scope) {
    // Without this variant the staged rows keep their reverse codes as they are. With it,
    // REVERSECODE is filled from BROKERCODE, looked up by BRANCHCODE, for the trades in scope.
    if (context.variants.reverseFromTerminals)
        fillFromMaster(context.session, scope,
                       {QStringLiteral("REVERSECODE"), context.session.table(tables::CUBRANCHFILE),
                        QStringLiteral("BRANCHCODE"), QStringLiteral("BROKERCODE")});
}

}  // namespace velto::trades
