#include "OptionSettlement.h"

#include "ContractNameSql.h"
#include "FuturesDataChecks.h"
#include "PerLotBrokerage.h"
#include "TradeLots.h"
#include "WorkTables.h"
#include "brokerage/CloseOutBrokerage.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {

// The option trades of the positions expiring on the day, over every
// trade date and status and every client, aliased `t`: the condition, with
// the day and the exchange bound in that order.
std::pair<QString, db::Params> expiringOptions(const OptionSettlement& run) {
    return {QStringLiteral("t.EXPIRYDATE = ? AND t.EXCHANGE = ? AND t.INSTRUMENT_TYPE LIKE 'OPT%'"),
            {run.tradeDate, run.exchange}};
}

const QString kSeries = QStringLiteral(
    "t.CLIENTCODE, t.SYMBOL, t.EXPIRYDATE, t.STRIKEPRICE, t.OPTIONTYPE, t.MULTIPLIER, t.INSTRUMENT_TYPE");

// Every client's open positions expiring on the day, one row a client and
// series, with the day and the exchange bound; `leftOut` a condition on
// the trades `t` that leaves some out.
std::pair<QString, db::Params> openPositions(const Session& s, const OptionSettlement& run,
                                             const SqlCondition& leftOut) {
    auto [where, params] = expiringOptions(run);
    params.append(leftOut.params);
    return {QStringLiteral("SELECT %1, SUM(t.TRN_QTY) AS QTY, MAX(t.CLIENT_STATECD) AS CLIENT_STATECD, "
                           "MAX(t.DEALING_STATECD) AS DEALING_STATECD FROM %2 t WHERE %3%4 GROUP BY %1 "
                           "HAVING SUM(t.TRN_QTY) <> 0")
                .arg(kSeries, s.table(tables::CUTRNMAST), where, leftOut.sql),
            params};
}

const QString kHeld = QString::fromLatin1(kExpiringOptionWork.name);

// The intrinsic value of each position of `g`, worked out in C++ for the
// few series of the day and stored to the price's six decimals.
std::pair<QString, db::Params> valueSql(Session& s, const QString& source, const db::Params& params) {
    db::Query q = s.db().query(
        QStringLiteral("SELECT DISTINCT g.OPTIONTYPE, g.STRIKEPRICE, g.CLOSPRICE FROM (%1) g").arg(source), params);
    QString sql = QStringLiteral("CASE");
    db::Params values;
    while (q.next()) {
        const double value = roundDecimal(intrinsicValue(q.text(0), q.number(1), q.number(2)), 6);
        // A NULL option type is a put; NULL never equals a bound value.
        // Strikes and prices have four decimals: a half of the fifth tells
        // them apart whatever binary value a double gives them.
        sql += QStringLiteral(
                   " WHEN g.OPTIONTYPE %1 AND ABS(g.STRIKEPRICE - ?) < 0.00005 "
                   "AND ABS(g.CLOSPRICE - ?) < 0.00005 THEN ?")
                   .arg(q.isNull(0) ? QStringLiteral("IS NULL") : QStringLiteral("= ?"));
        if (!q.isNull(0))
            values.add(q.text(0));
        values.add(q.number(1)).add(q.number(2)).add(value);
    }
    // 0.0, not 0: a server types the CASE by it, and an integer CASE
    // would cut every bound price to a whole number.
    return {sql + QStringLiteral(" ELSE 0.0 END"), values};
}

}  // namespace

double intrinsicValue(const QString& optionType, double strike, double close) {
    const double value = optionType == QLatin1String("CE") ? close - strike : strike - close;
    return value > 0 ? value : 0;
}

void OptionSettlement::prepare(Session& s) { brokerage::prepareCloseOutBrokerage(s); }

void OptionSettlement::holdPositions(Session& s, bool beforeCancellation) const {
    db::Connection& c = s.db();
    emptyWorkTable(s, kExpiringOptionWork);
    SqlCondition leftOut;
    if (beforeCancellation) {
        // A trade with an empty status or day stays: the cancellation
        // deletes only what it names.
        leftOut.sql = QStringLiteral(
                          " AND CASE WHEN t.TRADE_DATE = ? AND t.TRADESTATUS IN ('EX', 'AS')%1 THEN 0 "
                          "ELSE 1 END = 1")
                          .arg(client.isEmpty() ? QString() : QStringLiteral(" AND t.CLIENTCODE = ?"));
        leftOut.params.add(tradeDate);
        if (!client.isEmpty())
            leftOut.params.add(client);
    }
    const auto [positions, params] = openPositions(s, *this, leftOut);
    c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCODE, SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE, MULTIPLIER, "
                             "INSTRUMENT_TYPE, QTY, CLIENT_STATECD, DEALING_STATECD) %2")
                  .arg(kHeld, positions),
              params);
    c.dialect().analyzeWorkTable(c, kHeld);
}

