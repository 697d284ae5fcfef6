/*
 * Resets the scope's trades, sorts their pricing sets into zero-rate and priced ones, settles the
 * first kind with one UPDATE and hands the rest to an engine. The reset must come first, as it
 * would otherwise wipe what the later steps write.
 */
#include "ClassicNormalPass.h"

#include "NormalSlabRecalc.h"
#include "PerTradeBrokerage.h"
#include "RangeBrokerage.h"
#include "WorkTables.h"
#include "common/Rounding.h"

namespace velto::brokerage {

bool ClassicNormalPass::zeroRate(const PricingSet& set) const {
    const QList<const Slab*> own = slabs_.validOn(set.client, set.date);
    // A client without slabs of his own is not a zero-rate client: his set goes on to the engines.
    if (own.isEmpty())
        return false;
    double sum = 0;
    for (const Slab* slab : own)
        sum += slab->fixedBrok.value_or(0) + slab->fixMin.value_or(0);
    return decimalValue(sum) == 0;
}

void ClassicNormalPass::run() {
    resetForNormalPass(s_, scope_);
    const QList<PricingSet> sets = pricingSets(s_, scope_, own_);
    QList<PricingSet> priced, zero;
    for (const PricingSet& set : sets)
        (zeroRate(set) ? zero : priced).append(set);
    if (!zero.isEmpty()) {
        {
            SlabWorkRows rows(s_);
            for (const PricingSet& set : zero)
                rows.add(set, nullptr, false, true);
            // The work rows must be finished before the UPDATE below, which joins to them.
            rows.finish();
        }
        // Two empty symbols are matched explicitly, since NULL = NULL is not true in SQL.
        s_.db().execute(
            QStringLiteral("UPDATE %1 AS T SET TRN_BROK = 0, BROKRECAL = 'Y', NETPRICE = T.TRADEPRICE "
                           "FROM %2 W WHERE W.ZERORATE = 'Y' AND W.CODE = T.CLIENTCODE AND "
                           "W.TRDATE = T.TRADE_DATE AND W.INSTRU = T.INSTRUMENT_TYPE AND "
                           "(W.SYMB = T.SYMBOL OR (W.SYMB IS NULL AND T.SYMBOL IS NULL)) AND %3")
                .arg(s_.table(tables::CUTRNMAST), QLatin1String(kRangeWork), scope_.where(QStringLiteral("T"))),
            scope_.params());
    }
    if (progress)
        progress(priced.isEmpty() ? QString() : priced.last().client);
    if (bySet_)
        NormalSlabRecalc(s_, scope_, slabs_).run(priced);
    else
        PerTradeBrokerage(s_, scope_, slabs_).run(priced);
}

}  // namespace velto::brokerage
