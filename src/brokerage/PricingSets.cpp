/*
 * Groups the scope's trades into sets of client, day, instrument type and symbol, and attaches the
 * client's strike flag and brokerage settings. read returns only sets to be priced, leaving the
 * others out in SQL; scopeSets returns them too and marks the difference in `priced`. Both select
 * the same first seven columns in the same order, because setOf reads them by position.
 * Placeholders are positional as well, so parameters are joined in the order their conditions
 * appear in the text.
 */
#include "PricingSets.h"

#include "SchemeCalendar.h"
#include "platform/db/DayNumber.h"
#include "platform/db/Dialect.h"
#include "trades/TradeScope.h"

namespace velto::brokerage {

namespace {

// A set from its row: client, date (as its day number, see DayNumber.h),
// instrument type, symbol, BROK_STRIKEPREM, BROKUPTODECIMAL, BROKERAGEMETHOD.
PricingSet setOf(const db::Query& q) {
    // The date is selected through dayNumberSql and must be turned back by its counterpart here.
    const QDate day = db::dayFromNumber(q.rawValue(1));
    PricingSet set{q.text(0), day, q.text(2), q.text(3), q.text(4) == QLatin1String("Y"), {}};
    set.settings.readMethod(q.isNull(6) ? std::nullopt : std::optional<QString>(q.text(6)));
    // An empty column leaves the default number of decimals in place.
    if (!q.isNull(5))
        set.settings.decimals = int(q.integer(5));
    return set;
}

// The trades are grouped before the joins, so party, settings and scheme are looked up once per
// set and not once per trade. `condition` is pasted behind the inner WHERE: it has to begin with
// AND and name columns through T. A client without a party row drops out in the inner join.
QList<PricingSet> read(Session& s, const TradeScope& scope, const QString& condition, const db::Params& params,
                       bool schemes) {
    const SchemeCalendar scheme = SchemeCalendar::otherThanLotAndMmc();
    const QString sql =
        QStringLiteral(
            "SELECT G.CLIENTCODE, %7, G.INSTRUMENT_TYPE, G.SYMBOL, P.BROK_STRIKEPREM, "
            "F.BROKUPTODECIMAL, F.BROKERAGEMETHOD FROM (SELECT T.CLIENTCODE, T.TRADE_DATE, "
            "T.INSTRUMENT_TYPE, T.SYMBOL FROM %1 T WHERE %2 AND T.TRADEPRICE <> 0 AND "
            "T.CLIENTCODE IS NOT NULL%3 GROUP BY T.CLIENTCODE, T.TRADE_DATE, T.INSTRUMENT_TYPE, "
            "T.SYMBOL) G JOIN %4 P ON P.PAR_CODE = G.CLIENTCODE %5%6 "
            "ORDER BY G.CLIENTCODE, G.TRADE_DATE, G.INSTRUMENT_TYPE, G.SYMBOL")
            .arg(s.table(tables::CUTRNMAST), scope.where(QStringLiteral("T")), condition, s.table(tables::CUPARTYMST),
                 BrokerageSettings::joinSql(s, QStringLiteral("F"), QStringLiteral("G.CLIENTCODE")),
                 schemes ? QStringLiteral(" WHERE NOT ") +
                               scheme.sql(s, QStringLiteral("G.CLIENTCODE"), QStringLiteral("G.TRADE_DATE"))
                         : QString(),
                 s.db().dialect().dayNumberSql(QStringLiteral("G.TRADE_DATE")));
    QList<PricingSet> sets;
    // Scope and condition stand in the inner select, the exchange in the settings join and the
    // scheme in the outer WHERE, hence this order.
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
    // The comparison alone is enough here, since read already requires a client code; scopeSets
    // has to admit NULL codes explicitly.
    return read(s, scope, QStringLiteral(" AND T.CLIENTCODE <> ?"), {own.code}, true);
}

// Also returns sets that are not to be priced: those under a scheme, without a party row, without
// a client, or with trades at price 0 only. A set with one trade at 0 and one at 83.25 has
// WITHPRICE 1 and can be priced. An excluded own account is still left out altogether.
QList<PricingSet> scopeSets(Session& s, const TradeScope& scope, const OwnAccount& own) {
    const SchemeCalendar scheme = SchemeCalendar::otherThanLotAndMmc();
    // The own account's trades, the mirrors of every client's, are half the
    // day: grouped with the clients' they would double the day's sort for
    // sets that are only reset. The day index finds them by the code, as the
    // clients' grouping steps over them.
    const QString sets =
        QStringLiteral(
            "SELECT T.CLIENTCODE, T.TRADE_DATE, T.INSTRUMENT_TYPE, T.SYMBOL, MAX(CASE WHEN T.TRADEPRICE <> "
            "0 THEN 1 ELSE 0 END) AS WITHPRICE FROM %1 T WHERE %2%3 GROUP BY T.CLIENTCODE, "
            "T.TRADE_DATE, T.INSTRUMENT_TYPE, T.SYMBOL")
            .arg(s.table(tables::CUTRNMAST), scope.where(QStringLiteral("T")),
                 own.excluded() ? QStringLiteral(" AND (T.CLIENTCODE IS NULL OR T.CLIENTCODE <> ?)") : QString());
    const db::Params setParams = own.excluded() ? trades::joined({scope.params(), {own.code}}) : scope.params();
    // Whether a set is priced is worked out beside its keys.
    const QString sql =
        QStringLiteral(
            "SELECT G.CLIENTCODE, %5, G.INSTRUMENT_TYPE, G.SYMBOL, P.BROK_STRIKEPREM, "
            "F.BROKUPTODECIMAL, F.BROKERAGEMETHOD, CASE WHEN G.WITHPRICE = 1 AND P.PAR_CODE IS NOT NULL AND NOT %1 "
            "THEN 1 ELSE 0 END FROM (%2) G LEFT JOIN %3 P ON P.PAR_CODE = G.CLIENTCODE %4 "
            "ORDER BY G.CLIENTCODE, G.TRADE_DATE, G.INSTRUMENT_TYPE, G.SYMBOL")
            .arg(scheme.sql(s, QStringLiteral("G.CLIENTCODE"), QStringLiteral("G.TRADE_DATE")), sets,
                 s.table(tables::CUPARTYMST),
                 BrokerageSettings::joinSql(s, QStringLiteral("F"), QStringLiteral("G.CLIENTCODE")),
                 s.db().dialect().dayNumberSql(QStringLiteral("G.TRADE_DATE")));
    QList<PricingSet> result;
    // Unlike in read, the scheme condition sits in the select list, ahead of the inner select, so
    // its parameters come first.
    db::Query q = s.db().query(sql, trades::joined({scheme.params(), setParams, {scope.exchange}}));
    while (q.next()) {
        PricingSet set = setOf(q);
        // setOf does not read column 7, so the flag is set here.
        set.priced = q.integer(7) == 1 && !q.isNull(0);
        result.append(set);
    }
    return result;
}

// Neither scheme clients nor the own account are left out here; a caller that wants that must say
// so in `condition`, which is written without a leading AND and on alias T.
QList<PricingSet> pricingSets(Session& s, const TradeScope& scope, const QString& condition, const db::Params& params) {
    return read(s, scope, QStringLiteral(" AND ") + condition, params, false);
}

}  // namespace velto::brokerage
