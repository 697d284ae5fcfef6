/*
 * Builds the one INSERT that fills the selection table and binds its values. The trades of the
 * range, and on request one opening row per position brought into it, form an inner query; the
 * outer query numbers its rows so that a position's rows lie together in matching order.
 * Placeholders are positional, so each value is added to `params` in the order its question mark
 * appears in the finished text.
 */
#include "DeliveryGainSelection.h"

#include "DeliveryGainTables.h"
#include "DeliveryGainWork.h"
#include "common/ContractMultiplier.h"
#include "platform/db/Dialect.h"

namespace velto::reports::fifo {

namespace {

// The conditions the trades of the range and those brought into it share.
QString sharedFilters(const DeliveryGainRequest& r, db::Params& params) {
    // A trade of no status is an imported one; only the bill posting's
    // brought and carried positions stay out.
    QString sql =
        QStringLiteral(" WHERE (t.TRADESTATUS IS NULL OR t.TRADESTATUS NOT IN ('BF', 'CF')) AND t.EXCHANGE = ?");
    params.add(r.exchange);
    if (r.instrument != InstrumentChoice::All) {
        sql += QStringLiteral(" AND t.INSTRUMENT_TYPE LIKE ?");
        params.add(r.instrument == InstrumentChoice::Options ? QStringLiteral("OPT%") : QStringLiteral("FUT%"));
    }
    // An empty value means no restriction, so the column is then left out of the condition
    // altogether.
    auto equal = [&](const QString& column, const QString& value) {
        if (value.isEmpty())
            return;
        sql += QStringLiteral(" AND %1 = ?").arg(column);
        params.add(value);
    };
    // A client with no branch on record counts as 'HO', the same rule the pooled client code uses.
    equal(QStringLiteral("COALESCE(m.BRANCHIND, 'HO')"), r.branch);
    equal(QStringLiteral("m.GROUPCLIENT"), r.groupClient);
    equal(QStringLiteral("t.CLIENTCODE"), r.client);
    // Holds for the opening rows too: a position expiring before the floor is not brought in.
    if (r.expiryFloor.isValid()) {
        sql += QStringLiteral(" AND t.EXPIRYDATE >= ?");
        params.add(r.expiryFloor);
    }
    return sql;
}

QString prefixed(const QString& alias, const QStringList& columns) {
    QStringList out;
    for (const QString& c : columns)
        out << alias + QLatin1Char('.') + c;
    return out.join(QStringLiteral(", "));
}

}  // namespace

QString selectionSql(const Session& s, const DeliveryGainRequest& r, const QDate& previousClose, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    const QString tradeBook = s.table(tables::CUTRNMAST), clients = s.table(tables::CUPARTYMST);
    // The branch's clients pooled: the filter has made every branch the one chosen.
    const QString client = r.pooled() ? QStringLiteral("COALESCE(m.BRANCHIND, 'HO')") : QStringLiteral("t.CLIENTCODE");
    // The names come from the list the INSERT uses, and client and multiplier are replaced in
    // place, so the column order stays that of the work table.
    QString columns = prefixed(QStringLiteral("t"), workTradeColumns());
    columns.replace(QStringLiteral("t.CLIENTCODE"), client + QStringLiteral(" AS CLIENTCODE"));
    // The work rows hold each trade's multiplier by the rule: every figure
    // of the report reads them.
    const QString multiplier = multiplierSql(QStringLiteral("t.MULTIPLIER"));
    columns.replace(QStringLiteral("t.MULTIPLIER"), multiplier + QStringLiteral(" AS MULTIPLIER"));
    QString sql = QStringLiteral("SELECT %1, t.ROW_ID AS SRC_KEY FROM %2 t JOIN %3 m ON m.PAR_CODE = t.CLIENTCODE")
                      .arg(columns, tradeBook, clients) +
                  sharedFilters(r, params);
    if (r.dateFrom.isValid()) {
        sql += QStringLiteral(" AND t.TRADE_DATE >= ? AND t.TRADE_DATE <= ?");
        params.add(r.dateFrom).add(r.dateTo);
    }
    if (r.firstBf && r.dateFrom.isValid()) {
        // A position whose trades net to nothing before the range brings
        // nothing; one without a closing price comes in at 0.
        sql += QStringLiteral(
                   " UNION ALL SELECT t.INSTRUMENT_TYPE, t.SYMBOL, t.EXPIRYDATE, t.SECURITYNAME, t.OPTIONTYPE, "
                   "t.STRIKEPRICE, ?, %1, 1, SUM(t.TRN_QTY), COALESCE(p.CLOSPRICE, 0), COALESCE(p.CLOSPRICE, 0), "
                   "NULL, NULL, NULL, NULL, NULL, %5, t.EXCHANGE, AVG(t.REF_PRICE), NULL "
                   "FROM %2 t JOIN %3 m ON m.PAR_CODE = t.CLIENTCODE LEFT JOIN %4 p ON p.EXCHANGE = t.EXCHANGE "
                   "AND p.WDATE = ? AND p.CONTNAME = t.SECURITYNAME AND COALESCE(p.STRIKEPRICE, 0) = "
                   "COALESCE(t.STRIKEPRICE, 0) AND COALESCE(p.OPTIONTYPE, 'FX') = COALESCE(t.OPTIONTYPE, 'FX')")
                   .arg(client, tradeBook, clients, s.table(tables::CUDAILYPRICE), multiplier);
        // The first is the opening row's trade date, the second the day its closing price is
        // looked up. Both stand before the shared filters in the text, so they must be added
        // before sharedFilters adds its own.
        params.add(previousClose).add(previousClose);
        // Buys of 50 and sales of 20 before the range give one opening row of 30; sales of 50 give
        // none. The multiplier is part of the group, so trades of one contract with different
        // multipliers come in as separate rows.
        sql +=
            sharedFilters(r, params) + QStringLiteral(
                                           " AND t.TRADE_DATE < ? GROUP BY t.INSTRUMENT_TYPE, t.SYMBOL, t.EXPIRYDATE, "
                                           "t.SECURITYNAME, t.OPTIONTYPE, t.STRIKEPRICE, %1, p.CLOSPRICE, t.EXCHANGE, "
                                           "%2 HAVING SUM(t.TRN_QTY) <> 0")
                                           .arg(client, multiplier);
        params.add(r.dateFrom);
    }
    const QString position = QStringLiteral("x.CLIENTCODE, x.SECURITYNAME, x.OPTIONTYPE, x.STRIKEPRICE");
    // This order must agree with the matcher's walksBefore: untimed rows last in their date, times
    // compared by characters.
    const QString walk = QStringLiteral(
                             "x.TRADE_DATE, CASE WHEN x.TRADE_TIME IS NULL THEN 1 ELSE 0 END, %1, "
                             "x.TRN_SLNO, x.SRC_KEY")
                             .arg(d.binaryText(QStringLiteral("x.TRADE_TIME")));
    // Two positions of three and two rows get SEQ 1 to 5 and POS 1, 1, 1, 2, 2. DENSE_RANK leaves
    // no gaps between positions, and rows with a null strike or option type still share one
    // number.
    return QStringLiteral(
               "INSERT INTO %1 (%2, SEQ, POS) SELECT %3, ROW_NUMBER() OVER (ORDER BY %4, %5), "
               "DENSE_RANK() OVER (ORDER BY %4) FROM (%6) x")
        .arg(db::sqlIdentifier(kSelectionTable), workTradeColumns().join(QStringLiteral(", ")),
             prefixed(QStringLiteral("x"), workTradeColumns()), position, walk, sql);
}

}  // namespace velto::reports::fifo
