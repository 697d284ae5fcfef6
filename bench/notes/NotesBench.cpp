// A day's contract notes, numbered and then written in NSE's layout of 2013,
// beside the engine's raw speed on the same rows: one plain read of the
// day's trades in client order, and a plain write of as many files of the
// same sizes as the notes with the one flush of the disk the day's notes
// make. A generated NSE day of 10,000 clients.
//
//   bench_notes [trades...]   by default 100,000 and 1,000,000 trades; on
//                             SQLite, and on PostgreSQL when $VELTO_BENCH_PG
//                             names a server (scripts/bench starts one). Each
//                             figure is the median of three runs, each a
//                             process of its own with its own peak memory.
//   bench_notes --run <engine> <trades>
//                             one run; prints the seconds of the numbering,
//                             of the notes, of the plain read and of the plain
//                             write, the notes written, the bytes written and
//                             the peak KiB.
//   bench_notes custodian [trades...]
//                             the custodian notes (CustodianNotesBench.cpp).
//   bench_notes text [trades...]
//                             the firms' text notes (TextNotesBench.cpp).
//   bench_notes client [trades...]
//                             one client's note by "Selective Client "
//                             (OneClientNote.h); the default run ends with it
//                             at the same sizes.

#include "BenchDay.h"
#include "CustodianNotesBench.h"
#include "NotesDay.h"
#include "OneClientNote.h"
#include "PlainPass.h"
#include "TextNotesBench.h"
#include "contracts/ContractNoteRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace velto;

namespace {

// The numbering and the notes together within three plain reads and writes.
constexpr bench::Target kTarget = 3;

int runOnce(const QString& engine, qint64 trades) {
    bench::EmptyCompany company(engine, bench::kNotesOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    bench::writeNotesDay(s, trades);
    qint64 read = 0;
    const double readSeconds = bench::plainTradeRead(s, bench::kNotesDay, bench::kNotesExchange, &read);
    if (read != trades)
        qFatal("%lld trades read", static_cast<long long>(read));

    QElapsedTimer timer;
    timer.start();
    bench::numberNotesDay(s);
    const double numberingSeconds = timer.nsecsElapsed() / 1e9;

    timer.restart();
    contracts::NoteRunRequest notes;
    notes.exchange = bench::kNotesExchange;
    notes.from = notes.to = bench::kNotesDay;
    notes.folder = company.place(QStringLiteral("notes"));
    notes.applicationFolder = company.place(QString());
    notes.nseNew = true;
    notes.options.ledgerNet = false;
    contracts::readNoteSettings(notes.applicationFolder, notes.options);
    const contracts::NoteRunResult written = contracts::ContractNoteRun(s).run(notes);
    if (written.failed() || written.generated != bench::kClients)
        qFatal("%d notes written: %s", written.generated, qPrintable(written.message.text));
    const double notesSeconds = timer.nsecsElapsed() / 1e9;
    const long peak = bench::peakKiB();

    const bench::PlainNotesWrite plain = bench::plainRewriteOf(notes.folder, company.place(QStringLiteral("plain")));
    std::printf("%.6f %.6f %.6f %.6f %d %lld %ld\n", numberingSeconds, notesSeconds, readSeconds, plain.seconds,
                written.generated, static_cast<long long>(plain.bytes), peak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    if (args.size() == 4 && args[1] == QLatin1String("--run-custodian"))
        return custodianNotesRun(args[2], args[3].toLongLong());
    if (args.size() >= 2 && args[1] == QLatin1String("custodian"))
        return custodianNotesTable(args.mid(1));
    if (args.size() == 4 && args[1] == QLatin1String("--run-text"))
        return textNotesRun(args[2], args[3].toLongLong());
    if (args.size() >= 2 && args[1] == QLatin1String("text"))
        return textNotesTable(args.mid(1));
    if (args.size() == 4 && args[1] == QLatin1String("--client-run"))
        return bench::oneClientNoteRun(args[2], args[3].toLongLong());
    if (args.size() >= 2 && args[1] == QLatin1String("client")) {
        bench::oneClientNoteReport(bench::sizesFrom(args.mid(1)));
        return 0;
    }
    std::printf("%-9s %9s %11s %8s %8s %8s %8s %8s %8s %-*s %9s\n", "engine", "trades", "numbering s", "notes s",
                "notes/s", "MB", "read s", "write s", "plain s", bench::kRatioWidth, "ratio", "peak MiB");
    for (const qint64 trades : bench::sizesFrom(args)) {
        for (const QString& engine : bench::engines()) {
            const QList<double> m = bench::medianOfThree({QStringLiteral("--run"), engine, QString::number(trades)});
            const double plain = m[2] + m[3];
            std::printf("%-9s %9lld %11.2f %8.2f %8.0f %8.1f %8.2f %8.2f %8.2f %-*s %9.1f\n", qPrintable(engine),
                        static_cast<long long>(trades), m[0], m[1], m[4] / m[1], m[5] / 1e6, m[2], m[3], plain,
                        bench::kRatioWidth, bench::ratioText((m[0] + m[1]) / plain, kTarget).c_str(), m[6] / 1024);
            std::fflush(stdout);
        }
    }
    std::printf("\n");
    bench::oneClientNoteReport(bench::sizesFrom(args));
    return 0;
}
