#include "FuturesDataChecks.h"

#include "CodeLists.h"

namespace velto::billing::FuturesDataChecks {

namespace {

// The day's trades of the exchange, aliased `t`, with their WHERE clause,
// the date and exchange bound in that order. A selective client's run looks
// at his own trades alone, found by the day's index: what other clients'
// trades lack is theirs to mend before their own bills, not a reason to
// refuse his, and reading them made one client's run as long as the day's.
SqlCondition dayTrades(const Session& s, const QDate& tradeDate, const QString& exchange, const QString& client) {
    SqlCondition trades{
        QStringLiteral("%1 t WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ?").arg(s.table(tables::CUTRNMAST)),
        {tradeDate, exchange}};
    if (!client.isEmpty()) {
        trades.sql += QStringLiteral(" AND t.CLIENTCODE = ?");
        trades.params.add(client);
    }
    return trades;
}

// Prices are matched as the carry-forward matches them, blanks trimmed, so
// that a contract these checks pass is one the run can price. `trades` is
// the trade book aliased `t` with its WHERE clause; each contract (or
// expiring symbol) is looked up once a day, not once a trade. The code
// comes first, its day second.
QString unpricedContracts(const Session& s, const QString& trades) {
    return QStringLiteral(
               "SELECT d.SECURITYNAME, d.TRADE_DATE FROM (SELECT DISTINCT t.SECURITYNAME, t.TRADE_DATE, "
               "t.EXCHANGE FROM %1) d WHERE NOT EXISTS (SELECT 1 FROM %2 p WHERE TRIM(p.CONTNAME) "
               "= d.SECURITYNAME AND p.WDATE = d.TRADE_DATE AND p.EXCHANGE = d.EXCHANGE)")
        .arg(trades, s.table(tables::CUDAILYPRICE));
}

QString unpricedExpiringSymbols(const Session& s, const QString& trades) {
    return QStringLiteral(
               "SELECT d.SYMBOL, d.TRADE_DATE FROM (SELECT DISTINCT t.SYMBOL, t.TRADE_DATE, t.EXCHANGE "
               "FROM %1 AND t.EXPIRYDATE = t.TRADE_DATE) d WHERE NOT EXISTS (SELECT 1 FROM %2 p WHERE "
               "p.SYMBOL = d.SYMBOL AND p.WDATE = d.TRADE_DATE AND p.EXCHANGE = d.EXCHANGE)")
        .arg(trades, s.table(tables::CUSYMBOLCLOSPRICE));
}

}  // namespace

QString blankClientCodes(Session& s, const QDate& tradeDate, const QString& exchange, BillType type) {
    const SqlCondition day = dayTrades(s, tradeDate, exchange, {});
    const bool blank =
        s.db().exists(QStringLiteral("SELECT 1 FROM %1 AND t.CLIENTCODE IS NULL").arg(day.sql), day.params);
    return blank ? (isOptionBill(type) ? kBlankCodesOptions : kBlankCodes) : QString();
}

QStringList clientsWithoutBrokerage(Session& s, const QDate& tradeDate, const QString& exchange,
                                    const QString& client) {
    const SqlCondition day = dayTrades(s, tradeDate, exchange, client);
    return codeList(s,
                    QStringLiteral("SELECT DISTINCT t.CLIENTCODE FROM %1 AND t.BROKRECAL IS NULL "
                                   "AND t.TRADESTATUS NOT IN ('BF', 'CF', 'CL', 'EX', 'AS') "
                                   "AND NOT EXISTS (SELECT 1 FROM %2 p WHERE p.EXCHANGE = t.EXCHANGE "
                                   "AND p.COMCMID = t.CLIENTCODE) ORDER BY t.CLIENTCODE")
                        .arg(day.sql, s.table(tables::CUPARA)),
                    day.params);
}

QStringList withoutClosingRate(Session& s, const QDate& tradeDate, const QString& exchange, BillType type,
                               const QString& client) {
    if (type == BillType::OptDly)
        return {};
    const SqlCondition day = dayTrades(s, tradeDate, exchange, client);
    const QString sql = isExpiryBill(type) ? unpricedExpiringSymbols(s, day.sql) : unpricedContracts(s, day.sql);
    return codeList(s, sql + QStringLiteral(" ORDER BY 1"), day.params);
}

QList<QDate> daysWithoutClosingRate(Session& s, const QString& exchange, const QDate& from, const QDate& to) {
    const QString trades = QStringLiteral("%1 t WHERE t.TRADE_DATE >= ? AND t.TRADE_DATE <= ? AND t.EXCHANGE = ?")
                               .arg(s.table(tables::CUTRNMAST));
    db::Query q = s.db().query(QStringLiteral("SELECT u.TRADE_DATE FROM (%1) u UNION SELECT v.TRADE_DATE FROM (%2) v")
                                   .arg(unpricedContracts(s, trades), unpricedExpiringSymbols(s, trades)),
                               {from, to, exchange, from, to, exchange});
    QList<QDate> days;
    while (q.next())
        days << q.date(0);
    return days;
}

QString missingClosingRates(Session& s, const QDate& tradeDate, const QString& exchange, BillType type,
                            const QString& client) {
    return closingRatesMessage(withoutClosingRate(s, tradeDate, exchange, type, client));
}

QString closingRatesMessage(const QStringList& missing) {
    if (missing.isEmpty())
        return {};
    return missing.size() >= 5 ? kNoRatesForDay : kNoRatesFor + missing.first();
}

bool expiryTradesOnDay(Session& s, const QDate& tradeDate, const QString& exchange, const QString& client) {
    const SqlCondition day = dayTrades(s, tradeDate, exchange, client);
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 AND t.EXPIRYDATE = t.TRADE_DATE").arg(day.sql), day.params);
}

QString openNonExpiringPositions(Session& s, const QDate& tradeDate, const QString& exchange, const QString& client) {
    const SqlCondition day = dayTrades(s, tradeDate, exchange, client);
    const bool open = s.db().exists(QStringLiteral("SELECT t.CLIENTCODE FROM %1 AND t.INSTRUMENT_TYPE LIKE 'FUT%' "
                                                   "AND t.EXPIRYDATE <> t.TRADE_DATE "
                                                   "GROUP BY t.CLIENTCODE, t.SECURITYNAME HAVING SUM(t.TRN_QTY) <> 0")
                                        .arg(day.sql),
                                    day.params);
    return open ? kOpenPositions : QString();
}

}  // namespace velto::billing::FuturesDataChecks
