/*
 * Builds the four levels of a drill-down over an exchange's trades. Each level hands its column
 * list, condition, grouping and order as SQL text to run, which assembles one query, then turns
 * the rows into display text by column position. The date a level shows can be read back with
 * reconDate to ask for the next one. Nothing is kept between calls.
 */
#include "TradeReconciliation.h"

#include "platform/db/Dialect.h"
#include "platform/files/Files.h"

namespace velto::commodity {

namespace {

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 reads 0.3. A null value reads
// 0.
QString number(const QVariant& value) { return QString::number(value.toDouble(), 'g', 15); }
QString expiry(const db::Query& q, int column) { return files::writeDdMmYyyy(q.date(column)); }

// The rows of `columns` (the trade date first) over the exchange's trades of
// `where`, grouped by `groups` with their signed value last unless `groups`
// is empty.
struct Grouped {
    QString columns, where, groups, order;
};
// The exchange's placeholder comes first in the WHERE, so params must start with it, followed by
// those of g.where in their order.
db::Query run(const Session& s, const Grouped& g, const db::Params& params) {
    // The same rounded expression is selected and tested in HAVING, so a sum of 0.0000001 counts
    // as zero and its group is left out.
    const QString value =
        s.db().dialect().roundSql(QStringLiteral("SUM(TRN_QTY * TRADEPRICE)"), 6, RoundingRule::HalfAwayFromZero);
    const bool grouped = !g.groups.isEmpty();
    return s.db().query(
        QStringLiteral("SELECT %1%2 FROM %3 WHERE EXCHANGE = ? AND %4 %5 ORDER BY %6")
            .arg(g.columns, grouped ? QStringLiteral(", ") + value : QString(), s.table(tables::COTRNMAST), g.where,
                 grouped ? QStringLiteral("GROUP BY %1 HAVING %2 <> 0").arg(g.groups, value) : QString(), g.order),
        params);
}

}  // namespace

QString reconDateText(const QDate& date) {
    return date.isValid() ? QStringLiteral("%1-%2-%3")
                                .arg(date.day(), 2, 10, QLatin1Char('0'))
                                .arg(files::monthAbbreviation(date.month()).toLower())
                                .arg(date.year())
                          : QString();
}

// Text that can't be read as a date gives a null QDate, which isValid tells apart.
QDate reconDate(const QString& text) { return files::readDate(text, files::DateForm::DdMonYyyy).valueOr(QDate()); }

// EXCHANGE among the groups splits nothing, as the WHERE fixes it to one value.
ReconLevel reconDates(const Session& s, const QString& exchange, const QDate& from, const QDate& to) {
    ReconLevel level{{QStringLiteral("Date"), QStringLiteral("Value")}, {}};
    db::Query q = run(s,
                      {QStringLiteral("TRADE_DATE"), QStringLiteral("TRADE_DATE >= ? AND TRADE_DATE <= ?"),
                       QStringLiteral("TRADE_DATE, EXCHANGE"), QStringLiteral("TRADE_DATE")},
                      {exchange, from, to});
    while (q.next())
        level.rows.append({reconDateText(q.date(0)), number(q.value(1))});
    return level;
}

// Expiries are summed apart, so 500 on one and -500 on another both appear here, although a date
// with just these totals 0 and is left out by reconDates.
ReconLevel reconSymbols(const Session& s, const QString& exchange, const QDate& date) {
    ReconLevel level{
        {QStringLiteral("Date"), QStringLiteral("Symbol"), QStringLiteral("Exp. Date"), QStringLiteral("Value")}, {}};
    db::Query q =
        run(s,
            {QStringLiteral("TRADE_DATE, SYMBOL, EXPIRYDATE"), QStringLiteral("TRADE_DATE = ?"),
             QStringLiteral("TRADE_DATE, EXCHANGE, SYMBOL, EXPIRYDATE"), QStringLiteral("SYMBOL, EXPIRYDATE")},
            {exchange, date});
    while (q.next())
        level.rows.append({reconDateText(q.date(0)), q.text(1), expiry(q, 2), number(q.value(3))});
    return level;
}

// Covers every expiry of the symbol, and a trade number found under two expiries is summed for
// each.
ReconLevel reconTradeNumbers(const Session& s, const QString& exchange, const QDate& date, const QString& symbol) {
    ReconLevel level{
        {QStringLiteral("Date"), QStringLiteral("Trade No"), QStringLiteral("Exp Date"), QStringLiteral("Value")}, {}};
    db::Query q =
        run(s,
            {QStringLiteral("TRADE_DATE, TRADENO, EXPIRYDATE"), QStringLiteral("TRADE_DATE = ? AND SYMBOL = ?"),
             QStringLiteral("TRADE_DATE, EXCHANGE, TRADENO, EXPIRYDATE"), QStringLiteral("TRADENO, EXPIRYDATE")},
            {exchange, date, symbol});
    while (q.next())
        level.rows.append({reconDateText(q.date(0)), number(q.value(1)), expiry(q, 2), number(q.value(3))});
    return level;
}

// Empty groups switch off both the sum and the HAVING, so the row ends without a value column.
// TRN_SLNO orders rows that share a trade number.
ReconLevel reconTrades(const Session& s, const QString& exchange, const QDate& date, const QString& symbol) {
    ReconLevel level{{QStringLiteral("Date"), QStringLiteral("Trade No"), QStringLiteral("Qty"),
                      QStringLiteral("Mkt. Rate"), QStringLiteral("Exp.Date")},
                     {}};
    db::Query q = run(s,
                      {QStringLiteral("TRADE_DATE, TRADENO, TRN_QTY, TRADEPRICE, EXPIRYDATE"),
                       QStringLiteral("TRADE_DATE = ? AND SYMBOL = ?"),
                       {},
                       QStringLiteral("TRADENO, TRN_SLNO")},
                      {exchange, date, symbol});
    while (q.next())
        level.rows.append(
            {reconDateText(q.date(0)), number(q.value(1)), number(q.value(2)), number(q.value(3)), expiry(q, 4)});
    return level;
}

}  // namespace velto::commodity
