/*
 * Calculates brokerage for clients on the 'LOT' and 'OB' schemes over one exchange's date range,
 * and adds the call-and-trade charge. prepare must come before run, since it creates the work
 * table that run empties and the order pass fills. In one transaction run does the lot pass unless
 * it is refused, the order pass, the charge and the waiver; the two scheme passes overwrite
 * TRN_BROK, so the charge has to follow them. Each pass that writes brokerage then recalculates
 * NETPRICE from it. The list of unpriced clients is built after the commit.
 */
#include "SchemeBrokerage.h"

#include "AdhocRates.h"
#include "ChargeMark.h"
#include "IgnoredBrokerage.h"
#include "NetPrice.h"
#include "OrderBrokerage.h"
#include "SchemeCalendar.h"
#include "SqlMath.h"
#include "TradeScope.h"
#include "TradeTriggers.h"
#include "common/ContractMultiplier.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/loader/BulkLoader.h"

namespace velto::brokerage {

namespace {

// The order pass's result per trade of a priced order: the carrier's
// brokerage, 0 for the others.
const QString kOrderBrokerage = QStringLiteral("VT_ORDER_BROKERAGE");

// Both the SQL rounding and the order pass's own rounding use this scale, so the values they write
// fit the column.
constexpr int kBrokerageScale = 4;  // TRN_BROK NUMBER(14,4)

// The passes and the waiver all take their scope from here, so a change to it moves them together.
// Position trades are left out.
TradeScope scopeOf(const SchemeRequest& r) {
    TradeScope scope;
    scope.exchange = r.exchange;
    scope.from = r.from;
    scope.to = r.to;
    scope.client = r.client.trimmed();
    scope.excludedStatuses = TradeScope::positionStatuses();
    return scope;
}

// The scope's trades (alias T) of clients on `scheme` on the trade's date,
// with the values of its marks.
std::pair<QString, db::Params> onScheme(const Session& s, const SchemeRequest& r, const QString& scheme) {
    const TradeScope scope = scopeOf(r);
    // The scope's parameters come first because its condition does. A statement with placeholders
    // ahead of this condition must put their values in front, as lotPass does.
    const SchemeCalendar calendar{{scheme}, false};
    db::Params params = scope.params();
    params.append(calendar.params());
    return {scope.where(QStringLiteral("T")) + QStringLiteral(" AND ") +
                calendar.sql(s, QStringLiteral("T.CLIENTCODE"), QStringLiteral("T.TRADE_DATE")),
            params};
}

// The lot size of the trade T's contract on its exchange (the row stored
// last of a contract listed twice); NULL when it has none.
QString lotOf(const Session& s) {
    return QStringLiteral(
               "(SELECT C.MKTLOT FROM %1 C WHERE C.EXCHANGE = T.EXCHANGE AND C.CONTNAME = T.SECURITYNAME "
               "ORDER BY C.ROW_ID DESC LIMIT 1)")
        .arg(s.table(tables::CUCONTRACTS));
}

// lotOf gives NULL both for an unlisted contract and for one with an empty lot, so callers that
// treat the two differently need this test as well.
QString listed(const Session& s) {
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 C WHERE C.EXCHANGE = T.EXCHANGE AND C.CONTNAME = T.SECURITYNAME)")
        .arg(s.table(tables::CUCONTRACTS));
}

// The trade's serial, which orders an order's trades: the lowest carries the
// order's brokerage and charge (a trade without one comes last).
QString serial(const QString& alias) { return QStringLiteral("COALESCE(%1.TRN_SLNO, 99999999999999)").arg(alias); }

// The lot and order passes write the whole brokerage anew, so the
// call-and-trade charge is added again after them.
const QString kChargeCleared = chargeMarkCleared();

}  // namespace

