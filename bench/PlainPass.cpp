/*
 * Times the bare SQL and file writes that stand beside the measured paths. Tables, indexes and
 * source rows are prepared before the clock starts, and for the SQL writes the clock takes in the
 * commit as well. plainRates must run before plainBrokerageUpdate, which joins to the table it
 * names. Copies and temporary tables are left in place afterwards; the next call for the same
 * table drops or replaces them.
 */
#include "PlainPass.h"

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "EngineLoad.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace velto::bench {

QString plainLedger(const Session& s) { return s.table(schema::BooksUpkeep::table(tables::PARTYTRN)); }

void copyIndexes(db::Connection& c, const QString& owner, const QString& table, const QString& copy) {
    const bool server = c.engine() == db::Engine::Postgres;
    // Filled completely and its query closed before the first CREATE INDEX runs, so the catalog is
    // not being read while it changes.
    QList<std::pair<QString, QString>> declared;  // name, statement
    {
        // Names are compared in upper case because PostgreSQL folds unquoted names to lower case.
        // On SQLite the indexes behind PRIMARY KEY and UNIQUE constraints have no statement of
        // their own, hence the test for NULL.
        db::Query q =
            server ? c.query(QStringLiteral("SELECT indexname, indexdef FROM pg_catalog.pg_indexes WHERE "
                                            "upper(schemaname) = ? AND upper(tablename) = ?"),
                             {owner.toUpper(), table.toUpper()})
                   : c.query(QStringLiteral("SELECT name, sql FROM %1 WHERE type = 'index' AND upper(tbl_name) = ? "
                                            "AND sql IS NOT NULL")
                                 .arg(db::qualified(owner, QStringLiteral("sqlite_master"))),
                             {table.toUpper()});
        while (q.next())
            declared.append({q.text(0), q.text(1)});
    }
    // Captures what surrounds the two names, so that only these are replaced. From "CREATE INDEX a
    // ON t (day)" it keeps "CREATE INDEX " and " ON ", and " (day)" remains after the match. Names
    // must hold no spaces, and a space must follow the table's name.
    static const QRegularExpression head(QStringLiteral("^(CREATE (?:UNIQUE )?INDEX )\\S+( ON (?:ONLY )?)\\S+"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const auto& [name, statement] : declared) {
        const QString index = QStringLiteral("VB_") + name;
        const auto found = head.match(statement);
        if (!found.hasMatch())
            qFatal("cannot read the index %s", qPrintable(name));
        // PostgreSQL puts an index in its table's schema and takes no schema on the index name;
        // SQLite wants the database on the index name and the table bare. Columns, order and any
        // WHERE clause follow unchanged.
        c.execute(found.captured(1) + (server ? index : db::qualified(owner, index)) + found.captured(2) +
                  (server ? db::qualified(owner, copy) : copy) + statement.mid(found.capturedEnd()));
    }
}

double engineLoadOf(EmptyCompany& company, const QString& owner, const QString& table, const QString& where,
                    const db::Params& params, qint64* rows, CopyIndexes indexes) {
    Session& s = company.session();
    db::Connection& c = s.db();
    const QString copy = QStringLiteral("VB_RAW_") + table;
    // A copy left by an earlier pass goes first, and its indexes with it, so the load starts empty
    // and their names are free again.
    if (c.dialect().tableExists(c, owner, copy))
        c.dialect().dropTable(c, owner, copy);
    c.dialect().copyTable(c, owner, table, owner, copy, false);
    // Built before the rows arrive, so that the load pays for keeping them up.
    if (indexes == CopyIndexes::Yes)
        copyIndexes(c, owner, table, copy);
    // This one list orders both the SELECT and the load, which keeps each value under its own
    // column.
    QStringList columns;
    for (const db::ColumnDef& column : c.dialect().columnTypes(c, owner, table))
        columns << column.name;
    // Every value as its text, as a file of the rows would give it to the
    // engine's own loader.
    EngineLoad load(company, owner, copy, columns);
    {
        db::Query q = c.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                  .arg(columns.join(QStringLiteral(", ")), db::qualified(owner, table), where),
                              params);
        while (q.next()) {
            for (int i = 0; i < columns.size(); ++i) {
                const QVariant value = q.rawValue(i);
                // An empty text ends up as NULL too, since EngineLoad takes an empty value for
                // NULL.
                load.text(value.isNull() ? QByteArray() : value.toString().toUtf8());
            }
            load.endRow();
        }
    }
    const double taken = load.load();
    if (rows)
        *rows = load.rows();
    return taken;
}

