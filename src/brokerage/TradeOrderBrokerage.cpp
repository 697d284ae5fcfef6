/*
 * Charges brokerage that is fixed per trade or per order instead of by rate. fillSlabRows finds
 * the clients, days and instrument types concerned and writes their amounts to a work table;
 * priceTrades and priceOrders then join the trades to it. The order pricing needs a second work
 * table, because its rate per unit depends on the totals of the whole order. Each step reads what
 * the one before has written, so the order in run must hold.
 */
#include "TradeOrderBrokerage.h"

#include "NetPrice.h"
#include "SqlMath.h"
#include "WorkTables.h"
#include "common/ContractMultiplier.h"
#include "platform/loader/BulkLoader.h"
#include "trades/TradeScope.h"

#include <QSet>

namespace velto::brokerage {

using trades::joined;

namespace {
// These two spellings are also written out as literals in the SQL below, so a change here must be
// made there as well.
const QString kTrade = QStringLiteral("Trade");
const QString kOrder = QStringLiteral("Order");

// A level that looks only at the client's own slabs, whatever the symbol; instrument and basis are
// left to the caller.
SlabLevel ownLevel(SlabLevel::Instrument instrument, const QString& basis) {
    return {SlabLevel::Owner::Client, SlabLevel::Symbol::Any, instrument, basis};
}
}  // namespace

// Orders are priced last, and their UPDATE does not ask whether a trade has been priced. A trade
// matched by both a "Trade" and an "Order" slab therefore ends with the order's brokerage.
void TradeOrderBrokerage::run() {
    if (!fillSlabRows())
        return;
    priceTrades();
    priceOrders();
}

// Returns false when there is nothing to price, either because no slab has these bases or because
// no trade in scope belongs to a client with one. In both cases the work table is not written and
// run stops.
bool TradeOrderBrokerage::fillSlabRows() {
    // Most firms have no such slab: the day's trades are not read for them.
    if (!slabs_.hasBasis({kTrade, kOrder}))
        return false;
    // The grouping leaves one row for each client, day and instrument type, however many trades
    // there are, so slabs are looked up once for each combination. The subquery ignores the slab's
    // range; whether a slab applies on the day is left to the lookups below. The scope's values
    // are bound first because its condition stands before the subquery.
    const QString sql =
        QStringLiteral(
            "SELECT T.CLIENTCODE, T.TRADE_DATE, T.INSTRUMENT_TYPE FROM %1 T WHERE %2 AND T.CLIENTCODE IN "
            "(SELECT S.SLB_CLIENTCD FROM %3 S WHERE S.EXCHANGE = ? AND S.SLB_BROKTYPE = 'NN' AND "
            "S.BROKTYPE IN ('Trade', 'Order')) GROUP BY T.CLIENTCODE, T.TRADE_DATE, T.INSTRUMENT_TYPE")
            .arg(s_.table(tables::CUTRNMAST), scope_.where(QStringLiteral("T")), s_.table(tables::CUBROKSLAB));
    struct Combo {
        QString client;
        QDate date;
        QString instrument;
    };
    QList<Combo> combos;
    {
        // The rows are collected and the query ends with this block, before the writer starts on
        // the same database.
        db::Query q = s_.db().query(sql, joined({scope_.params(), {scope_.exchange}}));
        while (q.next())
            combos.append({q.text(0), q.date(1), q.text(2)});
    }
    if (combos.isEmpty())
        return false;
    loader::TableWriter writer(s_.db(), {{}, QString::fromLatin1(kTradeOrderWork)},
                               {"CODE", "TRDATE", "INSTRU", "BROKTYPE", "FIXMIN", "FIXEDBROK"});
    // The calls must follow the column list given to the writer. A blank minimum or rate is
    // written as 0, which the order pricing reads as "no percentage" in the case of the rate.
    const auto write = [&](const Combo& c, const QString& instrument, const QString& basis, const Slab& slab) {
        writer.text(c.client);
        writer.value(c.date);
        writer.text(instrument);
        writer.text(basis);
        writer.number(slab.fixMin.value_or(0));
        writer.number(slab.fixedBrok.value_or(0));
        writer.endRow();
    };
    // Client and day pairs whose all-types order row is already written. A client with three
    // instrument types on a day appears three times in combos; without this set the join in
    // priceOrders would count each trade three times, and the fixed amount per unit would shrink
    // to a third.
    QSet<QPair<QString, QDate>> allTypeOrders;
    for (const Combo& c : combos) {
        const SlabQuery query{c.client, c.date, c.instrument, {}};
        if (const Slab* slab = slabs_.find(query, {ownLevel(SlabLevel::Instrument::Trade, kTrade),
                                                   ownLevel(SlabLevel::Instrument::AllTypes, kTrade)}))
            write(c, c.instrument, kTrade, *slab);
        // An order slab for the trade's own type is written besides the all-types one, not instead
        // of it; priceOrders settles which of them wins.
        if (const Slab* slab = slabs_.at(query, ownLevel(SlabLevel::Instrument::Trade, kOrder)))
            write(c, c.instrument, kOrder, *slab);
        if (allTypeOrders.contains({c.client, c.date}))
            continue;
        if (const Slab* slab = slabs_.at(query, ownLevel(SlabLevel::Instrument::AllTypes, kOrder))) {
            write(c, QString::fromLatin1(kAllInstruments), kOrder, *slab);
            allTypeOrders.insert({c.client, c.date});
        }
    }
    // The rows have to be finished before the table is analysed, so that the statistics describe
    // the filled table.
    writer.finish();
    s_.db().dialect().analyzeWorkTable(s_.db(), QString::fromLatin1(kTradeOrderWork));
    return true;
}

// FIXMIN is the whole charge for a trade, whatever its quantity: with 20, trades of 10 and of 1000
// units both carry 20. BROKROUND is set to 0 because no rate per unit was applied.
void TradeOrderBrokerage::priceTrades() {
    const SqlMath m(s_.db().dialect());
    // The amount replaces whatever the slab pricing charged, so the net
    // price is the trade's amount spread over its units rather than the
    // earlier pricing's rate.
    const QString net = amountNetPriceSql(s_.db().dialect(), QStringLiteral("W.FIXMIN"), QStringLiteral("T"));
    s_.db().execute(QStringLiteral("UPDATE %1 AS T SET TRN_BROK = %2, BROKROUND = 0, NETPRICE = %5, BROKRECAL = 'Y' "
                                   "FROM %3 W WHERE W.CODE = T.CLIENTCODE AND W.TRDATE = T.TRADE_DATE AND "
                                   "W.INSTRU = T.INSTRUMENT_TYPE AND W.BROKTYPE = 'Trade' AND %4")
                        .arg(s_.table(tables::CUTRNMAST), m.round("W.FIXMIN", 4), QLatin1String(kTradeOrderWork),
                             scope_.where(QStringLiteral("T")), net),
                    scope_.params());
}

// Turns an order's fixed amount into a rate per unit, stores it for each order, then applies it to
// the order's trades. Trades without an order number are not priced here.
void TradeOrderBrokerage::priceOrders() {
    const SqlMath m(s_.db().dialect());
    const QString qty = m.dec("T.TRN_QTY");
    const QString net = QStringLiteral("SUM(%1)").arg(qty);
    const QString gross = QStringLiteral("SUM(ABS(%1))").arg(qty);
    // The amount is spread over the order's net quantity. Buying 100 and selling 50 nets 50, so an
    // amount of 20 gives 0.4 a unit; an order that nets to zero gets 0, which also avoids the
    // division by zero.
    const QString fixed = QStringLiteral("CASE WHEN %1 = 0 THEN 0 ELSE ABS(%2 / %1) END").arg(net, m.dec("W.FIXMIN"));
    const QString value = QStringLiteral("SUM(ABS(%1) * %2 * %3)")
                              .arg(qty, m.round(m.dec("T.TRADEPRICE") + " * " + m.dec("COALESCE(T.REF_PRICE, 1)"), 4),
                                   m.dec(multiplierSql(QStringLiteral("T.MULTIPLIER"))));
    // The order's average value per unit, taken over gross quantity, times the percentage. 150
    // units worth 30000 average 200, and a FIXEDBROK of 0.05 makes that 0.1.
    const QString percent =
        QStringLiteral("CASE WHEN %1 = 0 THEN 0 ELSE %2 END")
            .arg(gross, m.dec(QStringLiteral("%1 / %2 * %3 / 100").arg(value, gross, m.dec("W.FIXEDBROK"))));
    // The percentage acts as a ceiling: of 0.4 fixed and 0.1 by percentage, 0.1 is stored. A
    // percentage of 0 means no ceiling, and the fixed rate stands.
    const QString perUnit =
        QStringLiteral("CASE WHEN %2 = 0 THEN %1 WHEN %1 > %2 THEN %2 ELSE %1 END").arg(fixed, percent);
    // The all-instrument pass groups an order's trades of every type, the
    // instrument pass those of its type; the second overrides the first.
    // The all-instrument pass matches the work rows of the program's own
    // all-instrument mark, bound; the instrument pass each trade's type.
    const auto instrumentOf = [&](bool allTypes) {
        // Returns the SQL text and its bound value together, so that a placeholder is never left
        // without its value or the reverse.
        return allTypes ? std::pair(QStringLiteral("?"), db::Params{QString::fromLatin1(kAllInstruments)})
                        : std::pair(QStringLiteral("T.INSTRUMENT_TYPE"), db::Params{});
    };
    for (bool allTypes : {true, false}) {
        const auto [instrument, instrumentParams] = instrumentOf(allTypes);
        // The instrument's placeholder stands in the join, before the scope's condition, so its
        // value is bound first. FIXMIN and FIXEDBROK are grouped because the rate expression uses
        // them outside the sums.
        s_.db().execute(
            QStringLiteral("INSERT INTO %1 (TRDATE, CODE, ORDNO, FIXMIN, PERUNIT, INSTRU) SELECT T.TRADE_DATE, "
                           "T.CLIENTCODE, T.ORDERNO, W.FIXMIN, %2, W.INSTRU FROM %4 T JOIN %5 W ON W.CODE = "
                           "T.CLIENTCODE AND W.TRDATE = T.TRADE_DATE AND W.INSTRU = %3 AND W.BROKTYPE = 'Order' "
                           "WHERE %6 AND T.ORDERNO IS NOT NULL GROUP BY T.TRADE_DATE, T.CLIENTCODE, T.ORDERNO, "
                           "W.FIXMIN, W.FIXEDBROK, W.INSTRU%7")
                .arg(QLatin1String(kOrderWork), perUnit, instrument, s_.table(tables::CUTRNMAST),
                     QLatin1String(kTradeOrderWork), scope_.where(QStringLiteral("T")),
                     allTypes ? QString() : QStringLiteral(", T.INSTRUMENT_TYPE")),
            db::Params(instrumentParams).append(scope_.params()));
    }
    s_.db().dialect().analyzeWorkTable(s_.db(), QString::fromLatin1(kOrderWork));
    // All types must come first and the single type second: both passes can match a trade, and the
    // later UPDATE is the one that remains.
    for (bool allTypes : {true, false}) {
        const auto [instrument, instrumentParams] = instrumentOf(allTypes);
        // A sale lowers the net price and a purchase raises it. The amount is quantity times rate
        // without the contract multiplier, as the multiplier is already part of the order's value;
        // 100 units at 0.1 cost 10. The net price is moved by the rate converted through the
        // multiplier and the reference price.
        s_.db().execute(
            QStringLiteral("UPDATE %1 AS T SET BROKROUND = %2, NETPRICE = %3, TRN_BROK = %4, BROKRECAL = 'Y' "
                           "FROM %5 W WHERE W.TRDATE = T.TRADE_DATE AND W.CODE = T.CLIENTCODE AND "
                           "W.ORDNO = T.ORDERNO AND W.INSTRU = %6 AND %7")
                .arg(s_.table(tables::CUTRNMAST), m.round("W.PERUNIT", 6),
                     m.round(QStringLiteral("%1 + CASE WHEN T.TRN_QTY < 0 THEN 0 - %2 ELSE %2 END")
                                 .arg(m.dec("T.TRADEPRICE"),
                                      pairRateSql(s_.db().dialect(),
                                                  priceRateSql(s_.db().dialect(), QStringLiteral("W.PERUNIT"),
                                                               multiplierSql(QStringLiteral("T.MULTIPLIER"))),
                                                  QStringLiteral("T.REF_PRICE"))),
                             4),
                     m.round(QStringLiteral("ABS(%1 * %2)").arg(m.dec("T.TRN_QTY"), m.dec("W.PERUNIT")), 4),
                     QLatin1String(kOrderWork), instrument, scope_.where(QStringLiteral("T"))),
            db::Params(instrumentParams).append(scope_.params()));
    }
}

}  // namespace velto::brokerage