void SchemeBrokerage::prepare() {
    db::Connection& c = s_.db();
    disableForGood(s_, QStringLiteral("COMTRN_BROK"));
    c.dialect().replaceTempTable(c, kOrderBrokerage,
                                 db::parseColumnList(QStringLiteral("(TRADE_ROW INTEGER, BROK NUMBER(18,6))")));
    // The order pass's UPDATE looks up the work table by TRADE_ROW for each trade it prices.
    c.execute(QStringLiteral("CREATE INDEX VT_ORDER_BROKERAGE_IDX ON %1 (TRADE_ROW)").arg(kOrderBrokerage));
}

SchemeResult SchemeBrokerage::run(const SchemeRequest& request) {
    db::Connection& c = s_.db();
    SchemeResult result;
    {
        db::Transaction transaction(c);
        // The order pass updates whatever trades this table names, so rows of an earlier run would
        // be priced again and could give one trade two amounts.
        c.execute(QStringLiteral("DELETE FROM %1").arg(kOrderBrokerage));
        // The pause spans the writes of the passes and the waiver, and is ended inside the
        // transaction, before the commit.
        TriggerPause pause(s_, QStringLiteral("TRN_BROK"));
        // A refusal holds back the lot pass alone; orders are still priced and charges added, and
        // the caller finds the reason and its title in the result.
        result.lotRefusal = lotRefusal(request, result.lotRefusalTitle);
        if (result.lotCalculated())
            result.lotTrades = lotPass(request);
        result.orders = orderPass(request);
        // The charge is added only while GetCallTradeControl returns an empty text for the
        // exchange.
        if (GetCallTradeControl(s_, request.exchange).isEmpty())
            result.chargedOrders = callTradePass(request);
        // The waiver comes last so that it acts on brokerage that already includes the charge.
        waiveIgnoredBrokerage(s_, scopeOf(request));
        pause.resume();
        transaction.commit();
    }
    result.checkList = checkList(request);
    // This only asks whether the list has at least one row; the query itself is handed to the
    // caller.
    result.unpriced = c.exists(result.checkList.sql, result.checkList.params);
    return result;
}

// Returns the message that stops the lot pass, or an empty text to let it go on; title is set only
// with a message.
QString SchemeBrokerage::lotRefusal(const SchemeRequest& r, QString& title) {
    db::Connection& c = s_.db();
    const auto [onLot, params] = onScheme(s_, r, QStringLiteral("LOT"));
    const QString trades = s_.table(tables::CUTRNMAST);
    // When no trade in scope is on the lot scheme, gaps in the contract master do not matter and
    // are not looked for.
    if (!c.exists(QStringLiteral("SELECT 1 FROM %1 T WHERE %2").arg(trades, onLot), params))
        return {};
    // Only the contracts the exchange's trades of the range name: a contract
    // of another exchange, or one long expired, stops nobody's brokerage.
    const QString named = QStringLiteral(
                              "SELECT 1 FROM %1 T WHERE T.EXCHANGE = ? AND T.TRADE_DATE BETWEEN ? AND ? "
                              "AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('BF', 'CF')) AND ")
                              .arg(trades);
    // The parenthesis is left open on purpose: the first check closes it at once, the second adds
    // the lot condition before closing it. A contract counts as current if it expires on or after
    // the first day of the range.
    const QString current = QStringLiteral(
                                "(SELECT 1 FROM %1 C WHERE C.EXCHANGE = T.EXCHANGE AND C.CONTNAME = T.SECURITYNAME "
                                "AND C.EXPIRYDATE >= ?")
                                .arg(s_.table(tables::CUCONTRACTS));
    // The last value is the expiry limit. The requested client is not among them, so a run for one
    // client is still refused over a contract that another client traded.
    const db::Params range{r.exchange, r.from, r.to, r.from};
    if (c.exists(named + QStringLiteral("NOT EXISTS ") + current + QLatin1Char(')'), range)) {
        title = QStringLiteral("Validate");
        return QStringLiteral("Contracts Missing in Contracts Master! Import Contract Master");
    }
    // A missing lot counts as 0 here and refuses the pass just the same.
    if (c.exists(named + QStringLiteral("EXISTS ") + current + QStringLiteral(" AND COALESCE(C.MKTLOT, 0) = 0)"),
                 range)) {
        title = QStringLiteral("Confirm");
        return QStringLiteral("Lot Size not Defined for Some Contracts!");
    }
    return {};
}

