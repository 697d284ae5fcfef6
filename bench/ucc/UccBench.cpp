// The client registration exports over a generated company: every layout's
// full export of all clients (the NSE ones with their marking, the others
// marking inside), each beside a plain pass doing the same work the plainest
// way: one read of the same rows and columns in client-code order, one
// write of the same bytes, and the same marks with their change-journal
// rows (a MASTER_LOG row and a MASTER_LOG_DETAIL row per client) as plain
// statements, in one transaction.
//
//   bench_ucc [clients...]      by default 10,000 and 100,000 clients; on
//                               SQLite, and on PostgreSQL when
//                               $VELTO_BENCH_PG names a server.
//   bench_ucc --run <engine> <clients>
//                               one run; prints a line per figure.

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "Phases.h"
#include "clients/UccExport.h"
#include "clients/ucc/BseUccLayout.h"
#include "clients/ucc/McxUccLayouts.h"
#include "clients/ucc/NseUciLayouts.h"
#include "clients/ucc/RegistrationExport.h"
#include "clients/ucc/UseUccLayout.h"
#include "common/AuditLog.h"
#include "demo/RegistrationClients.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/db/RowJournal.h"
#include "platform/db/RowTriggersOff.h"
#include "schema/Tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace velto;
using namespace velto::clients::ucc;

namespace {

const QString kOwner = QStringLiteral("BENCH");
// Every layout within three of its plain pass.
constexpr bench::Target kTarget = 3;

struct Export {
    const char* name;
    const RegistrationExchange& (*exchange)();
    const RegistrationLayout& (*layout)();
};
const Export kExports[] = {
    {"NSE earlier", nseRegistration, nseUciEarlierLayout},
    {"NSE new", nseRegistration, nseUciLayout},
    {"USE", useRegistration, useUccLayout},
    {"MCX old", mcxRegistration, mcxUccOldLayout},
    {"MCX new", mcxRegistration, mcxUccNewLayout},
    {"BSE", bseRegistration, bseUccLayout},
};

// The same rows and columns as the export reads, every value taken, as the
// rows come: outside a transaction, where a server's rows stream. Read
// whole, as a server's result inside a transaction is, they would leave
// the process holding their memory when the next export is measured.
void plainRead(Session& s, const RegistrationLayout& layout, const QString& exchange) {
    QStringList columns;
    for (const QString& name : columnsRead(layout))
        columns << selectedColumn(name);
    auto q = s.db().query(
        QStringLiteral("SELECT %1 FROM %2 P JOIN %3 F ON F.PARTY_CD = P.PAR_CODE AND F.EXCHANGE = ? "
                       "ORDER BY P.PAR_CODE")
            .arg(columns.join(QStringLiteral(", ")), s.table(tables::CUPARTYMST), s.table(tables::CUPARTYMST_FIXES)),
        {exchange});
    qint64 characters = 0;
    while (q.next())
        for (int i = 0; i < q.columnCount(); ++i)
            characters += q.text(i).size();
    if (characters < 0)
        std::abort();
}

// Every settings row of the exchange marked, as the export marks the
// clients it wrote (the generated clients are all complete, so it writes
// them all), and each mark journalled: a header and a detail row per
// client, numbered in client-code order. The plain pass numbers its rows
// below nought, where they never meet the numbers the exports draw from the
// journal's sequence. The journal triggers stand aside for the statement,
// which journals its rows itself.
qint64 plainMarks(Session& s, const QString& exchange, qint64& numbered) {
    db::Connection& c = s.db();
    const QString settings = s.table(tables::CUPARTYMST_FIXES);
    const QString logId = QStringLiteral("%1 - ROW_NUMBER() OVER (ORDER BY F.PARTY_CD)").arg(-numbered);
    const auto& context = c.sessionContext();
    const qint64 marks = c.execute(
        QStringLiteral("INSERT INTO %1 (LOG_ID, LOG_USER, LOG_IP, LOG_ACTION, LOG_DATE, LOG_TABLE_NAME, LOG_APP, "
                       "CLIENT_CODE) SELECT %2, ?, ?, 'U', ?, ?, ?, F.PARTY_CD FROM %3 F WHERE F.EXCHANGE = ?")
            .arg(db::qualified(s.user, QStringLiteral("MASTER_LOG")), logId, settings),
        {context.value(QLatin1String(kContextUser)), context.value(QLatin1String(kContextMachine)), c.serverNow(),
         tables::CUPARTYMST_FIXES.text(), context.value(QLatin1String(kContextProgram)), exchange});
    c.execute(QStringLiteral("INSERT INTO %1 (LOG_ID, COL_NAME, OLD_VALUE, NEW_VALUE) SELECT %2, 'EXPFLAG', "
                             "F.EXPFLAG, 'Y' FROM %3 F WHERE F.EXCHANGE = ?")
                  .arg(db::qualified(s.user, QStringLiteral("MASTER_LOG_DETAIL")), logId, settings),
              {exchange});
    const QString aside = QLatin1String(db::kJournalledByStatement);
    c.dialect().setSessionContext(c, aside, tables::CUPARTYMST_FIXES.text());
    {
        const db::RowTriggersOff off(c);
        c.execute(QStringLiteral("UPDATE %1 SET EXPFLAG = 'Y' WHERE EXCHANGE = ?").arg(settings), {exchange});
    }
    c.dialect().setSessionContext(c, aside, QString());
    numbered += marks;
    return marks;
}

// The export's bytes copied a bounded chunk at a time, so that the copy
// holds no more of them in memory than the export does.
void plainWrite(const QString& source, const QString& path) {
    QFile from(source);
    QFile file(path);
    if (!from.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly))
        std::abort();
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(1 << 16);
        if (chunk.isEmpty() || file.write(chunk) != chunk.size())
            std::abort();
    }
    if (!file.flush())
        std::abort();
}

