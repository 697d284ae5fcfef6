/*
 * Prices the trades of the named close-out statuses for one day and exchange. The trades are first
 * read whole into a list, then each is matched with a slab, turned into a rate per unit or an
 * amount per trade, and added to a batch of priced rows written back by row id. The client's
 * method then decides the sign of the brokerage and the net price. The work tables have to be
 * prepared before the call.
 */
#include "CloseOutBrokerage.h"

#include "BrokerageSettings.h"
#include "NetPrice.h"
#include "PricedRows.h"
#include "SlabLookup.h"
#include "WorkTables.h"
#include "common/ContractMultiplier.h"
#include "common/Rounding.h"

#include <cmath>

namespace velto::brokerage {

namespace {

// Units per lot of the symbols the exchanges trade.
std::optional<double> symbolLot(const QString& symbol) {
    // This table is asked before the contract master, so a symbol listed here uses its fixed lot
    // even if MKTLOT says otherwise.
    static const QHash<QString, double> lots{{"USDINR", 1000},   {"EURINR", 1000}, {"GBPINR", 1000},
                                             {"EURUSD", 1000},   {"GBPUSD", 1000}, {"JPYINR", 100000},
                                             {"USDJPY", 100000}, {"10YGS7", 2000}};
    const auto it = lots.constFind(symbol);
    if (it == lots.constEnd())
        return std::nullopt;
    return *it;
}

}  // namespace

void prepareCloseOutBrokerage(Session& s) { prepareWorkTables(s); }

// Runs in the caller's transaction and commits nothing itself. Trades at price zero are not read,
// so they stay as they are.
void CalcCloseOutBrokerage(Session& s, const QDate& date, const QString& exchange, const QString& client,
                           const QStringList& statuses) {
    struct Read {
        qint64 rowId;
        QString client, symbol, instrument, contract;
        double price, quantity, multiplier;
        std::optional<double> contractLot, refPrice;
    };
    QList<Read> trades;
    {
        // The placeholders are bound in the order of the text: one for each status, then date,
        // exchange and, if given, client.
        QString sql = QStringLiteral(
                          "SELECT T.ROW_ID, T.CLIENTCODE, T.SYMBOL, T.INSTRUMENT_TYPE, T.SECURITYNAME, "
                          "T.TRADEPRICE, T.TRN_QTY, T.MULTIPLIER, (SELECT MAX(C.MKTLOT) FROM %2 C WHERE "
                          "C.CONTNAME = T.SECURITYNAME AND C.EXCHANGE = T.EXCHANGE), T.REF_PRICE FROM %1 T WHERE "
                          "T.TRADESTATUS IN (%3) AND T.TRADE_DATE = ? AND T.EXCHANGE = ? "
                          "AND T.TRADEPRICE <> 0")
                          .arg(s.table(tables::CUTRNMAST), s.table(tables::CUCONTRACTS),
                               QStringList(statuses.size(), QStringLiteral("?")).join(u','));
        db::Params params;
        for (const QString& status : statuses)
            params.add(status);
        params.add(date).add(exchange);
        if (!client.isEmpty()) {
            sql += QStringLiteral(" AND T.CLIENTCODE = ?");
            params.add(client);
        }
        db::Query q = s.db().query(sql + QStringLiteral(" ORDER BY T.ROW_ID"), params);
        while (q.next()) {
            Read r{q.integer(0), q.text(1),   q.text(2),   q.text(3),
                   q.text(4),    q.number(5), q.number(6), multiplierOf(q.value(7)),
                   std::nullopt, std::nullopt};
            // A lot of zero counts as no lot, because the per-lot rate is divided by it further
            // down.
            if (!q.isNull(8) && q.number(8) != 0)
                r.contractLot = q.number(8);
            if (!q.isNull(9))
                r.refPrice = q.number(9);
            trades.append(r);
        }
    }
    if (trades.isEmpty())
        return;
    const QHash<QString, BrokerageSettings> settings = BrokerageSettings::ofExchange(s, exchange, client);
    const SlabLookup slabs = SlabLookup::load(s, exchange, QStringLiteral("NN"), date, date, client);
    const QList<SlabLevel> search = levels::closeOut();
    PricedRows rows(s);
    for (const Read& t : trades) {
        const BrokerageSettings set = settings.value(t.client);
        const SlabQuery query{t.client, date, t.instrument, t.symbol};
        // The first two search levels are those for the trade's symbol, the rest take any slab.
        // They are searched apart because a symbol slab is priced by value without a look at its
        // basis, while a general slab's basis decides between per cent and per lot.
        const Slab* symbolSlab = slabs.find(query, search.mid(0, 2));
        const Slab* clientSlab = symbolSlab ? nullptr : slabs.find(query, search.mid(2));
        PricedTrade priced{t.rowId, {}, {}, {}, {}, {}};
        double brokerage = 0;
        bool perLot = false;
        const Slab* valueSlab = symbolSlab;
        if (clientSlab && clientSlab->basisOrValue() == QLatin1String("Value"))
            valueSlab = clientSlab;
        if (valueSlab) {
            // A per-cent of a cross pair's dollar or yen price would be no
            // rupee brokerage: the bill runs fill the day's reference rate
            // on these trades before they are priced.
            brokerage = rupeePrice(t.price, t.refPrice) * valueSlab->optionExpiry.value_or(0) / 100;
            // The minimum is per unit, like the rate. A price of 200 at 0.01 per cent gives 0.02;
            // with a minimum of 0.05 the rate becomes 0.05.
            if (decimalValue(brokerage) < decimalValue(valueSlab->fixMin.value_or(0)))
                brokerage = valueSlab->fixMin.value_or(0);
            if (symbolSlab)
                priced.brokType = QStringLiteral("V");
        } else if (clientSlab) {
            const std::optional<double> lot = symbolLot(t.symbol) ? symbolLot(t.symbol) : t.contractLot;
            // Failing here stops the whole run rather than leaving one trade unpriced. Rows
            // already added to the batch are not finished.
            if (!lot)
                throw db::DbError(
                    QStringLiteral("ORA-01476"),
                    QStringLiteral("divisor is equal to zero: no market lot for the contract %1").arg(t.contract));
            // This is the amount for the whole trade, not a rate per unit: 5000 units at 15 a lot
            // of 1000 give 75. `perLot` carries that difference to the net price and the brokerage
            // below.
            brokerage = std::fabs(t.quantity) * clientSlab->optionExpiry.value_or(0) / *lot;
            perLot = true;
        }
        const int d = set.atLeastTwo();
        // This rounded figure is stored separately; the amounts below start again from the
        // unrounded brokerage.
        priced.round = roundDecimal(brokerage, d, RoundingRule::HalfEven);
        const bool charge = set.method == QLatin1String("Charge");
        const bool pay = set.method == QLatin1String("Pay");
        const bool ignore = set.method == QLatin1String("Ignore");
        // The amount already covers the whole quantity, so it is neither multiplied again nor
        // rounded here. A method other than the three named leaves both brokerage and net price
        // unset.
        if (perLot) {
            if (charge || pay)
                priced.net = amountNetPrice(set.method, t.quantity, t.price, brokerage, t.multiplier, t.refPrice);
            else if (ignore)
                priced.net = t.price;
            if (charge)
                priced.brok = brokerage;
            else if (pay)
                priced.brok = 0 - brokerage;
            else if (ignore)
                priced.brok = 0;
        } else {
            // The rate is rounded before it is multiplied, so the amount is that of the rounded
            // rate: 0.0512 at two decimals is 0.05, and 1000 units with multiplier 1 give 50.00,
            // not 51.20. A trade with no slab also comes this way, with a rate of zero.
            const double r = roundDecimal(brokerage, d);
            const double amount = std::fabs(t.quantity) * r * t.multiplier;
            // The net price keeps four decimals, as the rate-by-rate engines'.
            if (charge) {
                priced.brok = roundDecimal(amount, 2, RoundingRule::HalfEven);
                priced.net =
                    roundDecimal(netPrice(set.method, t.quantity, t.price, r, t.refPrice), 4, RoundingRule::HalfEven);
            } else if (pay) {
                // The sign is turned before rounding, and under the default rule, unlike the
                // charged amount above.
                priced.brok = roundDecimal(0 - amount, 2);
                priced.net =
                    roundDecimal(netPrice(set.method, t.quantity, t.price, r, t.refPrice), 4, RoundingRule::HalfEven);
            } else if (ignore) {
                priced.brok = 0;
            }
        }
        rows.add(priced);
    }
    rows.finish();
}

}  // namespace velto::brokerage
