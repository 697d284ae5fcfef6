/*
 * Prices the trades already flagged "SD" at their client's same-day slab, so the matching has to
 * come first. price is plain arithmetic on one trade, slab and set of client settings, and tells
 * through Result::priced whether there is anything to write. run reads the trades into memory,
 * finds each one's slab and collects the priced ones in PricedRows, which it finishes once at the
 * end.
 */
#include "SameDayPricer.h"

#include "NetPrice.h"
#include "PricedRows.h"
#include "common/ContractMultiplier.h"
#include "common/Rounding.h"
#include "trades/TradeScope.h"

#include <cmath>

namespace velto::brokerage {

SameDayPricer::Result SameDayPricer::price(const Trade& t, const Slab& slab, const BrokerageSettings& settings) {
    Result result;
    // A quantity of 0 is not a buy, so it takes the sale's rate and the sale's floor.
    const bool buy = t.quantity > 0;
    // Brokerage is rupees: a EURUSD squared off within the day would
    // otherwise cost a per-cent of a dollar price.
    const double rupees = rupeePrice(t.price, t.refPrice);
    // This starting rate serves the bases other than "Value", where FIXEDBROK is the percentage
    // for both sides.
    double b = rupees * slab.fixedBrok.value_or(0) / 100;
    bool minimum = false, perLot = false;
    if (slab.basisOrValue() == QLatin1String("Value")) {
        const double rate = buy ? slab.fixedBrok.value_or(0) : slab.fixedBrokSale.value_or(0);
        b = rupees * rate / 100;
        // A price of 80 at 0.01 per cent gives 0.008 a unit, which a FIXMIN of 0.01 raises to
        // 0.01. A rate of 0 skips the minimum, so the brokerage stays 0.
        if (rate != 0 && decimalValue(b) < decimalValue(slab.fixMin.value_or(0))) {
            b = slab.fixMin.value_or(0);
            minimum = true;
        }
    } else {
        if (!t.lot || *t.lot == 0)
            return result;
        // FIXMIN of 20 a lot over a lot of 1000 is a floor of 0.02 a unit, which replaces a
        // percentage result of 0.008. FIXEDBROKSALE is an amount here, not a percentage.
        const double floor = (buy ? slab.fixMin.value_or(0) : slab.fixedBrokSale.value_or(0)) / *t.lot;
        if (decimalValue(b) < decimalValue(floor)) {
            b = floor;
            perLot = true;
        }
    }
    // The per-lot amount is built from the quantity alone; the other path multiplies by the
    // multiplier and cannot go on without it.
    if (!perLot && !t.multiplier)
        return result;
    // A minimum or floor keeps 9 decimals, since a small amount per unit could vanish at the
    // client's precision: 0.0025 at two decimals is 0.
    const int d = minimum || perLot ? 9 : settings.atLeastTwo();
    result.priced = true;
    // The rate handed back is rounded half to even, 0.125 becoming 0.12 at two decimals, while the
    // amount below is built from a value rounded by the default rule. Changing one does not change
    // the other.
    result.round = minimum || perLot ? b : roundDecimal(b, d, RoundingRule::HalfEven);
    const double rounded = roundDecimal(b, d);
    const bool pay = settings.method == QLatin1String("Pay");
    const bool ignore = settings.method == QLatin1String("Ignore");
    if (perLot) {
        // 2000 units at 0.02 give 40.00. "Pay" turns the sign to -40.00 and "Ignore" stores 0.
        const double amount = roundDecimal(std::fabs(t.quantity) * rounded, 2);
        result.brok = ignore ? 0 : pay ? -amount : amount;
        // The rate is rupees a unit of quantity; the net price moves by it
        // on the price's own terms, as the value-basis rate does.
        result.net = ignore || amount == 0 ? t.price
                                           : netPrice(settings.method, t.quantity, t.price,
                                                      priceRate(rounded, t.multiplier.value_or(1)), t.refPrice);
        return result;
    }
    const double amount = roundDecimal(std::fabs(t.quantity) * rounded * *t.multiplier, 2);
    result.brok = ignore ? 0 : pay ? -amount : amount;
    // A sale here is a quantity below 0; a trade of 0 takes the buy's net price.
    result.net = ignore ? t.price : netPrice(settings.method, t.quantity, t.price, rounded, t.refPrice);
    return result;
}

void SameDayPricer::run(const QString& groups, const db::Params& groupParams) {
    // Settings are loaded once for the exchange; a client without an entry gets
    // default-constructed settings from the lookup below.
    const QHash<QString, BrokerageSettings> settings =
        BrokerageSettings::ofExchange(s_, scope_.exchange, scope_.client);
    struct Read {
        qint64 rowId;
        SlabQuery query;
        Trade trade;
    };
    QList<Read> trades;
    {
        // MAX(MKTLOT) is NULL both for a contract that is not listed and for one with an empty
        // lot; the COUNT beside it tells the two apart.
        db::Query q = s_.db().query(
            QStringLiteral(
                "SELECT T.ROW_ID, T.CLIENTCODE, T.TRADE_DATE, T.INSTRUMENT_TYPE, T.TRADEPRICE, T.TRN_QTY, "
                "T.MULTIPLIER, T.REF_PRICE, (SELECT MAX(C.MKTLOT) FROM %2 C WHERE C.CONTNAME = T.SECURITYNAME AND "
                "C.EXCHANGE = T.EXCHANGE), (SELECT COUNT(*) FROM %2 C WHERE C.CONTNAME = T.SECURITYNAME "
                "AND C.EXCHANGE = T.EXCHANGE) FROM %1 T WHERE %3 AND %4 AND T.BROKFLAG = 'SD' AND "
                "T.TRADEPRICE <> 0 ORDER BY T.ROW_ID")
                .arg(s_.table(tables::CUTRNMAST), s_.table(tables::CUCONTRACTS), scope_.where(QStringLiteral("T")),
                     groups),
            trades::joined({scope_.params(), groupParams}));
        while (q.next()) {
            Trade t{q.number(4), q.number(5), std::nullopt, std::nullopt, std::nullopt};
            t.multiplier = multiplierOf(q.value(6));
            if (!q.isNull(7))
                t.refPrice = q.number(7);
            // A contract without a row has no lot; an empty lot is 1.
            if (q.integer(9) > 0)
                t.lot = q.isNull(8) ? 1.0 : q.number(8);
            trades.append({q.integer(0), {q.text(1), q.date(2), q.text(3), {}}, t});
        }
    }
    PricedRows rows(s_);
    for (const Read& r : trades) {
        const Slab* slab = slabs_.find(r.query, levels::sameDay());
        // Skipping the trade writes nothing, so the normal slabs' brokerage stands.
        if (!slab)
            continue;
        const Result result = price(r.trade, *slab, settings.value(r.query.client));
        if (result.priced)
            rows.add({r.rowId, result.brok, result.round, result.net, std::nullopt, QStringLiteral("Y")});
    }
    rows.finish();
}

}  // namespace velto::brokerage
