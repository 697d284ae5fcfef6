#include "OptionSettlement.h"

#include "CodeLists.h"
#include "ContractNameSql.h"
#include "FuturesDataChecks.h"
#include "PerLotBrokerage.h"
#include "TradeLots.h"
#include "brokerage/CloseOutBrokerage.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {

// The option trades of the positions expiring on the day, over every
// trade date and status, aliased `t`: the condition, with the day, the
// exchange and the client (when given) bound in that order.
std::pair<QString, db::Params> expiringOptions(const OptionSettlement& run, const QString& client) {
    QString sql = QStringLiteral("t.EXPIRYDATE = ? AND t.EXCHANGE = ? AND t.INSTRUMENT_TYPE LIKE 'OPT%'");
    db::Params params{run.tradeDate, run.exchange};
    if (!client.isEmpty()) {
        sql += QStringLiteral(" AND t.CLIENTCODE = ?");
        params.add(client);
    }
    return {sql, params};
}

const QString kSeries = QStringLiteral(
    "t.CLIENTCODE, t.SYMBOL, t.EXPIRYDATE, t.STRIKEPRICE, t.OPTIONTYPE, t.MULTIPLIER, t.INSTRUMENT_TYPE");

// The symbols of every client's open positions, aliased `o`, with a
// condition on their expiry closing prices `p` of the day.
QStringList positionSymbols(Session& s, const OptionSettlement& run, const QString& pricesCondition) {
    const auto [where, params] = expiringOptions(run, {});
    return codeList(s,
                    QStringLiteral("SELECT DISTINCT o.SYMBOL FROM (SELECT t.SYMBOL FROM %1 t WHERE %2 GROUP BY %3 "
                                   "HAVING SUM(t.TRN_QTY) <> 0) o WHERE %4 ORDER BY o.SYMBOL")
                        .arg(s.table(tables::CUTRNMAST), where, kSeries,
                             pricesCondition.arg(QStringLiteral("(SELECT COUNT(*) FROM %1 p WHERE p.SYMBOL = o.SYMBOL "
                                                                "AND p.WDATE = ? AND p.EXCHANGE = ?)")
                                                     .arg(s.table(tables::CUSYMBOLCLOSPRICE)))),
                    db::Params(params).add(run.tradeDate).add(run.exchange));
}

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

QStringList OptionSettlement::symbolsWithoutPrice(Session& s) const {
    return positionSymbols(s, *this, QStringLiteral("%1 = 0"));
}

QStringList OptionSettlement::symbolsWithTwoPrices(Session& s) const {
    return positionSymbols(s, *this, QStringLiteral("%1 > 1"));
}

int OptionSettlement::settle(Session& s) const {
    if (const QStringList missing = symbolsWithoutPrice(s); !missing.isEmpty())
        throw SettlementError(missing.size() >= 5 ? FuturesDataChecks::kNoRatesForDay
                                                  : FuturesDataChecks::kNoRatesFor + missing.first());
    if (const QStringList doubled = symbolsWithTwoPrices(s); !doubled.isEmpty())
        throw SettlementError(kTwoPrices + doubled.first());
    db::Connection& c = s.db();
    const auto [where, positionParams] = expiringOptions(*this, client);
    const QString source =
        QStringLiteral(
            "SELECT %1, SUM(t.TRN_QTY) AS QTY, p.CLOSPRICE, MAX(t.CLIENT_STATECD) AS CLIENT_STATECD, "
            "MAX(t.DEALING_STATECD) AS DEALING_STATECD FROM %2 t JOIN %3 p ON p.SYMBOL = t.SYMBOL "
            "AND p.EXCHANGE = t.EXCHANGE AND p.WDATE = t.EXPIRYDATE WHERE %4 GROUP BY %1, p.CLOSPRICE "
            "HAVING SUM(t.TRN_QTY) <> 0")
            .arg(kSeries, s.table(tables::CUTRNMAST), s.table(tables::CUSYMBOLCLOSPRICE), where);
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

int OptionSettlement::run(Session& s, BillType type) const {
    int generated = 0;
    if (type == BillType::OptExp) {
        if (progress)
            progress(11, QStringLiteral("Generating AS/EX"));
        generated = settle(s);
        if (brokerageOnExpiry) {
            // Only the run's client when one is given, and only the option
            // trades: another client's trades, or the futures close-outs,
            // repriced here would not match their posted bills.
            const QStringList settled{QStringLiteral("EX"), QStringLiteral("AS")};
            brokerage::CalcCloseOutBrokerage(s, tradeDate, exchange, client, settled);
            PerLotBrokerage{tradeDate, exchange, settled, client}.apply(s);
        }
    }
    fillLotsAndReferenceRates(s, tradeDate, exchange);
    return generated;
}

}  // namespace velto::billing