QString plainRates(Session& s, const QString& rows, const db::Params& params) {
    db::Connection& c = s.db();
    const QString rates = QStringLiteral("VB_CLIENT_RATES");
    c.dialect().replaceTempTable(
        c, rates, db::parseColumnList(QStringLiteral("(CODE VARCHAR2(10), RATE NUMBER, RECAL VARCHAR2(1))")));
    // The unique index makes a code given twice fail here; otherwise the UPDATE could match one
    // trade to two rates.
    c.execute(QStringLiteral("CREATE UNIQUE INDEX VB_CLIENT_RATES_IDX ON %1 (CODE)").arg(rates));
    db::Transaction work(c);
    // `rows` becomes part of the statement and must yield code, rate and RECAL in that order;
    // `params` fill its placeholders only.
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, RATE, RECAL) %2").arg(rates, rows), params);
    work.commit();
    // PostgreSQL's autovacuum does not reach temporary tables, so statistics for the join have to
    // be asked for, after the rows are in.
    c.dialect().analyzeWorkTable(c, rates);
    return rates;
}

double plainBrokerageUpdate(Session& s, const QString& rates, const QDate& tradeDate, const QString& exchange,
                            qint64* rows) {
    db::Connection& c = s.db();
    // PostgreSQL refuses VACUUM inside a transaction block, so it runs before `work` is opened and
    // the caller must have none open on this connection.
    if (c.dataSource().engine == db::Engine::Postgres)
        c.execute(QStringLiteral("VACUUM %1").arg(s.table(tables::CUTRNMAST)));
    qint64 written = 0;
    const double taken = seconds([&] {
        db::Transaction work(c);
        // At a price of 83.10 and a rate of 0.05, a quantity of 10 nets 83.15 and one of -10 nets
        // 83.05, with brokerage of 0.50 either way. Trades whose client has no rate stay as they
        // are.
        written = c.execute(
            QStringLiteral("UPDATE %1 AS T SET BROKFLAG = 'NN', BROKROUND = W.RATE, "
                           "NETPRICE = T.TRADEPRICE + CASE WHEN T.TRN_QTY < 0 THEN 0 - W.RATE ELSE W.RATE END, "
                           "TRN_BROK = ABS(T.TRN_QTY) * W.RATE, BROKRECAL = W.RECAL, REMARK = NULL FROM %2 W "
                           "WHERE W.CODE = T.CLIENTCODE AND T.EXCHANGE = ? AND T.TRADE_DATE = ?")
                .arg(s.table(tables::CUTRNMAST), rates),
            {exchange, tradeDate});
        work.commit();
    });
    if (rows)
        *rows = written;
    return taken;
}

double plainGroupedInsert(Session& s, const QDate& tradeDate, const QString& exchange, qint64* rows) {
    db::Connection& c = s.db();
    const QString table = QStringLiteral("BENCH_PLAIN");
    c.dialect().replaceTempTable(
        c, table,
        db::parseColumnList(QStringLiteral("(CLIENTCODE VARCHAR2(10), SYMBOL VARCHAR2(20), V NUMBER(18,4))")));
    const double taken = seconds([&] {
        db::Transaction work(c);
        // Expiry, strike and option type are grouped on but not selected, so a client and symbol
        // may come out in several rows, one per contract.
        c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCODE, SYMBOL, V) SELECT CLIENTCODE, SYMBOL, "
                                 "SUM(TRN_QTY * TRADEPRICE * MULTIPLIER) FROM %2 WHERE TRADE_DATE = ? AND "
                                 "EXCHANGE = ? GROUP BY CLIENTCODE, SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE")
                      .arg(table, s.table(tables::CUTRNMAST)),
                  {tradeDate, exchange});
        work.commit();
    });
    // Counted after the clock has stopped; the table was made afresh, so what it holds is what
    // this pass wrote.
    if (rows)
        *rows = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLongLong();
    return taken;
}

