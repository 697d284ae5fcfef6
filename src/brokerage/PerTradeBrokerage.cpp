/*
 * Prices trades one at a time in memory, for clients whose slab is looked up per trade. run pages
 * through the scope by ROW_ID, matches a trade to its set by key, has price work out the figures,
 * and hands them to PricedRows, which updates the trade book once per chunk. price touches no
 * database and no members, so the arithmetic can be tested alone.
 */
#include "PerTradeBrokerage.h"

#include "NetPrice.h"
#include "PricedRows.h"
#include "common/ContractMultiplier.h"
#include "common/Rounding.h"
#include "trades/TradeScope.h"

#include <QHash>
#include <cmath>

namespace velto::brokerage {

namespace {
constexpr int kChunk = 100000;

// The separator keeps neighbouring fields apart: without it, client "A1" with type "B" would share
// a key with "A" and "1B".
QString setKey(const QString& client, const QDate& date, const QString& instrument, const QString& symbol) {
    return client + QLatin1Char('\x1f') + date.toString(Qt::ISODate) + QLatin1Char('\x1f') + instrument +
           QLatin1Char('\x1f') + symbol;
}
}  // namespace

// Without a slab the rate is 0 and the trade is still priced, at no brokerage, with brokType and
// recal left empty. When `priced` comes back false the other fields mean nothing, as run drops the
// result.
PerTradeBrokerage::Result PerTradeBrokerage::price(const Trade& t, const Slab* slab, const PricingSet& set) {
    Result result;
    const int d = set.settings.atLeastTwo();
    const double strike = set.strikePremium ? t.strike.value_or(0) : 0;
    bool lotBasis = false;
    double r = 0;
    if (slab) {
        if (slab->basisOrValue() == QLatin1String("Value")) {
            // A cross pair is quoted in dollars or yen: its rate applies to
            // the price in rupees, or EURUSD would cost next to nothing.
            r = (rupeePrice(t.price, t.refPrice) + strike) * slab->fixedBrok.value_or(0) / 100;
            // Compared as decimals, so that binary noise in the product does not decide whether
            // the minimum applies.
            if (decimalValue(r) < decimalValue(slab->fixMin.value_or(0)))
                r = slab->fixMin.value_or(0);
            result.brokType = QStringLiteral("V");
        } else {
            if (!t.unit)
                return result;
            // This is the brokerage of the whole trade, not a rate per unit: 5 lots at a minimum
            // of 20 make 100 rupees. It therefore skips the multiplication by quantity and
            // multiplier further down.
            r = std::fabs(*t.unit) * slab->fixMin.value_or(0);
            lotBasis = true;
            result.brokType = QStringLiteral("U");
        }
        result.recal = QStringLiteral("Y");
    }
    if (!lotBasis && !t.multiplier)
        return result;
    result.priced = true;
    result.round = roundDecimal(r, d, RoundingRule::HalfEven);
    // Two roundings of one rate: at 2 decimals 0.125 is stored as 0.12 but used as 0.13, so 1000
    // units at multiplier 1 cost 130 rupees, not 120. Merging them would change amounts.
    const double rounded = roundDecimal(r, d);
    const QString& method = set.settings.method;
    const bool charge = method == QLatin1String("Charge");
    const bool pay = method == QLatin1String("Pay");
    const bool ignore = method == QLatin1String("Ignore");
    // A missing multiplier counts as 1 on this basis. A method other than the three named leaves
    // brokerage and net price empty, and PricedRows then keeps the columns as they are.
    if (lotBasis) {
        if (charge || pay)
            result.net =
                amountNetPrice(method, t.quantity, t.price, roundDecimal(r, 2), t.multiplier.value_or(1), t.refPrice);
        else if (ignore)
            result.net = t.price;
        if (charge)
            result.brok = roundDecimal(r, 2);
        else if (pay)
            result.brok = 0 - roundDecimal(r, 2);
        else if (ignore)
            result.brok = 0;
        return result;
    }
    const double amount = std::fabs(t.quantity) * rounded * *t.multiplier;
    if (charge) {
        result.brok = roundDecimal(amount, 2, RoundingRule::HalfEven);
        result.net =
            roundDecimal(netPrice(method, t.quantity, t.price, rounded, t.refPrice), 4, RoundingRule::HalfEven);
    } else if (pay) {
        // Brokerage paid to the client is stored negative. It rounds with the default rule, where
        // "Charge" above rounds half to even.
        result.brok = roundDecimal(0 - amount, 2);
        result.net =
            roundDecimal(netPrice(method, t.quantity, t.price, rounded, t.refPrice), 4, RoundingRule::HalfEven);
    } else if (ignore) {
        result.brok = 0;
    }
    return result;
}

void PerTradeBrokerage::run(const QList<PricingSet>& sets) {
    if (sets.isEmpty())
        return;
    QHash<QString, const PricingSet*> bySet;
    // The hash points into `sets`, which must stay unchanged until run returns.
    for (const PricingSet& set : sets)
        bySet.insert(setKey(set.client, set.date, set.instrument, set.symbol), &set);
    const QString sql = QStringLiteral(
                            "SELECT T.ROW_ID, T.CLIENTCODE, T.TRADE_DATE, T.INSTRUMENT_TYPE, T.SYMBOL, "
                            "T.TRADEPRICE, T.STRIKEPRICE, T.TRN_QTY, T.MULTIPLIER, T.UNIT, T.REF_PRICE FROM %1 T "
                            "WHERE %2 AND T.TRADEPRICE <> 0 AND T.ROW_ID > ? ORDER BY T.ROW_ID LIMIT %3")
                            .arg(s_.table(tables::CUTRNMAST), scope_.where(QStringLiteral("T")))
                            .arg(kChunk);
    const auto optional = [](const db::Query& q, int column) -> std::optional<double> {
        if (q.isNull(column))
            return std::nullopt;
        return q.number(column);
    };
    // Paging restarts after the last ROW_ID read rather than at an offset, so later chunks do not
    // reread earlier rows.
    qint64 after = -1;
    for (;;) {
        struct Read {
            qint64 rowId;
            const PricingSet* set;
            Trade trade;
        };
        QList<Read> chunk;
        int read = 0;
        {
            db::Query q = s_.db().query(sql, trades::joined({scope_.params(), {after}}));
            while (q.next()) {
                // Counts rows fetched, including those without a set. Counting only matched ones
                // would end the loop at the first chunk that holds a stranger's trade.
                ++read;
                after = q.integer(0);
                if (const PricingSet* set = bySet.value(setKey(q.text(1), q.date(2), q.text(3), q.text(4))))
                    chunk.append({after,
                                  set,
                                  {q.number(5), q.number(7), optional(q, 6), multiplierOf(q.value(8)), optional(q, 9),
                                   optional(q, 10)}});
            }
        }
        // The read query is closed by now; a new PricedRows per chunk starts from an emptied work
        // table.
        PricedRows rows(s_);
        for (const Read& r : chunk) {
            const SlabQuery query{r.set->client, r.set->date, r.set->instrument, r.set->symbol};
            const Result result = price(r.trade, slabs_.find(query, levels::clientThenCommonBySymbol()), *r.set);
            if (result.priced)
                rows.add({r.rowId, result.brok, result.round, result.net, result.brokType, result.recal});
        }
        rows.finish();
        // A short chunk is the last: 250000 trades take three reads, while exactly 100000 take a
        // second one that finds nothing.
        if (read < kChunk)
            return;
    }
}

}  // namespace velto::brokerage