int SchemeBrokerage::lotPass(const SchemeRequest& r) {
    const SqlMath m(s_.db().dialect());
    const auto [onLot, params] = onScheme(s_, r, QStringLiteral("LOT"));
    const auto [adhocAmount, amountParams] = adhocAmountSql(s_, QStringLiteral("LOT"));
    const QString amount = QStringLiteral("COALESCE(%1, 0)").arg(adhocAmount);
    // Lots times the client's amount: a quantity of 5000 with a lot of 1000 and an amount of 20
    // gives 5 * 20 = 100. NULLIF and COALESCE turn a lot of 0 or NULL into 1, so the division
    // cannot fail, and a client without an amount gets brokerage 0.
    const QString brokerage = m.round(m.dec(QStringLiteral("ABS(T.TRN_QTY)")) + QStringLiteral(" / ") +
                                          m.dec(QStringLiteral("COALESCE(NULLIF(%1, 0), 1)").arg(lotOf(s_))) +
                                          QStringLiteral(" * ") + m.dec(amount),
                                      kBrokerageScale);
    // Trades of a contract the exchange does not list are left out, so neither their brokerage nor
    // their BROKRECAL changes.
    const QString priced = QStringLiteral("%1 AND %2").arg(onLot, listed(s_));
    // The amount's placeholders stand in the SET clause, ahead of those in the WHERE, so its
    // parameters go first.
    const int trades = s_.db().execute(QStringLiteral("UPDATE %1 AS T SET TRN_BROK = %2, BROKRECAL = 'Y', %3 WHERE %4")
                                           .arg(s_.table(tables::CUTRNMAST), brokerage, kChargeCleared, priced),
                                       db::Params(amountParams).append(params));
    moveNetPrices(priced, params);
    return trades;
}

