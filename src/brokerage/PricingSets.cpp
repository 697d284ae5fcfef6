#include "PricingSets.h"

#include "SchemeCalendar.h"
#include "trades/TradeScope.h"

namespace velto::brokerage {

namespace {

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
    while (q.next()) {
        PricingSet set{q.text(0), q.date(1), q.text(2), q.text(3), q.text(4) == QLatin1String("Y"), {}};
        if (!q.isNull(6) && !q.text(6).isEmpty())
            set.settings.method = q.text(6);
        if (!q.isNull(5))
            set.settings.decimals = int(q.integer(5));
        sets.append(set);
    }
    return sets;
}

}  // namespace

QList<PricingSet> pricingSets(Session& s, const TradeScope& scope, const OwnAccount& own) {
    if (!own.excluded())
        return read(s, scope, {}, {}, true);
    return read(s, scope, QStringLiteral(" AND T.CLIENTCODE <> ?"), {own.code}, true);
}

QList<PricingSet> pricingSets(Session& s, const TradeScope& scope, const QString& condition, const db::Params& params) {
    return read(s, scope, QStringLiteral(" AND ") + condition, params, false);
}

}  // namespace velto::brokerage
