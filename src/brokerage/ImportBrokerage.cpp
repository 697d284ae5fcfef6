/*
 * Prices an import's trades in the table the scope names. Slabs are loaded once for the day; the
 * trades are then read in chunks by ascending row id, each joined to its client's settings and
 * reference rate, priced in memory and written back before the next chunk is read. The pricing of
 * one trade touches no database, so all it needs is read with the trade. At the end the pricing is
 * bundled with its preparation step and the later recalculation for the import to call.
 */
#include "ImportBrokerage.h"

#include "BrokerageSettings.h"
#include "ImportRecalculation.h"
#include "NetPrice.h"
#include "PricedRows.h"
#include "SlabLookup.h"
#include "TradeScope.h"
#include "WorkTables.h"
#include "common/ContractMultiplier.h"
#include "common/Rounding.h"
#include "trades/TradeScope.h"

#include <cmath>

namespace velto::brokerage {

namespace {

constexpr qsizetype kChunk = 100000;

struct StagedTrade {
    qint64 rowId = 0;
    QString client, symbol, instrument;
    double price = 0, quantity = 0, units = 0, multiplier = 0;
    std::optional<double> refPrice;  // a cross pair's rupees at the day's rate
    BrokerageSettings settings;
};

// Works out one trade. Without a slab the rate stays zero and neither the basis mark nor the
// recalculation mark is set, but the charge and net price are still worked out from that zero.
PricedTrade priced(const StagedTrade& t, const Slab* slab) {
    PricedTrade out;
    out.rowId = t.rowId;
    double rate = 0;
    bool perContract = false;
    if (slab) {
        const double percent = slab->fixedBrok.value_or(0);
        const double minimum = slab->fixMin.value_or(0);
        if (slab->basisOrValue() == QLatin1String("Value")) {
            // The per cent gives a rate per unit, raised to the minimum if lower: 250 at 0.02 per
            // cent is 0.05, and a minimum of 0.10 makes it 0.10.
            rate = rupeePrice(t.price, t.refPrice) * percent / 100;
            if (decimalValue(rate) < decimalValue(minimum))
                rate = minimum;
            out.brokType = QStringLiteral("V");
        } else {
            // Here the minimum is the charge for one of the trade's units, so the result is the
            // whole trade's amount: 20 for 3 units is 60. A sale's sign must not make it negative,
            // hence the absolute value.
            rate = minimum * std::abs(t.units);
            perContract = true;
            out.brokType = QStringLiteral("U");
        }
        out.recal = QStringLiteral("Y");
    }
    const int decimals = t.settings.atLeastTwo();
    out.round = roundDecimal(rate, decimals, RoundingRule::HalfEven);
    const QString& method = t.settings.method;
    const bool pay = method == QLatin1String("Pay");
    const bool ignore = method == QLatin1String("Ignore");
    if (perContract) {
        // The amount is rounded once and used for both the brokerage and the net price, so the two
        // agree. It must not be multiplied by the quantity again.
        const double amount = roundDecimal(rate, 2);
        out.brok = ignore ? 0 : pay ? -amount : amount;
        out.net = ignore ? t.price : amountNetPrice(method, t.quantity, t.price, amount, t.multiplier, t.refPrice);
        return out;
    }
    // A value-basis trade of an ignored client gets zero brokerage and leaves the net price unset,
    // while the per-contract branch above sets it to the trade price.
    if (ignore) {
        out.brok = 0;
        return out;
    }
    // The amount comes from the rounded rate, so quantity times the shown rate gives the charge.
    const double perUnit = roundDecimal(rate, decimals);
    const double amount = std::abs(t.quantity) * perUnit * t.multiplier;
    out.brok = pay ? -roundDecimal(amount, 2) : roundDecimal(amount, 2, RoundingRule::HalfEven);
    out.net = roundDecimal(netPrice(method, t.quantity, t.price, perUnit, t.refPrice), 4, RoundingRule::HalfEven);
    return out;
}

}  // namespace

void CalcImportBrokerage(Session& s, const trades::TradeScope& scope) {
    const QStringList statuses = TradeScope::recalculationStatuses();
    const QStringList marks(statuses.size(), QStringLiteral("?"));
    // The order follows the placeholders in the text: the reference rate's date, the settings
    // join's exchange, the scope's own values, then date, exchange and statuses. The last row id
    // is added for each read.
    db::Params params{scope.date};
    params.add(scope.exchange);
    params.append(scope.params());
    params.add(scope.date).add(scope.exchange);
    for (const QString& status : statuses)
        params.add(status);
    // In chunks by ROW_ID: nothing is read while the priced rows are written.
    const QString sql =
        QStringLiteral(
            "SELECT T.ROW_ID, T.CLIENTCODE, T.SYMBOL, T.INSTRUMENT_TYPE, T.TRADEPRICE, T.TRN_QTY, T.UNIT, "
            "T.MULTIPLIER, R.RATE, F.BROKERAGEMETHOD, F.BROKUPTODECIMAL FROM %1 T LEFT JOIN (SELECT SYMB, "
            "MAX(REF_RATE) AS RATE FROM %2 WHERE TRDATE = ? AND SYMB IN ('EURUSD', 'GBPUSD', 'USDJPY') "
            "GROUP BY SYMB) R ON R.SYMB = T.SYMBOL %3 WHERE %4 AND T.TRADE_DATE = ? AND T.EXCHANGE = ? AND "
            "T.TRADEPRICE <> 0 AND T.TRADESTATUS NOT IN (%5) AND EXISTS (SELECT 1 FROM %6 M WHERE "
            "M.PAR_CODE = T.CLIENTCODE) AND T.ROW_ID > ? ORDER BY T.ROW_ID LIMIT %7")
            .arg(scope.sql(s), s.table(tables::RBIREFRATE),
                 BrokerageSettings::joinSql(s, QStringLiteral("F"), QStringLiteral("T.CLIENTCODE")),
                 scope.where(QStringLiteral("T")), marks.join(u','), s.table(tables::CUPARTYMST))
            .arg(kChunk);
    const SlabLookup slabs = SlabLookup::load(s, scope.exchange, QStringLiteral("NN"), scope.date, scope.date);
    const QList<SlabLevel> levels = levels::importBrokerage();
    qint64 after = -1;
    for (;;) {
        QList<StagedTrade> chunk;
        {
            db::Query q = s.db().query(sql, trades::joined({params, {after}}));
            while (q.next()) {
                StagedTrade& t = chunk.emplaceBack();
                // Rows come in ROW_ID order, so after the loop `after` holds the highest id read,
                // and the next chunk starts just above it.
                t.rowId = after = q.integer(0);
                t.client = q.text(1);
                t.symbol = q.text(2);
                t.instrument = q.text(3);
                t.price = q.number(4);
                t.quantity = q.number(5);
                t.units = q.number(6);
                t.multiplier = multiplierOf(q.value(7));
                // A missing or zero reference rate leaves the field empty, so zero is never used
                // as a rate.
                if (!q.isNull(8) && q.number(8) != 0)
                    t.refPrice = q.number(8);
                t.settings.readMethod(q.isNull(9) ? std::nullopt : std::optional<QString>(q.text(9)));
                if (!q.isNull(10))
                    t.settings.decimals = int(q.integer(10));
            }
        }
        PricedRows rows(s, scope.sql(s));
        for (const StagedTrade& t : chunk)
            rows.add(priced(t, slabs.find({t.client, scope.date, t.instrument, t.symbol}, levels)));
        rows.finish();
        // A short chunk is the last one. With exactly 200000 trades a third read comes back empty
        // and ends the loop.
        if (chunk.size() < kChunk)
            return;
    }
}

trades::ImportPricing importPricing() { return {{prepareWorkTables, CalcImportBrokerage}, recalculateAfterImport}; }

}  // namespace velto::brokerage