// Prices whole orders rather than trades and returns how many were priced. An order is the trades
// sharing date, client and order number; the sort keeps them together with the lowest serial
// first, and trades without an order number are not read.
int SchemeBrokerage::orderPass(const SchemeRequest& r) {
    db::Connection& c = s_.db();
    const AdhocRates rates = AdhocRates::read(s_, QStringLiteral("OB"));
    const auto [onOrder, params] = onScheme(s_, r, QStringLiteral("OB"));
    auto q = c.query(QStringLiteral("SELECT T.TRADE_DATE, T.CLIENTCODE, T.ORDERNO, T.ROW_ID, T.INSTRUMENT_TYPE, "
                                    "T.TRN_QTY, T.TRADEPRICE, T.STRIKEPRICE, T.MULTIPLIER, %1, "
                                    "CASE WHEN %2 THEN 1 ELSE 0 END FROM %3 T WHERE %4 AND T.ORDERNO IS NOT NULL "
                                    "ORDER BY T.TRADE_DATE, T.CLIENTCODE, T.ORDERNO, %5, T.ROW_ID")
                         .arg(lotOf(s_), listed(s_), s_.table(tables::CUTRNMAST), onOrder, serial(QStringLiteral("T"))),
                     params);
    // Each priced order's trades, its carrier (the lowest serial) first.
    QList<std::pair<qint64, double>> written;
    std::optional<Order> order;
    int orders = 0;
    // Prices the open order and forgets it. An order of three trades with a brokerage of 50 is
    // recorded as 50, 0 and 0, so its sum is right however the trades are added up. When there is
    // no brokerage to give, none of its trades is recorded and they keep what they had.
    auto close = [&] {
        if (!order)
            return;
        const std::optional<double> brokerage = order->brokerage(rates.choose(order->client, order->date));
        if (brokerage) {
            ++orders;
            for (qsizetype i = 0; i < order->trades.size(); ++i)
                written.append({order->trades[i], i == 0 ? roundDecimal(*brokerage, kBrokerageScale) : 0.0});
        }
        order.reset();
    };
    while (q.next()) {
        const QDate date = q.date(0);
        const QString client = q.text(1), number = q.text(2);
        // A change in any part of the key ends the order; the date and client matter because a
        // number alone may recur.
        if (order && (order->date != date || order->client != client || order->number != number))
            close();
        if (!order) {
            order.emplace();
            order->date = date;
            order->client = client;
            order->number = number;
        }
        OrderTrade t;
        t.instrument = q.text(4);
        // NULLs are kept apart from 0, so that the order's calculation can tell a missing value
        // from a real zero.
        t.quantity = q.isNull(5) ? std::nullopt : std::optional<double>(q.number(5));
        t.price = q.isNull(6) ? std::nullopt : std::optional<double>(q.number(6));
        t.strike = q.isNull(7) ? std::nullopt : std::optional<double>(q.number(7));
        t.multiplier = multiplierOf(q.value(8));
        // An empty or zero lot is taken as 1, as in the lot pass, while listed records whether the
        // contract exists at all.
        t.lot = q.isNull(9) || q.number(9) == 0 ? 1.0 : q.number(9);
        t.listed = q.integer(10) != 0;
        order->add(q.integer(3), t);
    }
    // The loop closes an order only when the next one begins, so the last one has to be closed
    // here.
    close();
    if (written.isEmpty())
        return 0;
    {
        loader::TableWriter writer(c, {QString(), kOrderBrokerage},
                                   {QStringLiteral("TRADE_ROW"), QStringLiteral("BROK")});
        for (const auto& [row, brokerage] : written) {
            writer.integer(row);
            writer.number(brokerage);
            writer.endRow();
        }
        writer.finish();
    }
    // The condition names the trades through the work table and has no placeholders, which is why
    // the net prices below are moved with empty parameters.
    const QString priced = QStringLiteral("T.ROW_ID IN (SELECT W.TRADE_ROW FROM %1 W)").arg(kOrderBrokerage);
    c.execute(QStringLiteral("UPDATE %1 AS T SET TRN_BROK = (SELECT W.BROK FROM %2 W WHERE W.TRADE_ROW = T.ROW_ID), "
                             "BROKRECAL = 'Y', %3 WHERE %4")
                  .arg(s_.table(tables::CUTRNMAST), kOrderBrokerage, kChargeCleared, priced));
    moveNetPrices(priced, {});
    return orders;
}

