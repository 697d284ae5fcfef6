// The bulk loader beside the engine's raw bulk path, on a generated NSE trade
// file loaded into a table shaped like TRCU.
//
//   bench_loader [rows]   generates a file of `rows` lines (default one
//                         million) and one ten times smaller; on SQLite, and on
//                         PostgreSQL when $VELTO_BENCH_PG names a server (a URI
//                         of a maintenance database; password in
//                         $VELTO_BENCH_PG_PASSWORD; scripts/bench starts one),
//                         loads each through the loader and writes the same
//                         rows through the table writer (COPY; prepared
//                         inserts), every run in a process of its own so that
//                         its peak resident memory is its own.
//   bench_loader --run <engine> <loader|raw> <file> <rows>
//                         one run; prints "rows seconds peak-KiB".

#include "BenchRuns.h"
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/loader/BulkLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/resource.h>

#include <array>
#include <cstdio>

using namespace velto;
using velto::bench::kRatioWidth;
using velto::bench::noTarget;
using velto::bench::ratioText;

namespace {

// The owner name also stands in the control text below as ACME, and the table as trCU against TRCU
// here. runOnce counts the rows under these two constants, so a rename here has to be made in the
// control text too.
const QString kOwner = QStringLiteral("ACME");
const QString kTable = QStringLiteral("TRCU");
// The order of the columns is a contract between three places: the control file's field list, the
// positions in tradeFields and the indexes raw tests. Counted from 0, STRIKEPRICE is 5, QTY is 13
// and TRADEPRICE is 14. A column added or moved here has to be moved in all three.
const QString kColumns = QStringLiteral(
    "(TRADENO VARCHAR2(25), TRSTATUS VARCHAR2(2), SYMBOL VARCHAR2(15), INSTRUMENT_TYPE VARCHAR2(6), "
    "EXPIRYDATE VARCHAR2(15), STRIKEPRICE NUMBER(14,4), OPTIONTYPE VARCHAR2(2), TEMP1 VARCHAR2(50), "
    "TEMP2 VARCHAR2(50), TEMP3 VARCHAR2(50), USERID VARCHAR2(12), TEMP4 VARCHAR2(50), BUYSELLIND VARCHAR2(2), "
    "QTY NUMBER(10), TRADEPRICE NUMBER(16,4), TEMP5 VARCHAR2(50), CLIENTCODE VARCHAR2(15), TMID VARCHAR2(15), "
    "TEMP6 VARCHAR2(50), TEMP7 VARCHAR2(50), TRADEDATE VARCHAR2(22), ORDERNO VARCHAR2(18), TEMP8 VARCHAR2(50), "
    "ORDERDATE VARCHAR2(22), CTCLID VARCHAR2(16))");

// The speedy import's control file, as that reader writes it.
const char* const kControl = R"ctl( options (rows=100,silent=feedback) 
 Load Data
 INFILE '%1'
INTO TABLE ACME.trCU TRUNCATE
FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"'
TRAILING NULLCOLS
 (TRADENO "trim(:TRADENO)", TRSTATUS, SYMBOL "trim(:SYMBOL)", INSTRUMENT_TYPE "trim(:INSTRUMENT_TYPE)",
 EXPIRYDATE "trim(:EXPIRYDATE)", STRIKEPRICE "trim(:STRIKEPRICE)", OPTIONTYPE "trim(:OPTIONTYPE)",
 TEMP1 "trim(:TEMP1)", TEMP2 "trim(:TEMP2)", TEMP3 "trim(:TEMP3)", USERID "trim(:USERID)", TEMP4 "trim(:TEMP4)",
 BUYSELLIND "trim(:BUYSELLIND)", QTY, TRADEPRICE, TEMP5 "trim(:TEMP5)", CLIENTCODE "trim(:CLIENTCODE)" ,
 TMID "trim(:TMID)", TEMP6 "trim(:TEMP6)", TEMP7 "trim(:TEMP7)", TRADEDATE, ORDERNO, TEMP8 "trim(:TEMP8)",
 ORDERDATE, ctclid " trim(:ctclid)"))ctl";

using Fields = std::array<QByteArray, 25>;

// One trade of the NSE trade file: 25 fields, the client's code enclosed.
Fields tradeFields(qint64 i) {
    // Everything is derived from i, so the file and the raw pass get equal values without sharing
    // any data. For i = 1 the trade number ends in 01, the side is "1", the quantity 2, the price
    // 51.2001 and the client CL1. Quantities run from 1 to 50 and prices from 51.2000 to 51.2999,
    // which fits the column widths.
    return {QByteArray::number(2012032600000000 + i),
            "11",
            "USDINR",
            "FUTCUR",
            "28 MAR 2012",
            "0",
            "XX",
            "",
            "",
            "",
            "12345",
            "",
            i % 2 ? "1" : "2",
            QByteArray::number(1 + i % 50),
            QByteArray::number(51.2 + (i % 1000) / 10000.0, 'f', 4),
            "",
            "CL" + QByteArray::number(i % 10000),
            "12345",
            "",
            "26 Mar 2012 10:15:01",
            "26 Mar 2012 10:15:01",
            QByteArray::number(1100000000000000 + i),
            "",
            "26 Mar 2012 10:15:00",
            "111111111111111"};
}

