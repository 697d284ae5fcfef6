/*
 * Builds a cross table of net quantities, clients down and expiries across. The grouped statement
 * from positions serves twice as a subquery: first to find the expiries, then to turn them into
 * columns, so both passes apply the same conditions.
 */
#include "SymbolPositions.h"

#include "SqlText.h"
#include "common/Session.h"
#include "platform/db/Connection.h"

#include <QLocale>

namespace velto::reports::positions {

namespace {

// The C locale keeps month names English whatever the machine's language. The pivot's column
// aliases and the table's headings both come from here and so agree.
QString heading(const QDate& expiry) { return QLocale::c().toString(expiry, QStringLiteral("dd-MMM-yyyy")); }

// Each client's position per expiry, the groups that net to nothing left out.
SqlText positions(const Session& s, const SymbolPositionRequest& r) {
    SqlText sql;
    sql << QStringLiteral("SELECT T.CLIENTCODE, T.SYMBOL, T.EXPIRYDATE, SUM(T.TRN_QTY) AS TOTAL FROM %1 T")
               .arg(s.table(tables::COTRNMAST));
    // For a single day the trades of that day count whatever their expiry; otherwise all trades up
    // to the day count, in contracts not yet expired on it.
    if (r.forTheDay)
        sql.bind(QStringLiteral(" WHERE T.TRADE_DATE = ?"), dateValue(r.day));
    else
        sql.bind(QStringLiteral(" WHERE T.TRADE_DATE <= ?"), dateValue(r.day))
            .bind(QStringLiteral(" AND T.EXPIRYDATE >= ?"), dateValue(r.day));
    sql.bind(QStringLiteral(" AND T.SYMBOL = ?"), r.symbol).bind(QStringLiteral(" AND T.EXCHANGE = ?"), r.exchange);
    if (!r.client.isEmpty())
        sql.bind(QStringLiteral(" AND T.CLIENTCODE = ?"), r.client);
    sql << QStringLiteral(
        " AND COALESCE(T.TRADESTATUS, ' ') NOT IN ('BF', 'CF') GROUP BY T.CLIENTCODE, T.SYMBOL, T.EXPIRYDATE "
        "HAVING SUM(T.TRN_QTY) <> 0");
    return sql;
}

}  // namespace

QStringList SymbolPositionTable::headings() const {
    QStringList out{QStringLiteral("CLIENTCODE"), QStringLiteral("SYMBOL")};
    for (const QDate& e : expiries)
        out << heading(e);
    return out << QStringLiteral("TOTAL");
}

SymbolPositionTable symbolPositions(const Session& s, const SymbolPositionRequest& r) {
    SymbolPositionTable table;
    const SqlText p = positions(s, r);
    auto dates = s.db().query(
        QStringLiteral("SELECT DISTINCT P.EXPIRYDATE FROM (%1) P ORDER BY P.EXPIRYDATE").arg(p.text), p.params);
    while (dates.next())
        table.expiries << dates.date(0);
    // The expiry marks stand ahead of the subquery in the text, so their dates must be bound
    // before its values.
    SqlText pivot;
    pivot << QStringLiteral("SELECT P.CLIENTCODE, P.SYMBOL");
    for (const QDate& e : table.expiries)
        pivot.bind(
            QStringLiteral(", SUM(CASE WHEN P.EXPIRYDATE = ? THEN P.TOTAL ELSE 0 END) AS \"%1\"").arg(heading(e)), e);
    pivot << QStringLiteral(", SUM(P.TOTAL) AS TOTAL FROM (") << p
          << QStringLiteral(") P GROUP BY P.CLIENTCODE, P.SYMBOL ORDER BY P.CLIENTCODE");
    auto rows = s.db().query(pivot.text, pivot.params);
    const int expiries = int(table.expiries.size());
    while (rows.next()) {
        // The total follows the expiry columns: with three expiries they are columns 2 to 4 and
        // the total is column 5. A client with 10 in one expiry and -10 in another keeps his row
        // with a total of 0.
        SymbolPositionRow row{rows.text(0), rows.text(1), {}, rows.number(2 + expiries)};
        for (int i = 0; i < expiries; ++i)
            row.byExpiry << rows.number(2 + i);
        table.rows << row;
    }
    return table;
}

}  // namespace velto::reports::positions