SettlementPrices OptionSettlement::heldPrices(Session& s) const {
    SettlementPrices prices;
    db::Query q = s.db().query(QStringLiteral("SELECT o.SYMBOL, (SELECT COUNT(*) FROM %1 p WHERE p.SYMBOL = o.SYMBOL "
                                              "AND p.WDATE = ? AND p.EXCHANGE = ?) FROM (SELECT DISTINCT w.SYMBOL "
                                              "FROM %2 w) o ORDER BY o.SYMBOL")
                                   .arg(s.table(tables::CUSYMBOLCLOSPRICE), kHeld),
                               {tradeDate, exchange});
    while (q.next()) {
        const qint64 rows = q.value(1).toLongLong();
        if (rows == 0)
            prices.missing << q.text(0);
        else if (rows > 1)
            prices.doubled << q.text(0);
    }
    return prices;
}

QString OptionSettlement::priceRefusal(Session& s, QStringList alsoMissing) const {
    const SettlementPrices prices = heldPrices(s);
    for (const QString& symbol : prices.missing)
        if (!alsoMissing.contains(symbol))
            alsoMissing << symbol;
    alsoMissing.sort();
    if (!alsoMissing.isEmpty())
        return FuturesDataChecks::closingRatesMessage(alsoMissing);
    return prices.doubled.isEmpty() ? QString() : kTwoPrices + prices.doubled.first();
}

int OptionSettlement::settle(Session& s, PositionsState positions) const {
    // The positions grouped once: the checks, the names, the values and
    // the trades each read them, not every option trade of the expiry.
    db::Connection& c = s.db();
    if (positions == PositionsState::Hold) {
        holdPositions(s);
        // Every client's symbols, a selective run's too: a price missing
        // for any of them stops the settlement.
        if (const QString refusal = priceRefusal(s); !refusal.isEmpty())
            throw SettlementError(refusal);
    }
    QString source = QStringLiteral(
                         "SELECT w.CLIENTCODE, w.SYMBOL, w.EXPIRYDATE, w.STRIKEPRICE, w.OPTIONTYPE, w.MULTIPLIER, "
                         "w.INSTRUMENT_TYPE, w.QTY, p.CLOSPRICE, w.CLIENT_STATECD, w.DEALING_STATECD FROM %1 w "
                         "JOIN %2 p ON p.SYMBOL = w.SYMBOL AND p.EXCHANGE = ? AND p.WDATE = w.EXPIRYDATE")
                         .arg(kHeld, s.table(tables::CUSYMBOLCLOSPRICE));
    db::Params positionParams{exchange};
    if (!client.isEmpty()) {
        source += QStringLiteral(" WHERE w.CLIENTCODE = ?");
        positionParams.add(client);
    }
    const qint64 rows =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) g").arg(source), positionParams).toLongLong();
    if (rows == 0)
        return 0;
    if (progress)
        progress(12, QStringLiteral("Generating AS/EX"));
    const auto [name, nameParams] = contractNameSql(s, source, positionParams);
    const auto [value, valueParams] = valueSql(s, source, positionParams);
    db::Params params{tradeDate};
    params.append(nameParams).append(valueParams).append(valueParams).add(exchange).append(positionParams);
    return c.execute(
        QStringLiteral(
            "INSERT INTO %1 (TRADE_DATE, TRADESTATUS, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE, "
            "SECURITYNAME, BOOKTYPE, BOOKTYPENAME, MKT_TYPE, BUYSELLIND, TRN_QTY, TRADEPRICE, NETPRICE, CLIENTCODE, "
            "TRN_SLNO, POSTINGFLAG, TRN_BROK, BROKROUND, EXCHANGE, MULTIPLIER, BROKTYPE, CLIENT_STATECD, "
            "DEALING_STATECD) "
            "SELECT ?, CASE WHEN g.QTY < 0 THEN 'AS' ELSE 'EX' END, g.INSTRUMENT_TYPE, g.SYMBOL, g.EXPIRYDATE, "
            "g.STRIKEPRICE, g.OPTIONTYPE, %2, '01', 'RL', '01', CASE WHEN g.QTY < 0 THEN '2' ELSE '1' END, -g.QTY, "
            "%3, %3, g.CLIENTCODE, %4, NULL, 0, 0, ?, g.MULTIPLIER, 'V', g.CLIENT_STATECD, g.DEALING_STATECD "
            "FROM (%5) g")
            .arg(s.table(tables::CUTRNMAST), name, value,
                 c.dialect().nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), rows), source),
        params);
}

int OptionSettlement::run(Session& s, BillType type, PositionsState positions) const {
    int generated = 0;
    if (type == BillType::OptExp) {
        if (progress)
            progress(11, QStringLiteral("Generating AS/EX"));
        generated = settle(s, positions);
    }
    // Before the brokerage on expiry: a cross pair's exercise is priced at
    // the day's reference rate.
    fillLotsAndReferenceRates(s, tradeDate, exchange);
    if (type == BillType::OptExp && brokerageOnExpiry) {
        // Only the run's client when one is given, and only the option
        // trades: another client's trades, or the futures close-outs,
        // repriced here would not match their posted bills.
        const QStringList settled{QStringLiteral("EX"), QStringLiteral("AS")};
        brokerage::CalcCloseOutBrokerage(s, tradeDate, exchange, client, settled);
        PerLotBrokerage{tradeDate, exchange, settled, client}.apply(s);
    }
    return generated;
}

}  // namespace velto::billing