void generate(const QString& path, qint64 rows) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray block;
    for (qint64 i = 0; i < rows; ++i) {
        Fields f = tradeFields(i);
        // The quotes belong to the file format alone. They are added here and not in tradeFields,
        // since raw stores those values as they are, while the control file's OPTIONALLY ENCLOSED
        // BY takes them off again for the loader.
        f[16] = '"' + f[16] + '"';
        for (std::size_t k = 0; k < f.size(); ++k)
            block += (k ? "," : "") + f[k];
        block += "\r\n";
        // Lines are gathered and written about 1 MiB at a time, so memory stays flat however many
        // rows are asked for. What is left below that size goes out after the loop.
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
}

// A fresh company database of the engine with an empty TRCU.
class Database {
public:
    // Any engine name other than "sqlite" takes the PostgreSQL branch, which needs VELTO_BENCH_PG
    // to be set; compare asks for that engine only when it is.
    Database(const QString& engine) {
        if (engine == QLatin1String("sqlite")) {
            db::DataSource source;
            source.engine = db::Engine::Sqlite;
            source.folder = folder_.path();
            source.text = QStringLiteral("sqlite:") + source.folder;
            c_ = db::Connection::open(source, {}, {});
        } else {
            const QString uri = qEnvironmentVariable("VELTO_BENCH_PG");
            const QString password = qEnvironmentVariable("VELTO_BENCH_PG_PASSWORD");
            account_ = QUrl(uri).userName();
            // The account travels beside the data source, never inside it.
            QUrl url(uri);
            url.setUserInfo(QString());
            // This connection to the maintenance database is kept for the object's whole life,
            // because PostgreSQL won't drop a database from a session connected to that same
            // database.
            maintenance_ = db::Connection::open(db::DataSource::parse(url.toString(), {}), account_, password);
            // Each run is its own process, so the process id gives each its own database name. Ids
            // come round again, hence the DROP before the CREATE, which clears a database left
            // under the same name.
            name_ = QStringLiteral("velto_bench_%1").arg(QCoreApplication::applicationPid());
            maintenance_->execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_));
            maintenance_->execute(QStringLiteral("CREATE DATABASE %1").arg(name_));
            // Only the path of the URL changes: the server and any options stay those of the
            // maintenance connection, and the account is again passed separately.
            url.setPath(QLatin1Char('/') + name_);
            c_ = db::Connection::open(db::DataSource::parse(url.toString(), {}), account_, password);
        }
        c_->dialect().createOwner(*c_, kOwner);
        c_->dialect().createTable(*c_, kOwner, kTable, db::parseColumnList(kColumns));
    }
    ~Database() {
        // The working connection has to close first, since PostgreSQL refuses to drop a database
        // that still has sessions. On SQLite maintenance_ is null and nothing is dropped; the
        // files go with the temporary folder.
        c_.reset();
        if (maintenance_)
            maintenance_->execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_));
    }
    db::Connection& connection() { return *c_; }

private:
    // Members are destroyed in reverse order of declaration, so the folder, declared first,
    // outlives the connections that may have files open in it.
    QTemporaryDir folder_;
    QString account_, name_;
    std::unique_ptr<db::Connection> maintenance_, c_;
};

// Puts the file's path into the control text, parses it and loads within one transaction. Parsing
// and commit both fall inside the time runOnce measures. %1 is the only placeholder in the control
// text; another percent sign followed by a digit would be taken by arg() as well.
qint64 throughLoader(db::Connection& c, const QString& file) {
    const auto control = loader::parseControlFile(QString::fromLatin1(kControl).arg(file));
    if (!control)
        qFatal("%s", qPrintable(control.reason()));
    db::Transaction work(c);
    const loader::LoadCounts counts = loader::load(c, *control);
    work.commit();
    // A rejected record means less was stored than the raw pass stores, so the two times could not
    // be compared. The run ends here with the number of rejects, which says more than the plain
    // count mismatch runOnce would report.
    if (counts.rejected != 0)
        qFatal("%lld records rejected", static_cast<long long>(counts.rejected));
    return counts.loaded;
}

// The same rows, as values, straight into the engine's bulk path.
qint64 raw(db::Connection& c, qint64 rows) {
    // The names come from the same column list the table was created from, so the writer's columns
    // follow the order of tradeFields.
    QStringList names;
    for (const db::ColumnDef& column : db::parseColumnList(kColumns))
        names << column.name;
    db::Transaction work(c);
    loader::TableWriter writer(c, loader::TableName{kOwner, kTable}, names);
    // The fields are built and converted inside the timed loop, so the raw figure includes making
    // the values but no reading or parsing of a file.
    for (qint64 i = 0; i < rows; ++i) {
        const Fields f = tradeFields(i);
        for (std::size_t k = 0; k < f.size(); ++k) {
            // STRIKEPRICE and TRADEPRICE go in as numbers and QTY as an integer; the other 22
            // fields go in as text, the empty ones as empty strings.
            if (k == 5 || k == 14)
                writer.number(f[k].toDouble());
            else if (k == 13)
                writer.integer(f[k].toLongLong());
            else
                writer.text(QString::fromLatin1(f[k]));
        }
        writer.endRow();
    }
    // The count is taken from finish() before the commit, and runOnce holds it against the rows
    // asked for.
    const qint64 written = writer.finish();
    work.commit();
    return written;
}

