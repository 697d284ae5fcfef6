// The client-wise net position over a generated NSE day of 10,000 clients,
// imported untimed: the View's rows read through, the batch export of every
// client's file and the PDF export of every client, beside the engine's raw
// speed on the same rows: a plain grouped read of each client's net per
// contract, and a plain write of as many files as each export wrote, of the
// same sizes.
//
//   bench_netposition [trades...]  by default 100,000 and 1,000,000 trades; on
//                                  SQLite, and on PostgreSQL when
//                                  $VELTO_BENCH_PG names a server. One run of
//                                  each, in a process of its own.
//   bench_netposition --run <engine> <trades>
//                                  one run; prints the seconds, statements and
//                                  peak KiB of the view, the batch export and
//                                  the PDF export, then the seconds of the
//                                  plain read and the plain writes.

#include "BenchDay.h"
#include "BenchRuns.h"
#include "PlainPass.h"
#include "batch/ClientNetPositionExport.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"
#include "reports/netposition/NetPositionBatchWriter.h"
#include "reports/netposition/NetPositionExport.h"
#include "reports/netposition/NetPositionReport.h"
#include "schema/Tables.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace velto;
using namespace velto::reports::netposition;

namespace {

const QString kNse = QStringLiteral("NSE");
// The View within four plain grouped reads; every client's PDF within twelve
// plain writes of the same bytes. The batch export has no target written.
constexpr bench::Target kViewTarget = 4;
constexpr bench::Target kPdfTarget = 12;

// Each client's net per contract, grouped and read forward: no prices, no
// layers. The same trades as the View's: the broker's mirror of each trade
// is no client's position, and summing it too made the yardstick twice the
// View's rows.
double plainGroupedRead(Session& s) {
    const QString own = GetOwnCmId(s, kNse);
    return bench::seconds([&] {
        auto q = s.db().query(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, SUM(TRN_QTY), SUM(TRN_QTY * TRADEPRICE) "
                                             "FROM %1 WHERE TRADE_DATE <= ? AND EXCHANGE = ? AND CLIENTCODE <> ? "
                                             "GROUP BY CLIENTCODE, SECURITYNAME ORDER BY CLIENTCODE, SECURITYNAME")
                                  .arg(s.table(tables::CUTRNMAST)),
                              {bench::kDay, kNse, own});
        double sum = 0;
        while (q.next())
            sum += q.number(2);
        if (sum == 0.5)
            std::printf("\n");
    });
}

int runOnce(const QString& engine, qint64 trades) {
    bench::Company company(engine);
    Session& s = company.session();
    bench::importGeneratedDay(company, trades);
    bench::priceEveryContract(s);
    for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "CUDAILYPRICE"})
        s.db().dialect().refreshStatistics(s.db(), bench::kOwner, QString::fromLatin1(table));
    // Once untimed: the first reader of the rows the import has just written
    // (the server marks each one as it first reads it, the pages come into
    // the cache) was the View alone, timed first, while the plain read came
    // last to a settled book.
    plainGroupedRead(s);

    NetPositionSelection selection = NetPositionSelection::openingDefaults(s.vars, kNse, bench::kDay);
    qint64 rows = 0;
    const bench::PassFigures view =
        bench::measurePass(s, [&] { netPositionData(s, selection).open([&](const QVariantList&) { ++rows; }); });

    const QString exportPath = company.empty().place(QStringLiteral("export"));
    QDir().mkpath(exportPath);
    NetPositionBatchWriter writer;
    batch::ClientNetPositionRequest request;
    request.exportPath = exportPath;
    request.branch = QStringLiteral("All");
    request.exchange = kNse;
    request.asOn = bench::kDay;
    batch::ClientNetPositionResult result;
    const bench::PassFigures batchExport =
        bench::measurePass(s, [&] { result = batch::ClientNetPositionExport(s, &writer).run(request, bench::kDay); });
    if (result.failed())
        qFatal("the batch export failed: %s", qPrintable(result.message.text));
    const QList<qint64> sizes = bench::fileSizes(exportPath);

    const QString app = company.empty().place(QStringLiteral("app"));
    QDir().mkpath(app);
    selection.exportPdf = true;
    const bench::PassFigures pdf = bench::measurePass(s, [&] {
        exportNetPosition(s, selection, app, bench::kDay, QDir(app).filePath(QStringLiteral("netposition.pdf")));
    });

    const QList<qint64> pdfSizes = bench::fileSizes(app);

    const double plainRead = plainGroupedRead(s);
    const double plainWrite = bench::plainFilesWrite(company.empty().place(QStringLiteral("plain")), sizes);
    const double plainPdfWrite = bench::plainFilesWrite(company.empty().place(QStringLiteral("plainpdf")), pdfSizes);
    std::printf("%.6f %lld %ld %.6f %lld %ld %.6f %lld %ld %.6f %.6f %lld %lld %.6f\n", view.seconds,
                static_cast<long long>(view.statements), view.peakKiB, batchExport.seconds,
                static_cast<long long>(batchExport.statements), batchExport.peakKiB, pdf.seconds,
                static_cast<long long>(pdf.statements), pdf.peakKiB, plainRead, plainWrite,
                static_cast<long long>(rows), static_cast<long long>(sizes.size()), plainPdfWrite);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The PDFs are drawn with fonts: a GUI application without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    const int w = bench::kRatioWidth;
    std::printf("%-9s %9s %7s %6s %5s %-*s %8s %6s %5s %-*s %8s %6s %-*s %6s %7s %7s %7s %7s %7s\n", "engine", "trades",
                "rows", "view s", "stmts", w, "ratio", "batch s", "files", "stmts", w, "ratio", "pdf s", "stmts", w,
                "ratio", "plain r", "plain w", "plain p", "viewMiB", "batchMiB", "pdfMiB");
    for (const qint64 trades : bench::sizesFrom(args)) {
        for (const QString& engine : bench::engines()) {
            const QList<double> m = bench::medianOf({QStringLiteral("--run"), engine, QString::number(trades)}, 1);
            std::printf(
                "%-9s %9lld %7.0f %6.2f %5.0f %-*s %8.2f %6.0f %5.0f %-*s %8.2f %6.0f %-*s %6.2f %7.2f "
                "%7.2f %7.1f %7.1f %7.1f\n",
                qPrintable(engine), static_cast<long long>(trades), m[11], m[0], m[1], w,
                bench::ratioText(m[0] / m[9], kViewTarget).c_str(), m[3], m[12], m[4], w,
                bench::ratioText(m[3] / m[10], bench::noTarget).c_str(), m[6], m[7], w,
                bench::ratioText(m[6] / m[13], kPdfTarget).c_str(), m[9], m[10], m[13], m[2] / 1024, m[5] / 1024,
                m[8] / 1024);
            std::fflush(stdout);
        }
    }
    return 0;
}
