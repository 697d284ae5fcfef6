// A margin day of a company of 10,000 and of 100,000 clients beside the
// engine's raw speed on the same rows: the day's margin files of every
// exchange (NSE MG13, MG18 and MG12, MCX-SX, USE, BSE MG13 with MG01, a line
// for every client in each client file) imported unattended; NSE's margin
// posted in contra mode "N" and again in mode "Y", each with its peak margin
// over a posted previous day that it reverses; and the customer posting of
// the same margins over a ledger of 20 posted days (two above 10,000
// clients: twenty days of 100,000 clients are 32 million ledger lines, ten
// gigabytes on SQLite); then the day's provisional shortfall penalties with
// every client short, and the clearing corporation's penalty file of every
// client posted with GST and the provisional penalties reversed; and the
// commodity desk's day: MCX's additional margin file of every client
// imported, then its daily margins (FOMARGIN) and additional margins posted
// over a posted previous day, beside the loader alone and one INSERT…SELECT
// of the same lines.
//
//   bench_margin [clients...] [--runs N]
//                           SQLite, and PostgreSQL when $VELTO_BENCH_PG names
//                           a server (scripts/bench starts one); by default
//                           10,000 and 100,000 clients; each figure the
//                           median of N runs (by default three at 10,000
//                           clients and fewer, one above), each a process
//                           of its own.
//   bench_margin --run <engine> <clients>
//                           one run: the two days' files written, the first
//                           day imported and posted and the customer
//                           posting's earlier days laid down untimed, then
//                           each phase timed beside its raw pass; prints the
//                           figures of `Figure` on one line.

#include "CommodityDay.h"
#include "MarginCompany.h"
#include "MarginDay.h"
#include "MarginPenalties.h"
#include "MarginPostings.h"
#include "RawPasses.h"
#include "../BenchDay.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::bench;

