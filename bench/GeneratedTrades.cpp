/*
 * Streams made-up currency futures into the trade book through one bulk writer, deriving what
 * varies from the day and one running serial, so equal arguments give equal rows.
 */
#include "GeneratedTrades.h"

#include "platform/loader/BulkLoader.h"

namespace velto::bench {

void writeGeneratedTrades(Session& s, const QString& owner, const QList<QDate>& days, qint64 perDay,
                          const std::function<QString(qint64)>& client) {
    loader::TableWriter book(s.db(), {owner, QStringLiteral("CUTRNMAST")},
                             {"TRN_SLNO", "TRADENO", "TRADE_DATE", "EXCHANGE", "CLIENTCODE", "INSTRUMENT_TYPE",
                              "SYMBOL", "TRN_QTY", "TRADEPRICE", "STRIKEPRICE", "MULTIPLIER", "TRADESTATUS", "USERID"});
    qint64 n = 0;
    for (const QDate& d : days)
        for (qint64 i = 0; i < perDay; ++i, ++n) {
            book.integer(n + 1);
            book.integer(n + 1);
            book.day(d);
            book.text(QStringLiteral("NSE"));
            // Successive trades pass 0, 7919, 15838 and so on, so `client` must bring the number
            // into its own range.
            book.text(client(n * 7919));
            book.text(QStringLiteral("FUTCUR"));
            book.text(QStringLiteral("USDINR"));
            // The size stays between 1 and 9 and is never zero: serial 0 buys 1, serial 1 sells 2,
            // serial 9 sells 1.
            book.integer(n % 2 == 0 ? 1 + n % 9 : -(1 + n % 9));
            book.number(83 + (n % 100) / 1000.0);
            book.number(0);
            book.number(1000);
            book.text(QStringLiteral("11"));
            book.text(QStringLiteral("U%1").arg(n % 40));
            book.endRow();
        }
    book.finish();
}

}  // namespace velto::bench
