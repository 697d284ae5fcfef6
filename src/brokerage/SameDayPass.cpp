/*
 * Prices the trades of clients holding an "SD" slab in a fixed chain: match, reset, normal slabs,
 * same-day slabs. One groups condition picks the clients and instrument types in each phase, and
 * the same-day slabs come last so that their amounts replace the normal ones.
 */
#include "SameDayPass.h"

#include "ChargeMark.h"
#include "NormalSlabRecalc.h"
#include "SameDayMatcher.h"
#include "SameDayPricer.h"
#include "SlabLookup.h"
#include "trades/TradeScope.h"

namespace velto::brokerage {

void SameDayPass::run() {
    // The holders are found without regard to the slabs' dates.
    const QString groups = QStringLiteral(
                               "EXISTS (SELECT 1 FROM %1 H WHERE H.EXCHANGE = ? AND H.SLB_BROKTYPE = 'SD' "
                               "AND H.SLB_CLIENTCD = T.CLIENTCODE AND (H.SLB_INSTRUMENT = 'AllTyp' OR "
                               "H.SLB_INSTRUMENT = T.INSTRUMENT_TYPE))")
                               .arg(s_.table(tables::CUBROKSLAB));
    // The condition holds one placeholder, the exchange; it follows the scope in the SQL, so its
    // parameter follows the scope's too.
    const db::Params groupParams{scope_.exchange};
    const auto phase = [this](const char* name) {
        if (progress)
            progress(QString::fromLatin1(name));
    };
    phase("matching");
    SameDayMatcher(s_, scope_).run(groups, groupParams);
    // This must come after the matching, whose remainders may carry a copy of their trade's
    // brokerage. A trade of price 0 is marked 'Y' at once, because SameDayPricer does not read it.
    s_.db().execute(
        QStringLiteral("UPDATE %1 AS T SET TRN_BROK = 0, BROKROUND = 0, "
                       "BROKRECAL = CASE WHEN T.TRADEPRICE = 0 THEN 'Y' ELSE NULL END, %4 WHERE %2 AND %3")
            .arg(s_.table(tables::CUTRNMAST), scope_.where(QStringLiteral("T")), groups, chargeMarkCleared()),
        trades::joined({scope_.params(), groupParams}));
    phase("normal slabs");
    const SlabLookup normal =
        SlabLookup::load(s_, scope_.exchange, QStringLiteral("NN"), scope_.from, scope_.to, scope_.client);
    NormalSlabRecalc(s_, scope_, normal).run(pricingSets(s_, scope_, groups, groupParams), false);
    phase("same-day slabs");
    const SlabLookup sameDay =
        SlabLookup::load(s_, scope_.exchange, QStringLiteral("SD"), scope_.from, scope_.to, scope_.client);
    SameDayPricer(s_, scope_, sameDay).run(groups, groupParams);
}

}  // namespace velto::brokerage
