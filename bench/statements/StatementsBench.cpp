// Single-row statements inside one transaction, beside the engine's own
// speed on the same rows (one set-based statement), on SQLite and on
// PostgreSQL.
//
//   bench_statements [rows]   default 10,000. PostgreSQL is the server of
//                             $VELTO_BENCH_PG (password $VELTO_BENCH_PG_PASSWORD)
//                             that scripts/bench starts.

#include "BenchRuns.h"
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

using namespace velto;

namespace {

// main opens one connection per engine and hands it to measure, which creates the table, warms up,
// then times singleRows and setBased in turn. Both write the same rows into the same table, the
// second adding to what the first left, so the count checked at the end is twice the argument.
// SQLite works in a temporary folder; PostgreSQL gets a database of its own, created and dropped
// through a separate connection.
const QString kOwner = QStringLiteral("BENCH");
const QString kTable = QStringLiteral("LINES");

void makeTable(db::Connection& c) {
    c.dialect().createOwner(c, kOwner);
    c.dialect().createTable(c, kOwner, kTable,
                            db::parseColumnList(QStringLiteral("(N NUMBER(10), CODE VARCHAR2(10), AMOUNT NUMBER(14,2), "
                                                               "DAY DATE)")));
}

double seconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e9; }

// One INSERT per row, values bound, all in one transaction.
double singleRows(db::Connection& c, int rows) {
    // The text is built once, before the clock starts; only the bound values change. Row 1234
    // binds N 1234, CODE C234 and AMOUNT 308.5.
    const QString sql =
        QStringLiteral("INSERT INTO %1 (N, CODE, AMOUNT, DAY) VALUES (?, ?, ?, ?)").arg(db::qualified(kOwner, kTable));
    const QDate day(2024, 6, 14);
    QElapsedTimer timer;
    // The clock runs from before the transaction opens until after its commit, so the commit's
    // cost counts. setBased must keep the same bounds for the ratio to compare like with like.
    timer.start();
    db::Transaction work(c);
    for (int i = 0; i < rows; ++i)
        c.execute(sql, {i, QStringLiteral("C%1").arg(i % 1000), i * 0.25, day});
    work.commit();
    return seconds(timer);
}

// The same rows in one statement.
double setBased(db::Connection& c, int rows) {
    // S counts from 0 and stops once I + 1 reaches the row count: for 3 it yields 0, 1 and 2. The
    // expressions must keep matching the values singleRows binds. The space in I % 1000 keeps
    // QString::arg from taking it for a place marker.
    const QString sql = QStringLiteral(
                            "INSERT INTO %1 (N, CODE, AMOUNT, DAY) "
                            "WITH RECURSIVE S(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM S WHERE I + 1 < %2) "
                            "SELECT I, 'C' || CAST(I % 1000 AS VARCHAR(10)), I * 0.25, ? FROM S")
                            .arg(db::qualified(kOwner, kTable))
                            .arg(rows);
    QElapsedTimer timer;
    timer.start();
    db::Transaction work(c);
    c.execute(sql, {QDate(2024, 6, 14)});
    work.commit();
    return seconds(timer);
}

void measure(const char* engine, db::Connection& c, int rows) {
    makeTable(c);
    singleRows(c, 200);  // the connection's statement cache and the server warmed up
    // The warm-up rows have to go, or the count below would come out 200 too high.
    c.execute(QStringLiteral("DELETE FROM %1").arg(db::qualified(kOwner, kTable)));
    const double single = singleRows(c, rows);
    const double set = setBased(c, rows);
    const int stored = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::qualified(kOwner, kTable))).toInt();
    if (stored != 2 * rows)
        qFatal("%d rows stored, %d expected", stored, 2 * rows);
    std::printf("%-10s %-40s %10.3f s %12.0f rows/s\n", engine, "single-row inserts, one transaction", single,
                rows / single);
    std::printf("%-10s %-40s %10.3f s %12.0f rows/s   single-row / set-based: %s\n", engine,
                "the same rows in one statement", set, rows / set,
                bench::ratioText(single / set, bench::noTarget).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 10'000;
    // toInt gives 0 for text that is not a number, so a mistyped argument ends here too.
    if (rows < 1) {
        std::fprintf(stderr, "usage: bench_statements [rows]\n");
        return 2;
    }
    std::printf("%d rows\n", rows);
    {
        // Declared before the connection, so destroyed after it: the folder is removed only once
        // the connection is gone.
        QTemporaryDir folder;
        db::DataSource source;
        source.engine = db::Engine::Sqlite;
        source.folder = folder.path();
        source.text = QStringLiteral("sqlite:") + folder.path();
        auto c = db::Connection::open(source, {}, {});
        measure("sqlite", *c, rows);
    }
    const QString uri = qEnvironmentVariable("VELTO_BENCH_PG");
    if (uri.isEmpty()) {
        std::printf("postgres   not measured: VELTO_BENCH_PG is not set\n");
        return 0;
    }
    const QString account = QUrl(uri).userName();
    const QString password = qEnvironmentVariable("VELTO_BENCH_PG_PASSWORD");
    const QString database = QStringLiteral("velto_bench_%1").arg(QCoreApplication::applicationPid());
    // The account travels beside the data source, never inside it.
    QUrl url(uri);
    url.setUserInfo(QString());
    // admin stays on the database the URI names, since PostgreSQL refuses to drop the database a
    // session is itself connected to.
    auto admin = db::Connection::open(db::DataSource::parse(url.toString(), QString()), account, password);
    admin->execute(QStringLiteral("CREATE DATABASE %1").arg(database));
    {
        url.setPath(QLatin1Char('/') + database);
        auto c = db::Connection::open(db::DataSource::parse(url.toString(), QString()), account, password);
        measure("postgres", *c, rows);
    }
    // The measured connection went out of scope with the block above; FORCE ends other sessions
    // still on the database, which would otherwise make the drop fail.
    admin->execute(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(database));
    return 0;
}