// Adds the terminal's charge once to each order, on a single trade of it, and returns how many
// trades were charged.
int SchemeBrokerage::callTradePass(const SchemeRequest& r) {
    const SqlMath m(s_.db().dialect());
    const TradeScope scope = scopeOf(r);
    const QString trades = s_.table(tables::CUTRNMAST);
    // The fragment begins at FROM so that the sum and the existence test read the same rows. Both
    // ends of the terminal's date span are included.
    const QString terminal =
        QStringLiteral(
            "FROM %1 M WHERE M.EXCHANGE = T.EXCHANGE AND M.CTCLID = T.CTCLID AND M.SLBFROM <= T.TRADE_DATE "
            "AND M.SLBTO >= T.TRADE_DATE")
            .arg(s_.table(tables::CALL_TRADE_MST));
    // The terminal is part of the match, so an order worked on two terminals is charged once for
    // each.
    const QString sameOrder = QStringLiteral(
        "O.TRADE_DATE = T.TRADE_DATE AND O.CLIENTCODE = T.CLIENTCODE AND "
        "O.EXCHANGE = T.EXCHANGE AND O.ORDERNO = T.ORDERNO AND O.CTCLID = T.CTCLID");
    // Two rows of the terminal over the date with one amount charge it once.
    const QString charge = m.dec(QStringLiteral("COALESCE(T.TRN_BROK, 0)")) + QStringLiteral(" + ") +
                           m.dec(QStringLiteral("(SELECT SUM(DISTINCT M.AMT) %1)").arg(terminal));
    // Without the EXISTS on the terminal, the sum over no rows would be NULL and wipe out
    // TRN_BROK. Amounts of 20, 20 and 30 add 50. If serials 11, 12 and 15 make up an order and 11
    // has price 0, then 12 carries the charge; equal serials are settled by the lower ROW_ID.
    // REMARK 'C' is what stops a second charge.
    const QString sql =
        QStringLiteral(
            "UPDATE %1 AS T SET TRN_BROK = %2, BROKRECAL = 'Y', REMARK = 'C' WHERE %3 AND T.TRADEPRICE <> 0 "
            "AND T.ORDERNO IS NOT NULL AND EXISTS (SELECT 1 %4) "
            // an order charged by an earlier run is not charged again
            "AND NOT EXISTS (SELECT 1 FROM %1 O WHERE %5 AND O.REMARK = 'C') "
            // the order's carrier: its lowest serial
            "AND NOT EXISTS (SELECT 1 FROM %1 O WHERE %5 AND O.POSTINGFLAG IS NULL AND O.TRADEPRICE <> 0 "
            "AND (O.TRADESTATUS IS NULL OR O.TRADESTATUS NOT IN ('BF', 'CF')) "
            "AND (%6 < %7 OR (%6 = %7 AND O.ROW_ID < T.ROW_ID)))")
            .arg(trades, m.round(charge, kBrokerageScale), scope.where(QStringLiteral("T")), terminal, sameOrder,
                 serial(QStringLiteral("O")), serial(QStringLiteral("T")));
    const int orders = s_.db().execute(sql, scope.params());
    // Every charged trade of the range, this run's and an earlier one's
    // alike: its net price carries the charge with its brokerage.
    moveNetPrices(scope.where(QStringLiteral("T")) + QStringLiteral(" AND T.REMARK = 'C'"), scope.params());
    return orders;
}

// Reads the stored TRN_BROK, so it has to run after the statement that writes it. The condition
// must use alias T, and params must hold its placeholders in order.
void SchemeBrokerage::moveNetPrices(const QString& priced, const db::Params& params) {
    s_.db().execute(
        QStringLiteral("UPDATE %1 AS T SET NETPRICE = %2 WHERE %3")
            .arg(s_.table(tables::CUTRNMAST),
                 amountNetPriceSql(s_.db().dialect(), QStringLiteral("T.TRN_BROK"), QStringLiteral("T")), priced),
        params);
}

CheckList SchemeBrokerage::checkList(const SchemeRequest& r) const {
    // The member's own code never counts; without one, nobody is left out.
    CheckList list;
    // BROKRECAL still NULL marks a trade that no pass has priced. The LEFT JOIN keeps the trades
    // of an exchange without a CUPARA row. The requested client is not applied, so the list covers
    // the whole exchange, naming each client once.
    list.sql = QStringLiteral(
                   "SELECT DISTINCT T.CLIENTCODE, 'Brokerage Not Defined' AS REASON FROM %1 T "
                   "LEFT JOIN %2 P ON P.EXCHANGE = T.EXCHANGE WHERE T.EXCHANGE = ? "
                   "AND T.TRADE_DATE BETWEEN ? AND ? "
                   "AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('BF', 'CF', 'CL')) "
                   "AND T.BROKRECAL IS NULL AND (P.COMCMID IS NULL OR T.CLIENTCODE <> P.COMCMID) "
                   "ORDER BY T.CLIENTCODE")
                   .arg(s_.table(tables::CUTRNMAST), s_.table(tables::CUPARA));
    list.params = {r.exchange, r.from, r.to};
    return list;
}

}  // namespace velto::brokerage