namespace {

const QDate kFirst(2012, 3, 26), kSecond(2012, 3, 27);
constexpr int kSmall = 10000;

// The days of the customer posting's ledger before the day measured.
int customerDays(int clients) { return clients <= kSmall ? 20 : 2; }

QString dayFolder(const QString& folder, int day) { return QStringLiteral("%1/%2").arg(folder).arg(day); }

// The figures of one run, in the order printed.
enum Figure {
    ImportSeconds,
    LoadSeconds,
    ImportStatements,
    ImportRows,
    PostNSeconds,
    InsertNSeconds,
    PostNStatements,
    PostNLines,
    PostYSeconds,
    InsertYSeconds,
    PostYStatements,
    PostYLines,
    CustomerSeconds,
    InsertCustomerSeconds,
    CustomerStatements,
    CustomerLines,
    ProvisionalSeconds,
    InsertProvisionalSeconds,
    ProvisionalStatements,
    ProvisionalLines,
    PenaltySeconds,
    InsertPenaltySeconds,
    PenaltyStatements,
    PenaltyLines,
    CommodityImportSeconds,
    CommodityLoadSeconds,
    CommodityImportStatements,
    CommodityImportRows,
    CommodityPostSeconds,
    CommodityInsertSeconds,
    CommodityPostStatements,
    CommodityPostLines,
    PeakKiB,
    Figures
};

int runOnce(const QString& engine, int clients) {
    QTemporaryDir folder;
    MarginCompany company(engine, clients);
    Session& s = company.session();
    db::Connection& c = s.db();
    const MarginDayFiles first = writeMarginDay(dayFolder(folder.path(), 1), kFirst, MarginCompany::codes(clients));
    const MarginDayFiles second = writeMarginDay(dayFolder(folder.path(), 2), kSecond, MarginCompany::codes(clients));
    importMarginDay(s, first, kFirst);
    postDailyMargin(s, kFirst, kFirst.addDays(-3), QStringLiteral("N"));
    seedCustomerHistory(s, kFirst, kSecond, customerDays(clients));
    setUpPenalties(s, QDate(2011, 4, 1), QDate(2012, 3, 31));
    const QString penaltyFile = writePenaltyFile(folder.path(), kSecond, MarginCompany::codes(clients));
    for (const QDate& day : {kFirst, kSecond})
        seedCommodityMargins(s, day, MarginCompany::codes(clients));
    importAdditionalMargin(
        s, writeAdditionalMarginFile(dayFolder(folder.path(), 3), kFirst, MarginCompany::codes(clients)), kFirst);
    postCommodityDay(s, kFirst, kFirst.addDays(-3));
    const QString additional =
        writeAdditionalMarginFile(dayFolder(folder.path(), 4), kSecond, MarginCompany::codes(clients));

    double f[Figures] = {};
    const auto measured = [&](Figure time, Figure statements, const std::function<void()>& pass) {
        const qint64 before = c.statementCount();
        f[time] = seconds(pass);
        f[statements] = static_cast<double>(c.statementCount() - before);
    };
    restartPeak();
    measured(ImportSeconds, ImportStatements, [&] { importMarginDay(s, second, kSecond); });
    f[LoadSeconds] = seconds([&] { f[ImportRows] = static_cast<double>(rawLoad(s, second)); });
    const auto posting = [&](Figure time, Figure raw, Figure statements, Figure lines, bool customer,
                             const std::function<void()>& post) {
        measured(time, statements, post);
        f[raw] = seconds([&] { f[lines] = static_cast<double>(rawInsert(s, kSecond, customer)); });
        dropRawCopies(s);
    };
    posting(PostNSeconds, InsertNSeconds, PostNStatements, PostNLines, false,
            [&] { postDailyMargin(s, kSecond, kFirst, QStringLiteral("N")); });
    posting(PostYSeconds, InsertYSeconds, PostYStatements, PostYLines, false,
            [&] { postDailyMargin(s, kSecond, kFirst, QStringLiteral("Y")); });
    posting(CustomerSeconds, InsertCustomerSeconds, CustomerStatements, CustomerLines, true,
            [&] { postCustomerMargin(s, kSecond, kSecond.addDays(-1)); });
    const auto penalties = [&](Figure time, Figure raw, Figure statements, Figure lines, const QString& written,
                               const std::function<void()>& post) {
        measured(time, statements, post);
        f[raw] = seconds([&] { f[lines] = static_cast<double>(rawPenaltyInsert(s, kSecond, written)); });
        dropRawCopies(s);
    };
    penalties(ProvisionalSeconds, InsertProvisionalSeconds, ProvisionalStatements, ProvisionalLines,
              QStringLiteral("SCRIPCD = 'CURPNL'"), [&] { postProvisionalPenalties(s, kSecond); });
    penalties(PenaltySeconds, InsertPenaltySeconds, PenaltyStatements, PenaltyLines,
              QStringLiteral("SCRIPCD = 'PEN' OR NARR LIKE 'Rev-%'"),
              [&] { postPenaltyFile(s, penaltyFile, kSecond); });
    measured(CommodityImportSeconds, CommodityImportStatements,
             [&] { importAdditionalMargin(s, additional, kSecond); });
    f[CommodityLoadSeconds] =
        seconds([&] { f[CommodityImportRows] = static_cast<double>(rawAdditionalLoad(s, additional)); });
    measured(CommodityPostSeconds, CommodityPostStatements, [&] { postCommodityDay(s, kSecond, kFirst); });
    f[CommodityInsertSeconds] =
        seconds([&] { f[CommodityPostLines] = static_cast<double>(rawCommodityInsert(s, kSecond)); });
    dropRawCopies(s);
    f[PeakKiB] = static_cast<double>(peakSinceRestartKiB());
    for (int i = 0; i < Figures; ++i)
        std::printf(i + 1 < Figures ? "%.6f " : "%.6f\n", f[i]);
    return 0;
}

void printHeading() {
    const int w = kRatioWidth;
    std::printf(
        "%-9s %7s %4s | %8s %7s %-*s %7s %7s | %6s %-*s %6s %7s | %6s %-*s %6s %7s | %4s %6s %-*s %6s %7s | "
        "%6s %-*s %6s %7s | %6s %-*s %6s %7s | %6s %6s %-*s %5s %7s | %6s %-*s %5s %7s | %8s\n",
        "engine", "clients", "runs", "import s", "load s", w, "ratio", "stmts", "rows", "post N", w, "ratio", "stmts",
        "lines", "post Y", w, "ratio", "stmts", "lines", "days", "cust", w, "ratio", "stmts", "lines", "prov", w,
        "ratio", "stmts", "lines", "penal", w, "ratio", "stmts", "lines", "co imp", "load s", w, "ratio", "stmts",
        "rows", "co post", w, "ratio", "stmts", "lines", "peak MiB");
}

void printRun(const QString& engine, int clients, int runs, const QList<double>& m) {
    const int w = kRatioWidth;
    const auto ratio = [](double of, double over) { return ratioText(of / over, noTarget); };
    std::printf(
        "%-9s %7d %4d | %8.2f %7.2f %-*s %7.0f %7.0f | %6.2f %-*s %6.0f %7.0f | %6.2f %-*s %6.0f %7.0f | "
        "%4d %6.2f %-*s %6.0f %7.0f | %6.2f %-*s %6.0f %7.0f | %6.2f %-*s %6.0f %7.0f | "
        "%6.2f %6.2f %-*s %5.0f %7.0f | %6.2f %-*s %5.0f %7.0f | %8.1f\n",
        qPrintable(engine), clients, runs, m[ImportSeconds], m[LoadSeconds], w,
        ratio(m[ImportSeconds], m[LoadSeconds]).c_str(), m[ImportStatements], m[ImportRows], m[PostNSeconds], w,
        ratio(m[PostNSeconds], m[InsertNSeconds]).c_str(), m[PostNStatements], m[PostNLines], m[PostYSeconds], w,
        ratio(m[PostYSeconds], m[InsertYSeconds]).c_str(), m[PostYStatements], m[PostYLines], customerDays(clients),
        m[CustomerSeconds], w, ratio(m[CustomerSeconds], m[InsertCustomerSeconds]).c_str(), m[CustomerStatements],
        m[CustomerLines], m[ProvisionalSeconds], w, ratio(m[ProvisionalSeconds], m[InsertProvisionalSeconds]).c_str(),
        m[ProvisionalStatements], m[ProvisionalLines], m[PenaltySeconds], w,
        ratio(m[PenaltySeconds], m[InsertPenaltySeconds]).c_str(), m[PenaltyStatements], m[PenaltyLines],
        m[CommodityImportSeconds], m[CommodityLoadSeconds], w,
        ratio(m[CommodityImportSeconds], m[CommodityLoadSeconds]).c_str(), m[CommodityImportStatements],
        m[CommodityImportRows], m[CommodityPostSeconds], w,
        ratio(m[CommodityPostSeconds], m[CommodityInsertSeconds]).c_str(), m[CommodityPostStatements],
        m[CommodityPostLines], m[PeakKiB] / 1024);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toInt());
    int runs = 0;
    if (const qsizetype at = args.indexOf(QStringLiteral("--runs")); at > 0 && at + 1 < args.size()) {
        runs = args[at + 1].toInt();
        args.remove(at, 2);
    }
    QList<int> sizes;
    for (qsizetype i = 1; i < args.size(); ++i)
        sizes << args[i].toInt();
    if (sizes.isEmpty())
        sizes = {kSmall, 10 * kSmall};
    printHeading();
    for (const int clients : sizes) {
        const int count = runs > 0 ? runs : clients <= kSmall ? 3 : 1;
        for (const QString& engine : engines())
            printRun(engine, clients, count,
                     medianOf({QStringLiteral("--run"), engine, QString::number(clients)}, count));
    }
    return 0;
}
