// "Risk Parameter Import" of a SPAN file of 100,000 and of 500,000 option
// rows, beside the engine's own bulk load of the rows it wrote, on the same
// run: the import's seconds, their ratio to the raw load's and the import's
// peak memory, which grows with the file only by the eight to sixteen bytes
// a contract that the check for contracts given twice keeps (some 12 MiB at
// 500,000 options).
//
//   bench_riskparams [rows...]   SQLite, and PostgreSQL when $VELTO_BENCH_PG
//                                names a server (scripts/bench starts one);
//                                each figure the median of three runs, each
//                                a process of its own.
//   bench_riskparams --run <engine> <rows>
//                                one run: the file written untimed, then the
//                                import and the raw load, each timed; prints
//                                "import-s raw-s peak-KiB".

#include "../BenchDay.h"
#include "../EmptyCompany.h"
#include "../PlainPass.h"
#include "demo/files/SpanFiles.h"
#include "margin/risk/RiskParameterImport.h"
#include "margin/risk/RiskParameterTable.h"
#include "schema/Tables.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace velto;
using namespace velto::bench;

namespace {

int runOnce(const QString& engine, qint64 rows) {
    EmptyCompany company(engine, kOwner, QDate(2024, 4, 1));
    Session& s = company.session();
    const QString path = company.place(QStringLiteral("span.xml"));
    demo::writeSpanFile(path, rows);
    restartPeak();
    margin::RiskParameterImportResult result;
    const double import = seconds([&] {
        result = margin::RiskParameterImport(s).run({QStringLiteral("NSE"), path, QStringLiteral("24-12-2024")});
    });
    const long peak = peakSinceRestartKiB();
    if (result.outcome != Outcome::Done)
        qFatal("the import did not commit: %s", qPrintable(result.message.text));
    QFile::remove(path);
    // The import writes under the table's (EXCHANGE, SYMBOL) index, so the
    // raw load writes under it too.
    const double raw = engineLoadOf(company, margin::riskParameterOwner(s), tables::CUREPCAT_PARAM_FILE.text(),
                                    QStringLiteral("1 = 1"), {}, nullptr, CopyIndexes::Yes);
    std::printf("%.6f %.6f %ld\n", import, raw, peak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    QList<qint64> sizes;
    for (qsizetype i = 1; i < args.size(); ++i)
        sizes << args[i].toLongLong();
    if (sizes.isEmpty())
        sizes = {100000, 500000};
    std::printf("%-9s %9s %9s %7s %-*s %9s\n", "engine", "options", "import s", "raw s", kRatioWidth, "ratio",
                "peak MiB");
    for (const QString& engine : engines())
        for (const qint64 rows : sizes) {
            const QList<double> m = medianOfThree({QStringLiteral("--run"), engine, QString::number(rows)});
            std::printf("%-9s %9lld %9.2f %7.2f %-*s %9.1f\n", qPrintable(engine), static_cast<long long>(rows), m[0],
                        m[1], kRatioWidth, ratioText(m[0] / m[1], noTarget).c_str(), m[2] / 1024);
            std::fflush(stdout);
        }
    return 0;
}