int runOnce(const QString& engine, qint64 count) {
    bench::EmptyCompany company(engine, kOwner, QDate(2024, 4, 1));
    Session& s = company.session();
    db::Connection& c = s.db();
    {
        db::Transaction seeding(c);
        demo::writeRegistrationClients(s, count);
        c.execute(QStringLiteral("UPDATE %1 SET NSETRDID = 'TM' || EXCHANGE").arg(s.table(tables::CUPARA)));
        seeding.commit();
    }
    for (const char* exchange : {"USE", "MCX", "BSE"})
        if (!c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)),
                      {QLatin1String(exchange)}))
            c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, NSETRDID) VALUES (?, ?)").arg(s.table(tables::CUPARA)),
                      {QLatin1String(exchange), QStringLiteral("TM") + QLatin1String(exchange)});
    const bool server = c.engine() == db::Engine::Postgres;
    if (server) {
        c.execute(QStringLiteral("ANALYZE"));
        // An established client master has been read and vacuumed long
        // since; a freshly loaded one would make the first export alone set
        // the commit hints of every row it reads.
        c.execute(QStringLiteral("VACUUM %1").arg(s.table(tables::CUPARTYMST)));
    }
    const QString folder = company.place(QStringLiteral("ucc"));
    QDir().mkpath(folder);
    bench::Phases phases(c);
    // Both passes start from clients not yet sent. The reset is the
    // benchmark's own: no pass should find its old row versions of every
    // exchange's settings, left for a vacuum.
    const auto unsent = [&] {
        c.execute(QStringLiteral("UPDATE %1 SET EXPFLAG = NULL").arg(s.table(tables::CUPARTYMST_FIXES)));
        if (server)
            c.execute(QStringLiteral("VACUUM %1").arg(s.table(tables::CUPARTYMST_FIXES)));
    };
    qint64 plainJournalled = 0;
    for (const Export& e : kExports) {
        unsent();
        const RegistrationExchange& exchange = e.exchange();
        QString path;
        phases.measure(QLatin1String(e.name), [&] {
            if (&exchange == &nseRegistration()) {
                clients::UccFilters filters;
                filters.incremental = false;
                clients::UccExportRequest request{filters, folder, {}};
                request.newLayout = &e.layout() == &nseUciLayout();
                const clients::UccExportResult r = clients::UccExport(s).exportFile(request);
                clients::UccExport(s).markExported();
                path = r.path;
                return;
            }
            RegistrationRequest request;
            request.exchange = &exchange;
            request.layout = &e.layout();
            request.selection = screenSelection({});
            request.marksWritten = true;
            request.folder = folder;
            path = RegistrationExport(s).run(request).path;
        });
        // The plain pass marks as many clients as the export did, or it
        // would measure other work.
        const qint64 marked = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EXCHANGE = ? AND EXPFLAG = 'Y'")
                                           .arg(s.table(tables::CUPARTYMST_FIXES)),
                                       {exchange.code})
                                  .toLongLong();
        unsent();
        phases.measureYardstick(QStringLiteral("plain ") + QLatin1String(e.name), [&] {
            plainRead(s, e.layout(), exchange.code);
            db::Transaction transaction(c);
            plainWrite(path, company.place(QStringLiteral("plain.txt")));
            if (plainMarks(s, exchange.code, plainJournalled) != marked)
                std::abort();
            transaction.commit();
        });
        QFile::remove(path);
    }
    phases.print("peak KiB");
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    QList<qint64> sizes;
    for (int i = 1; i < args.size(); ++i)
        sizes << args[i].toLongLong();
    if (sizes.isEmpty())
        sizes = {10000, 100000};
    for (const QString& engine : bench::engines())
        for (qint64 clients : sizes) {
            const QHash<QString, std::pair<double, qint64>> f =
                bench::namedFiguresOf({QStringLiteral("--run"), engine, QString::number(clients)});
            std::printf("%s, %lld clients:\n", qPrintable(engine), static_cast<long long>(clients));
            bench::printRatios(f, {{"NSE earlier", "plain NSE earlier", kTarget},
                                   {"NSE new", "plain NSE new", kTarget},
                                   {"USE", "plain USE", kTarget},
                                   {"MCX old", "plain MCX old", kTarget},
                                   {"MCX new", "plain MCX new", kTarget},
                                   {"BSE", "plain BSE", kTarget}});
            std::printf("  the exports' peak resident memory: %.1f MiB\n\n",
                        f.value(QStringLiteral("peak KiB")).first / 1024);
        }
    return 0;
}
