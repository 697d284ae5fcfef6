#include "PricingSets.h"

#include "ReferencePrices.h"
#include "SchemeCalendar.h"
#include "trades/TradeScope.h"

namespace velto::brokerage {

namespace {

// A set from its row: client, date, instrument type, symbol, BROK_STRIKEPREM,
// BROKUPTODECIMAL, BROKERAGEMETHOD.
PricingSet setOf(const db::Query& q) {
    PricingSet set{q.text(0), q.date(1), q.text(2), q.text(3), q.text(4) == QLatin1String("Y"), {}};
    if (!q.isNull(6) && !q.text(6).isEmpty())
        set.settings.method = q.text(6);
    if (!q.isNull(5))
        set.settings.decimals = int(q.integer(5));
    return set;
}

QList<PricingSet> read(Session& s, const TradeScope& scope, const QString& condition, const db::Params& params,
                       bool schemes) {
    const SchemeCalendar scheme = SchemeCalendar::otherThanLotAndMmc();
    const QString sql =
        QStringLiteral(
            "SELECT G.CLIENTCODE, G.TRADE_DATE, G.INSTRUMENT_TYPE, G.SYMBOL, P.BROK_STRIKEPREM, "
            "F.BROKUPTODECIMAL, F.BROKERAGEMETHOD FROM (SELECT T.CLIENTCODE, T.TRADE_DATE, "
            "T.INSTRUMENT_TYPE, T.SYMBOL FROM %1 T WHERE %2 AND T.TRADEPRICE <> 0 AND "
            "T.CLIENTCODE IS NOT NULL%3 GROUP BY T.CLIENTCODE, T.TRADE_DATE, T.INSTRUMENT_TYPE, "
            "T.SYMBOL) G JOIN %4 P ON P.PAR_CODE = G.CLIENTCODE %5%6 "
            "ORDER BY G.CLIENTCODE, G.TRADE_DATE, G.INSTRUMENT_TYPE, G.SYMBOL")
            .arg(s.table(tables::CUTRNMAST), scope.where(QStringLiteral("T")), condition, s.table(tables::CUPARTYMST),
                 BrokerageSettings::joinSql(s, QStringLiteral("F"), QStringLiteral("G.CLIENTCODE")),
                 schemes ? QStringLiteral(" WHERE NOT ") +
                               scheme.sql(s, QStringLiteral("G.CLIENTCODE"), QStringLiteral("G.TRADE_DATE"))
                         : QString());
    QList<PricingSet> sets;
    db::Query q = s.db().query(
        sql, trades::joined({scope.params(), params, {scope.exchange}, schemes ? scheme.params() : db::Params{}}));
    while (q.next())
        sets.append(setOf(q));
    return sets;
}

}  // namespace

QList<PricingSet> pricingSets(Session& s, const TradeScope& scope, const OwnAccount& own) {
    if (!own.excluded())
        return read(s, scope, {}, {}, true);
    return read(s, scope, QStringLiteral(" AND T.CLIENTCODE <> ?"), {own.code}, true);
}

ScopeSets scopeSets(Session& s, const TradeScope& scope, const OwnAccount& own) {
    const SchemeCalendar scheme = SchemeCalendar::otherThanLotAndMmc();
    // Whether a set is priced, and what its trades lack, are worked out
    // beside its keys: one pass over the day's trades tells it all.
    const QString sql =
        QStringLiteral(
            "SELECT G.CLIENTCODE, G.TRADE_DATE, G.INSTRUMENT_TYPE, G.SYMBOL, P.BROK_STRIKEPREM, "
            "F.BROKUPTODECIMAL, F.BROKERAGEMETHOD, CASE WHEN G.WITHPRICE = 1 AND P.PAR_CODE IS NOT NULL AND NOT %1 "
            "THEN 1 ELSE 0 END, G.NOUNIT, G.NOREF FROM (SELECT T.CLIENTCODE, T.TRADE_DATE, T.INSTRUMENT_TYPE, "
            "T.SYMBOL, MAX(CASE WHEN T.TRADEPRICE <> 0 THEN 1 ELSE 0 END) AS WITHPRICE, "
            "MAX(CASE WHEN T.UNIT IS NULL THEN 1 ELSE 0 END) AS NOUNIT, MAX(CASE WHEN %2 THEN 1 ELSE 0 END) AS NOREF "
            "FROM %3 T WHERE %4 GROUP BY T.CLIENTCODE, T.TRADE_DATE, T.INSTRUMENT_TYPE, T.SYMBOL) G "
            "LEFT JOIN %5 P ON P.PAR_CODE = G.CLIENTCODE %6 "
            "ORDER BY G.CLIENTCODE, G.TRADE_DATE, G.INSTRUMENT_TYPE, G.SYMBOL")
            .arg(scheme.sql(s, QStringLiteral("G.CLIENTCODE"), QStringLiteral("G.TRADE_DATE")), lacksReferencePrice(),
                 s.table(tables::CUTRNMAST), scope.where(QStringLiteral("T")), s.table(tables::CUPARTYMST),
                 BrokerageSettings::joinSql(s, QStringLiteral("F"), QStringLiteral("G.CLIENTCODE")));
    ScopeSets result;
    db::Query q = s.db().query(sql, trades::joined({scheme.params(), scope.params(), {scope.exchange}}));
    while (q.next()) {
        PricingSet set = setOf(q);
        set.priced = q.integer(7) == 1 && !q.isNull(0) && !(own.excluded() && set.client == own.code);
        result.sets.append(set);
        result.missing.units = result.missing.units || q.integer(8) == 1;
        result.missing.referencePrices = result.missing.referencePrices || q.integer(9) == 1;
    }
    return result;
}

QList<PricingSet> pricingSets(Session& s, const TradeScope& scope, const QString& condition, const db::Params& params) {
    return read(s, scope, QStringLiteral(" AND ") + condition, params, false);
}

}  // namespace velto::brokerage