// Carries out one measured run in the child process. Creating the database and table comes before
// the timer starts, and the check by SELECT COUNT(*) after it has been read, so neither is in the
// seconds. Any value of how except "raw" goes through the loader.
int runOnce(const QString& engine, const QString& how, const QString& file, qint64 rows) {
    Database database(engine);
    QElapsedTimer timer;
    timer.start();
    const qint64 loaded =
        how == QLatin1String("raw") ? raw(database.connection(), rows) : throughLoader(database.connection(), file);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const qint64 stored = database.connection()
                              .scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::qualified(kOwner, kTable)))
                              .toLongLong();
    // Both the count the pass reports and the count the table holds must equal rows. A pass that
    // lost rows would otherwise show up as a fast one.
    if (loaded != rows || stored != rows)
        qFatal("%lld rows written, %lld stored, %lld expected", static_cast<long long>(loaded),
               static_cast<long long>(stored), static_cast<long long>(rows));
    // The peak is that of the whole process up to this point, connection and table set-up
    // included. Linux gives ru_maxrss in KiB, which is the unit the parent expects.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // child splits this line at single spaces and reads the second and third figures by position,
    // so nothing else may be printed to standard output during a run.
    std::printf("%lld %.6f %ld\n", static_cast<long long>(rows), seconds, usage.ru_maxrss);
    return 0;
}

struct Figures {
    double seconds = 0;
    double peakMiB = 0;
};

// Starts this same program again with --run and waits for it. Because the peak of a process never
// goes down, two passes in one process would hide the smaller one's figure behind the larger
// one's.
Figures child(const QString& engine, const QString& how, const QString& file, qint64 rows) {
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--run"), engine, how, file, QString::number(rows)});
    // -1 switches off QProcess's usual 30 second limit, which a large load could well exceed.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("the %s run on %s failed: %s", qPrintable(how), qPrintable(engine),
               process.readAllStandardError().constData());
    const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
    // Item 0 is the row count, which the caller already knows. KiB become MiB here, so 204800 is
    // returned as 200.
    return {figures[1].toDouble(), figures[2].toDouble() / 1024};
}

int compare(qint64 rows) {
    QStringList engines{QStringLiteral("sqlite")};
    if (!qEnvironmentVariableIsEmpty("VELTO_BENCH_PG"))
        engines << QStringLiteral("postgres");
    else
        std::printf("PostgreSQL left out: $VELTO_BENCH_PG names no server (scripts/bench starts one).\n");
    QTemporaryDir dir;
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    std::printf("%-9s %10s %10s %10s %-*s %13s %12s %12s\n", "engine", "rows", "loader s", "raw s", kRatioWidth,
                "ratio", "loader rows/s", "loader peak", "raw peak");
    // The default of 1,000,000 gives runs of 100,000 and 1,000,000 rows, which shows whether time
    // and memory grow with the size. The division drops any remainder.
    for (const qint64 count : {rows / 10, rows}) {
        const QString file = dir.filePath(QStringLiteral("trades-%1.txt").arg(count));
        generate(file, count);
        for (const QString& engine : engines) {
            const Figures loaded = child(engine, QStringLiteral("loader"), file, count);
            const Figures written = child(engine, QStringLiteral("raw"), file, count);
            // The ratio is loader time over raw time: 3 seconds against 2 gives 1.5, so above 1
            // the loader is the slower.
            std::printf("%-9s %10s %10.2f %10.2f %-*s %13s %8.1f MiB %8.1f MiB\n", qPrintable(engine),
                        qPrintable(c.toString(count)), loaded.seconds, written.seconds, kRatioWidth,
                        ratioText(loaded.seconds / written.seconds, noTarget).c_str(),
                        qPrintable(c.toString(count / loaded.seconds, 'f', 0)), loaded.peakMiB, written.peakMiB);
            // Output to a pipe or file is buffered, so without the flush finished lines would not
            // appear until much later in a long comparison.
            std::fflush(stdout);
        }
        QFile::remove(file);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Six arguments, counting the program's own name. With any other number, "--run" falls
    // through, is read as a row count of 0 and ends in the usage message.
    if (args.size() == 6 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3], args[4], args[5].toLongLong());
    const qint64 rows = args.size() > 1 ? args[1].toLongLong() : 1'000'000;
    // Ten is the least that still leaves one row for the run at a tenth of the size. Text that
    // isn't a number converts to 0 and is turned away here too.
    if (rows < 10) {
        std::fprintf(stderr, "usage: bench_loader [rows]\n");
        return 2;
    }
    return compare(rows);
}
