#include "PositionMatch.h"

#include "common/ContractMultiplier.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"
#include "trades/TradingExchange.h"

namespace velto::trades {

namespace {

// Each side grouped on its own, then both grouped together: a pair found on
// one side only keeps 0 for the other, as no FULL OUTER JOIN is needed for.
QString unionOf(const QString& ours, const QString& theirs) {
    return QStringLiteral(
               "SELECT SYMBOL, EXPIRY, SUM(OUR) AS OUR, SUM(EXCH) AS EXCH FROM (%1 UNION ALL %2) u "
               "GROUP BY SYMBOL, EXPIRY ORDER BY SYMBOL, EXPIRY")
        .arg(ours, theirs);
}

QString number(double value, MatchMode mode) {
    return mode == MatchMode::MtmSummary ? QString::number(value, 'f', 2) : QString::number(value, 'g', 15);
}

}  // namespace

PositionMatchTotals matchTotals(const QList<PositionMatchRow>& rows, MatchMode mode) {
    double our = 0, exch = 0;
    for (const PositionMatchRow& row : rows) {
        our += row.our;
        exch += row.exch;
    }
    PositionMatchTotals totals{number(our, mode), number(exch, mode), {}};
    totals.diff = number(totals.our.toDouble() - totals.exch.toDouble(), mode);
    return totals;
}

QList<PositionMatchRow> PositionMatch::rows(const PositionMatchRequest& r) const {
    db::Connection& c = s_.db();
    const QString book = s_.table(tables::CUTRNMAST);
    const QString positions = s_.table(tables::CUPOSITION);
    const QString own = GetOwnCmId(s_, r.exchange);
    const bool bySymbol = !r.symbol.isEmpty();
    const QString symbolOnly = bySymbol ? QStringLiteral(" AND SYMBOL = ?") : QString();
    db::Params ours, theirs;
    QString ourSide, theirSide;
    if (r.mode == MatchMode::MtmSummary) {
        const QString price = c.dialect().roundSql(QStringLiteral("TRADEPRICE * COALESCE(REF_PRICE, 1)"), 4);
        ourSide = QStringLiteral(
                      "SELECT SYMBOL, EXPIRYDATE AS EXPIRY, SUM(TRN_QTY * %2 * %5) AS OUR, 0 AS EXCH "
                      "FROM %1 WHERE TRADE_DATE = ? AND CLIENTCODE = ? AND %4 = ?%3 "
                      "GROUP BY SYMBOL, EXPIRYDATE")
                      .arg(book, price, symbolOnly, tradingExchangeSql(), multiplierSql(QStringLiteral("MULTIPLIER")));
        ours = db::Params{r.date, own, r.exchange};
        // MCX-SX's files carry the day's settlement in SETTPRICE.
        const QString settlement =
            r.exchange == QLatin1String("MCX") ? QStringLiteral(" + COALESCE(SETTPRICE, 0)") : QString();
        theirSide = QStringLiteral(
                        "SELECT SYMBOL, EXPIRY_DATE AS EXPIRY, 0 AS OUR, SUM(COALESCE(MTMSETT_VAL, 0) + "
                        "COALESCE(NETPREM, 0) + COALESCE(FUTFINSETT_VAL, 0) + COALESCE(EXASVAL, 0)%2) AS EXCH "
                        "FROM %1 WHERE PDATE = ? AND EXCHANGE = ?%3 GROUP BY SYMBOL, EXPIRY_DATE")
                        .arg(positions, settlement, symbolOnly);
    } else {
        // Brought forward, carried forward, closed, exercised and assigned
        // rows restate positions the ordinary trades already hold.
        ourSide = QStringLiteral(
                      "SELECT SYMBOL, EXPIRYDATE AS EXPIRY, ABS(SUM(UNIT)) AS OUR, 0 AS EXCH FROM %1 "
                      "WHERE CLIENTCODE = ? AND %3 = ? AND TRADE_DATE <= ? AND EXPIRYDATE >= ? "
                      "AND COALESCE(TRADESTATUS, ' ') NOT IN (?, ?, ?, ?, ?)%2 "
                      "GROUP BY SYMBOL, EXPIRYDATE HAVING SUM(TRN_QTY) <> 0")
                      .arg(book, symbolOnly, tradingExchangeSql());
        ours = db::Params{own, r.exchange, r.date, r.date};
        for (const char* status : {"BF", "CF", "CL", "EX", "AS"})
            ours.add(QString::fromLatin1(status));
        const QString net = QStringLiteral("(BFLONGQTY + BOPEN_QTY) - (BFSHORTQTY + SOPEN_QTY)");
        theirSide = QStringLiteral(
                        "SELECT SYMBOL, EXPIRY_DATE AS EXPIRY, 0 AS OUR, ABS(SUM(%2)) AS EXCH FROM %1 "
                        "WHERE PDATE = ? AND EXCHANGE = ?%3 GROUP BY SYMBOL, EXPIRY_DATE HAVING SUM(%2) <> 0")
                        .arg(positions, net, symbolOnly);
    }
    if (bySymbol)
        ours.add(r.symbol);
    theirs = db::Params{r.date, r.exchange};
    if (bySymbol)
        theirs.add(r.symbol);
    ours.append(theirs);
    QList<PositionMatchRow> out;
    db::Query q = c.query(unionOf(ourSide, theirSide), ours);
    while (q.next())
        out << PositionMatchRow{q.text(0), q.date(1), q.number(2), q.number(3)};
    return out;
}

}  // namespace velto::trades