double plainInsertLike(Session& s, const QString& owner, const QString& table, const QString& select,
                       const db::Params& params, qint64* rows) {
    db::Connection& c = s.db();
    const QString copy = QStringLiteral("VB_LIKE_") + table;
    if (c.dialect().tableExists(c, owner, copy))
        c.dialect().dropTable(c, owner, copy);
    c.dialect().copyTable(c, owner, table, owner, copy, false);
    // The indexes exist before the INSERT, so their upkeep falls within the time measured.
    copyIndexes(c, owner, table, copy);
    qint64 written = 0;
    const double taken = seconds([&] {
        db::Transaction work(c);
        // No column list is given, so the values of `select` land by position.
        written = c.execute(QStringLiteral("INSERT INTO %1 %2").arg(db::qualified(owner, copy), select), params);
        work.commit();
    });
    if (rows)
        *rows = written;
    return taken;
}

double plainRead(Session& s, const QString& select, const db::Params& params, int amount, const char* missing,
                 qint64* rows) {
    qint64 read = 0;
    const double taken = seconds([&] {
        db::Query q = s.db().query(select, params);
        double sum = 0;
        while (q.next()) {
            sum += q.number(amount);
            ++read;
        }
        // A day without rows passes. Amounts that cancel out to exactly zero would stop the run as
        // well, so `amount` should be a column such as a price, not a signed quantity.
        if (read > 0 && sum == 0)
            qFatal("%s", missing);
    });
    if (rows)
        *rows = read;
    return taken;
}

double plainTradeRead(Session& s, const QDate& tradeDate, const QString& exchange, qint64* rows,
                      const QString& client) {
    db::Params params{tradeDate, exchange};
    // The third value goes with the third placeholder, which the statement below gains under the
    // same test; the two conditions must stay alike.
    if (!client.isEmpty())
        params.add(client);
    // Columns count from 0, so 10 is TRADEPRICE; it has to move if the SELECT list changes before
    // it.
    return plainRead(
        s,
        QStringLiteral("SELECT CLIENTCODE, ORDERNO, ORDER_TIME, TRADENO, TRADE_TIME, INSTRUMENT_TYPE, "
                       "SECURITYNAME, STRIKEPRICE, OPTIONTYPE, TRN_QTY, TRADEPRICE, REF_PRICE, MULTIPLIER, "
                       "TRN_BROK, TRN_SLNO FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ?%2 ORDER BY CLIENTCODE")
            .arg(s.table(tables::CUTRNMAST), client.isEmpty() ? QString() : QStringLiteral(" AND CLIENTCODE = ?")),
        params, 10, "the day's trades read without their prices", rows);
}

// Sizes come in whatever order the directory is walked, which suffices for totals and for writing
// files of equal sizes.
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
            // A size of 150,000 bytes is written as 65,536, 65,536 and 18,928; a size of zero
            // leaves an empty file. Each file closes at the end of its turn, handing Qt's buffer
            // to the system before the flush below.
            for (qint64 left = size; left > 0; left -= chunk.size())
                f.write(chunk.constData(), std::min<qint64>(left, chunk.size()));
        }
        // One flush of the file system for the whole day, as the notes make it.
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // syncfs flushes the whole file system holding the folder, so other unwritten data there
        // counts in the time too.
        if (fd < 0 || ::syncfs(fd) != 0)
            qFatal("cannot flush %s", qPrintable(folder));
        ::close(fd);
    });
}

PlainNotesWrite plainRewriteOf(const QString& notesFolder, const QString& plainFolder) {
    const QList<qint64> sizes = fileSizes(notesFolder);
    PlainNotesWrite written;
    for (const qint64 size : sizes)
        written.bytes += size;
    // The sizes are taken by now, so the notes can go before their plain twins are written, and
    // the disk need not hold both. Neither removal is timed.
    QDir(notesFolder).removeRecursively();
    written.seconds = plainFilesWrite(plainFolder, sizes);
    QDir(plainFolder).removeRecursively();
    return written;
}

}  // namespace velto::bench
