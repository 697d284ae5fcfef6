#include "PlainPass.h"

#include "BenchRuns.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace velto::bench {

double plainGroupedInsert(Session& s, const QDate& tradeDate, const QString& exchange, qint64* rows) {
    db::Connection& c = s.db();
    const QString table = QStringLiteral("BENCH_PLAIN");
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    c.dialect().createTempTable(
        c, table,
        db::parseColumnList(QStringLiteral("(CLIENTCODE VARCHAR2(10), SYMBOL VARCHAR2(20), V NUMBER(18,4))")));
    const double taken = seconds([&] {
        db::Transaction work(c);
        c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCODE, SYMBOL, V) SELECT CLIENTCODE, SYMBOL, "
                                 "SUM(TRN_QTY * TRADEPRICE * MULTIPLIER) FROM %2 WHERE TRADE_DATE = ? AND "
                                 "EXCHANGE = ? GROUP BY CLIENTCODE, SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE")
                      .arg(table, s.table(tables::CUTRNMAST)),
                  {tradeDate, exchange});
        work.commit();
    });
    if (rows)
        *rows = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLongLong();
    return taken;
}

double plainTradeRead(Session& s, const QDate& tradeDate, const QString& exchange, qint64* rows) {
    qint64 read = 0;
    const double taken = seconds([&] {
        db::Query q = s.db().query(
            QStringLiteral("SELECT CLIENTCODE, ORDERNO, ORDER_TIME, TRADENO, TRADE_TIME, INSTRUMENT_TYPE, "
                           "SECURITYNAME, STRIKEPRICE, OPTIONTYPE, TRN_QTY, TRADEPRICE, REF_PRICE, MULTIPLIER, "
                           "TRN_BROK, TRN_SLNO FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? ORDER BY CLIENTCODE")
                .arg(s.table(tables::CUTRNMAST)),
            {tradeDate, exchange});
        double sum = 0;
        while (q.next()) {
            sum += q.number(10);
            ++read;
        }
        if (read > 0 && sum == 0)
            qFatal("the day's trades read without their prices");
    });
    if (rows)
        *rows = read;
    return taken;
}

QList<qint64> fileSizes(const QString& folder) {
    QList<qint64> sizes;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        sizes << it.nextFileInfo().size();
    return sizes;
}

double plainFilesWrite(const QString& folder, const QList<qint64>& sizes) {
    const QByteArray chunk(64 * 1024, 'x');
    return seconds([&] {
        QDir().mkpath(folder);
        qint64 n = 0;
        for (const qint64 size : sizes) {
            QFile f(QDir(folder).filePath(QStringLiteral("plain%1.html").arg(++n)));
            if (!f.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(f.fileName()));
            for (qint64 left = size; left > 0; left -= chunk.size())
                f.write(chunk.constData(), std::min<qint64>(left, chunk.size()));
        }
        // One flush of the file system for the whole day, as the notes make it.
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::syncfs(fd) != 0)
            qFatal("cannot flush %s", qPrintable(folder));
        ::close(fd);
    });
}

}  // namespace velto::bench
