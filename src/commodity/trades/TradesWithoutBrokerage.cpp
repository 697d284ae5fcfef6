/*
 * Lists an exchange's trades that carry no brokerage, with one query over the trade, client and
 * parameter tables whose rows are formatted straight into display text. The inner join drops
 * trades whose client code has no master row, and a null brokerage counts as 0. The headings are
 * returned apart from the rows, so both must keep the same column order.
 */
#include "TradeChecks.h"

#include "platform/files/Files.h"
#include "platform/format/Format.h"

namespace velto::commodity {

QStringList withoutBrokerageHeadings() {
    return {QStringLiteral("Date"),          QStringLiteral("Client Code"), QStringLiteral("Name"),
            QStringLiteral("Contract Name"), QStringLiteral("Qty"),         QStringLiteral("Mkt. Rate")};
}

QList<QStringList> tradesWithoutBrokerage(const Session& s, const QString& exchange, const QDate& from,
                                          const QDate& to) {
    // The own code is left out only where the exchange names one: an empty
    // code leaves every client's trades in the list.
    db::Query q = s.db().query(
        QStringLiteral("SELECT T.TRADE_DATE, T.CLIENTCODE, P.PAR_NAME, T.SECURITYNAME, T.TRN_QTY, T.TRADEPRICE "
                       "FROM %1 T JOIN %2 P ON P.PAR_CODE = T.CLIENTCODE WHERE T.TRADE_DATE >= ? AND "
                       "T.TRADE_DATE <= ? AND T.EXCHANGE = ? AND T.TRADESTATUS NOT IN ('BF', 'CF', 'CL') AND "
                       "COALESCE(T.TRN_BROK, 0) = 0 AND NOT EXISTS (SELECT 1 FROM %3 C WHERE C.EXCHANGE = T.EXCHANGE "
                       "AND C.COMCMID IS NOT NULL AND C.COMCMID = T.CLIENTCODE) ORDER BY T.TRADE_DATE, T.CLIENTCODE, "
                       "T.SECURITYNAME, T.TRN_SLNO")
            .arg(s.table(tables::COTRNMAST), s.table(tables::CUPARTYMST), s.table(tables::CUPARA)),
        {from, to, exchange});
    QList<QStringList> rows;
    // Cells are read by their place in the select list, so a column inserted there shifts these
    // indexes.
    while (q.next())
        rows.append({files::writeDdMmYyyy(q.date(0)), q.text(1), q.text(2), q.text(3), format::plainForm(q.number(4)),
                     format::plainForm(q.number(5))});
    return rows;
}

}  // namespace velto::commodity
