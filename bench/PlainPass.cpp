#include "PlainPass.h"

#include "BenchRuns.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::bench {

double plainGroupedInsert(Session& s, const QDate& tradeDate, const QString& exchange, qint64* rows) {
    db::Connection& c = s.db();
    c.dialect().createTempTable(c, QStringLiteral("BENCH_PLAIN"),
                                db::parseColumnList(QStringLiteral("(CLIENTCODE VARCHAR2(10), SYMBOL VARCHAR2(20), "
                                                                   "V NUMBER(18,4))")));
    const double taken = seconds([&] {
        db::Transaction work(c);
        c.execute(QStringLiteral("INSERT INTO BENCH_PLAIN (CLIENTCODE, SYMBOL, V) SELECT CLIENTCODE, SYMBOL, "
                                 "SUM(TRN_QTY * TRADEPRICE * MULTIPLIER) FROM %1 WHERE TRADE_DATE = ? AND "
                                 "EXCHANGE = ? GROUP BY CLIENTCODE, SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE")
                      .arg(s.table(tables::CUTRNMAST)),
                  {tradeDate, exchange});
        work.commit();
    });
    if (rows)
        *rows = c.scalar(QStringLiteral("SELECT COUNT(*) FROM BENCH_PLAIN")).toLongLong();
    return taken;
}

}  // namespace velto::bench
