#include "LineLayouts.h"
#include "ReverseCodes.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::trades {

namespace {
// Staged in the day's table of the run's exchange (BSE with "JOV"), always
// through NSE's validation and under NSE's filters, compared as stored.
LineLayout layout() {
    LineLayout l;
    l.procedure = QStringLiteral("FOimportTXT_Notis");
    l.fieldsRead = 27;
    l.dateField = 21;
    l.instrumentType = 2;
    l.symbol = 3;
    l.futures = FuturesMark::XxOrBlank;
    l.userId = 11;
    l.buySell = 13;
    l.quantity = 14;
    l.price = 15;
    l.client = 17;
    l.tmId = 18;
    l.tradeTime = 21;
    l.orderNo = 23;
    l.orderTime = 25;
    l.ctcl = 26;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.needsUserId = false;
    l.policy.needsTradeNo = true;
    l.policy.filterA = l.policy.filterV = true;
    l.policy.filterAStripsZeros = false;
    l.policy.filterExchange = QStringLiteral("NSE");
    l.clientStep = ClientStep::Count;
    return l;
}
}  // namespace

FOimportTXT_Notis::FOimportTXT_Notis() : LineTradeFrame(layout()) {}

// "JOV" files date their trades "dd-mm-yyyy" and repeat trade numbers
// across times, so the time joins the key that finds a staged trade.
LineLayout FOimportTXT_Notis::layoutFor(const ImportParams& params) const {
    LineLayout l = LineTradeFrame::layoutFor(params);
    if (params.jov) {
        l.dateLength = 10;
        l.dateForm = files::DateForm::DdMmYyyy;
        l.policy.key = DuplicateKey::TradeOrderUnitTime;
    }
    return l;
}

// The firm's own table of reverse codes; a company of the variant without
// it stops here with the database's error.
void FOimportTXT_Notis::afterStaging(ImportContext& context, const TradeScope& scope) {
    if (!context.variants.reverseTable)
        return;
    const Session& s = context.session;
    const QString reverse = QStringLiteral("REVERSE");
    if (!s.db().dialect().tableExists(s.db(), s.user, reverse))
        throw db::DbError::missingTable(reverse);
    fillFromMaster(s, scope,
                   {QStringLiteral("REVERSECODE"), db::qualified(s.user, reverse), QStringLiteral("CODE"),
                    QStringLiteral("REVERSECODE")});
}

}  // namespace velto::trades
