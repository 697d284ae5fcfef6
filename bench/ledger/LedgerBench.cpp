// The ledgers and final accounts over a book of 10,000 clients (by default)
// with opening balances and a year of daily bill postings, one client of
// 100,000 lines and one of 1,000, and a bank account of as many receipts as
// the big client has lines, beside the engine's raw speed on the same rows:
// a plain read of the big client's lines, of the bank account's lines and a
// plain sum of every account's balance. Each figure the median of three runs, each run a
// process of its own seeding its own company; peak resident memory (MiB) is
// measured afresh for each export. On SQLite, and on PostgreSQL when
// $VELTO_BENCH_PG names a server (scripts/bench starts one).
//
//   bench_ledger [clients [big-lines]]
#include "BenchDay.h"
#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "LedgerYear.h"
#include "PlainPass.h"
#include "accounts/BalanceLetters.h"
#include "accounts/Balances.h"
#include "accounts/BankBook.h"
#include "accounts/ClientLedger.h"
#include "accounts/ClientLedgerExports.h"
#include "accounts/DebtorsLists.h"
#include "accounts/FinLedgerFiles.h"
#include "accounts/FinalAccounts.h"
#include "accounts/LedgerReports.h"
#include "accounts/TrialRows.h"
#include "common/LedgerPosting.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

using namespace velto;
using bench::seconds;

namespace {

const QString kOwner = QStringLiteral("BENCH");
// These are references to the shared values. Binding one does not read the object, so the order in
// which the source files' globals are constructed does not matter here.
const QDate& kYearFrom = bench::kLedgerYearFrom;
const QDate& kYearTo = bench::kLedgerYearTo;
const QString& kBig = bench::kBigClient;
const QString& kMid = bench::kMidClient;
using bench::ledgerClientCode;

const QString kBank = QStringLiteral("HDFC");
// Every client's financial-ledger PDF within twelve plain writes of the same
// bytes, as every per-client PDF run.
constexpr bench::Target kLedgerFilesTarget = 12;

// The name is both the label in the table and the key by which main finds a figure for its ratios.
struct Figure {
    const char* name;
    // Seconds, or MiB where the name starts with "peak MiB".
    double value;
};

// The bank account and its receipts from the clients over the year, each a
// released bank voucher's two lines: the bank's under its "BRV" number with
// the client as counter account, and the client's. A day's receipts are
// posted in one transaction.
void seedBankReceipts(Session& s, int receipts, int clients) {
    db::Connection& c = s.db();
    bench::insertRows(
        c, s.table(tables::CUPARTYMST), QStringLiteral("PAR_CODE, PAR_NAME, GROUPCODE, GROUPLEVEL1"), 4,
        {{kBank, QStringLiteral("HDFC BANK"), QStringLiteral("Current Assets"), QStringLiteral("Bank Accounts")}});
    QList<QDate> days;
    // Mondays to Fridays only; public holidays are not left out.
    for (QDate day = kYearFrom; day <= kYearTo; day = day.addDays(1))
        if (day.dayOfWeek() <= 5)
            days << day;
    // Rounded up, so that the days can hold every receipt. With 261 weekdays, 100,000 receipts
    // make 384 a day and the last day gets the remaining 160. Ten receipts make one a day, and the
    // days after the tenth post nothing.
    const int perDay = (receipts + int(days.size()) - 1) / int(days.size());
    int posted = 0;
    for (const QDate& day : days) {
        db::Transaction work(c);
        LedgerJournal journal(s, work);
        // `posted` runs on across the days and ends the loop once all receipts are written. It
        // also numbers the vouchers, cheques and control numbers, so it must not start again with
        // each day.
        for (int k = 0; k < perDay && posted < receipts; ++k, ++posted) {
            // The receipts go round the clients in turn: 100,000 receipts over 10,000 clients are
            // ten each. `clients` must be above zero for the remainder.
            const QString client = ledgerClientCode(posted % clients);
            // The number is filled with zeros to seven digits, so the first receipt is BRV0000001
            // with control number 1.
            const QString voucher = QStringLiteral("BRV%1").arg(posted + 1, 7, 10, QLatin1Char('0'));
            const double amount = 1000 + posted % 9000;
            // Builds one of the voucher's two lines. It is called twice with the accounts swapped
            // and the same amount, as a debit of the bank and a credit of the client, so that each
            // entry balances.
            const auto side = [&](const QString& account, const QString& other, double debit, double credit) {
                LedgerLine l = bench::ledgerLine(account, debit, credit, voucher,
                                                 QStringLiteral("Received from ") + client, QStringLiteral("V"));
                l.counterAccount = other;
                l.chequeNo = QString::number(100000 + posted);
                return l;
            };
            LedgerEntry e;
            e.key = voucher;
            e.date = day;
            e.numbering = ControlNumbers::Given;
            e.controlNo = posted + 1;
            e.lines << side(kBank, client, amount, 0) << side(client, kBank, 0, amount);
            journal.add(e);
        }
        // The journal writes within `work`, so it is closed before that transaction is committed.
        journal.close();
        work.commit();
    }
    // The receipts add two lines each to the ledger, and the planner should know of them before
    // the bank book is timed.
    c.dialect().refreshStatistics(c, s.owner(tables::PARTYTRN), schema::BooksUpkeep::table(tables::PARTYTRN).text());
}

// Showing, printing and exporting all take their request from here, so that their figures cover
// the same client lines and the same dates.
accounts::ClientLedgerRequest ledgerOf(const QString& client) {
    accounts::ClientLedgerRequest r;
    r.client = client;
    r.from = kYearFrom;
    r.to = kYearTo;
    return r;
}

// Thrown from the page callback to stop the layout. It carries nothing, and only firstPage catches
// it.
struct FirstPage {};

// The printed ledger up to its first page, as Print starts it.
void firstPage(const Session& s, const QString& client) {
    const auto printed = accounts::financialLedgerReport(s, accounts::printedClientLedger(ledgerOf(client)));
    try {
        // The callback gets a page at a time, and throwing at the first one leaves the others
        // unmade. A ledger without pages never calls it, and the function then simply returns.
        printed->textPages(accounts::kLedgerText, [](const QString&) { throw FirstPage{}; });
    } catch (const FirstPage&) {
    }
}

// Runs every pass once on a fresh company. main joins values to names by position, from two
// separate runs, so the figures must come in the same order and number whatever the engine and the
// sizes. A figure pushed only for some sizes would shift all that follow.
std::vector<Figure> run(const QString& engine, int clients, int bigLines) {
    bench::EmptyCompany company(engine, kOwner, kYearFrom);
    Session& s = company.session();
    std::vector<Figure> out;
    out.push_back({"seeding", seconds([&] { bench::seedLedgerYear(s, clients, bigLines); })});
    const auto show = [&](const QString& client) {
        // The lines are thrown away, but their count is checked: an empty ledger would otherwise
        // give a very good time for no work.
        if (accounts::showClientLedger(s, ledgerOf(client), [](const accounts::ClientLedgerLine&) {}).lines == 0)
            qFatal("the ledger of %s is empty", qPrintable(client));
    };
    // The client in the middle of the numbering, number 5,000 of 10,000.
    out.push_back({"show, average client", seconds([&] { show(ledgerClientCode(clients / 2)); })});
    out.push_back({"first page, average client", seconds([&] { firstPage(s, ledgerClientCode(clients / 2)); })});
    out.push_back({"show, big client", seconds([&] { show(kBig); })});
    out.push_back({"first page, big client", seconds([&] { firstPage(s, kBig); })});
    out.push_back({"raw read of the big client's lines", seconds([&] {
                       auto q =
                           s.db().query(QStringLiteral("SELECT * FROM %1 WHERE PARTY_CD = ? ORDER BY WDATE, ROW_ID")
                                            .arg(bench::plainLedger(s)),
                                        {kBig});
                       // Every column of every row is taken, so the yardstick pays for fetching
                       // the values and not just for stepping over the rows.
                       while (q.next())
                           for (int i = 0; i < q.columnCount(); ++i)
                               q.value(i);
                   })});
    // Seeded only now, so the figures above are for a ledger without receipts. From here on the
    // book also holds the bank's lines and the clients' matching credits.
    seedBankReceipts(s, bigLines, clients);
    accounts::BookRequest book;
    book.bankCode = kBank;
    book.from = kYearFrom;
    book.to = kYearTo;
    book.byDate = true;
    out.push_back({"bank book, the bank account",
                   seconds([&] { accounts::bookRows(s, book).open([](const QVariantList&) {}); })});
    out.push_back({"raw read of the bank account's lines", seconds([&] {
                       // Names the eight columns it needs, where the big client's raw read takes
                       // the whole row.
                       auto q = s.db().query(QStringLiteral("SELECT WDATE, PARTY_CD, ETAX_CLIENT, NARR, DEBIT, CREDIT, "
                                                            "BILLNO, CHQNO FROM %1 WHERE PARTY_CD = ? ORDER BY WDATE")
                                                 .arg(bench::plainLedger(s)),
                                             {kBank});
                       while (q.next())
                           for (int i = 0; i < q.columnCount(); ++i)
                               q.value(i);
                   })});
    // The 1,000-line ledger first: memory the big one's exports leave with
    // the process would otherwise count as the small one's peak.
    for (const QString& client : {kMid, kBig}) {
        const bool big = client == kBig;
        const auto printed = accounts::financialLedgerReport(s, accounts::printedClientLedger(ledgerOf(client)));
        // Runs one export with the peak restarted just before it. Both ledgers add a memory
        // figure, but only the big one adds its time, so the name of the time is never used for
        // the 1,000-line ledger. The loop adds nine figures in all, three and then six.
        const auto measured = [&](const char* name, const char* memory, const std::function<void()>& work) {
            bench::restartPeak();
            const double t = seconds(work);
            if (big)
                out.push_back({name, t});
            out.push_back({memory, bench::peakSinceRestartKiB() / 1024.0});
        };
        measured("text export, big client", big ? "peak MiB, big text" : "peak MiB, 1,000-line text",
                 [&] { printed->exportText(company.place(QStringLiteral("ledger.txt")), accounts::kLedgerText); });
        measured("PDF export, big client", big ? "peak MiB, big PDF" : "peak MiB, 1,000-line PDF",
                 [&] { printed->exportPdf(company.place(QStringLiteral("ledger.pdf"))); });
        measured("xlsx export, big client", big ? "peak MiB, big xlsx" : "peak MiB, 1,000-line xlsx", [&] {
            accounts::exportClientLedgerSheet(s, ledgerOf(client), client, company.place(QStringLiteral("ledger.xls")));
        });
    }
    // The PDF files, the form the clients are mailed, which only clients
    // with an address get.
    s.db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = ? WHERE PAR_CODE <> ?").arg(s.table(tables::CUPARTYMST)),
                   {QStringLiteral("accounts@example.com"), kBank});
    accounts::FinLedgerFileOptions files;
    files.exportPath = company.place(QStringLiteral("files"));
    files.applicationFolder = company.place(QString());
    files.pdf = true;
    // The folder is made before the clock starts; the sizes of the files in it are read further
    // down.
    QDir().mkpath(files.exportPath);
    // Kept as a lambda because the same work is timed twice, once as it normally runs and once
    // held to one core.
    const auto ledgerFiles = [&] {
        accounts::FinLedgerRequest r;
        r.from = kYearFrom;
        r.to = kYearTo;
        const auto done = accounts::exportFinancialLedgerFiles(s, r, files);
        // A run that left clients out would look fast, so fewer files than clients ends the
        // process.
        if (done.written.size() < clients)
            qFatal("%lld ledger files written", qlonglong(done.written.size()));
    };
    out.push_back({"financial-ledger files, all clients", seconds(ledgerFiles)});
    // Has to come after the export, since it takes the sizes of the files written there and writes
    // as many bytes to another folder.
    out.push_back({"plain write of the ledger files",
                   bench::plainFilesWrite(company.place(QStringLiteral("plain")), bench::fileSizes(files.exportPath))});
    out.push_back({"financial-ledger files, one core", bench::secondsOnOneCore(ledgerFiles)});
    accounts::BalanceOptions all;
    all.to = kYearTo;
    out.push_back({"trial balance", seconds([&] { accounts::trialBalance(s, all); })});
    out.push_back({"raw sum of every account", seconds([&] {
                       // The engine does the adding up, and the loop only fetches one total for
                       // each account. This is the yardstick of the trial balances and the
                       // letters.
                       auto q = s.db().query(QStringLiteral("SELECT PARTY_CD, %1 FROM %2 GROUP BY PARTY_CD")
                                                 .arg(balancePaiseSql(s.db().dialect()), bench::plainLedger(s)));
                       while (q.next())
                           q.value(1);
                   })});
    accounts::TrialRequest asOn;
    asOn.to = kYearTo;
    // Starts as a copy, so it has the same closing date and differs only in opening on 1 October,
    // halfway through the year.
    accounts::TrialRequest period = asOn;
    period.period = true;
    period.from = QDate(2024, 10, 1);
    out.push_back({"trial balance rows, as on", seconds([&] { accounts::trialRows(s, asOn); })});
    out.push_back({"trial balance rows, a period", seconds([&] { accounts::trialRows(s, period); })});
    accounts::BalanceLetterRequest letters;
    letters.asOn = kYearTo;
    letters.subGroup.clear();
    // collect is inside the timed lambda here and in the reports below, so that gathering the rows
    // counts as part of the report.
    out.push_back({"every client's letter", seconds([&] { accounts::balanceLetterRows(s, letters).collect(); })});
    out.push_back({"balance sheet", seconds([&] { accounts::balanceSheetGrid(s, {{}, kYearTo}); })});
    out.push_back(
        {"profit and loss", seconds([&] { accounts::profitLossRows(s, QStringLiteral("All"), kYearTo).collect(); })});
    accounts::DebtorsRequest debtors;
    debtors.asOn = kYearTo;
    out.push_back({"debtors list", seconds([&] { accounts::debtorsList(s, debtors).collect(); })});
    accounts::AgeWiseRequest aged;
    aged.asOn = kYearTo;
    out.push_back({"age-wise list", seconds([&] { accounts::ageWiseList(s, aged).collect(); })});
    return out;
}

}  // namespace

// The parent starts this program again for each measured run, with "run", the engine, the clients
// and the big client's lines. It then prints the medians and their ratios.
int main(int argc, char** argv) {
    // The PDF export lays text out with fonts: a GUI application without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plugin in this constructor, so the variable has to be set before it.
    // A value already in the environment is kept.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && args[1] == QLatin1String("run")) {
        const auto figures = run(args[2], args[3].toInt(), args[4].toInt());
        // Only the values are printed, on one line with spaces between them. The parent knows them
        // by their place, so no other output may go there.
        for (size_t i = 0; i < figures.size(); ++i)
            std::printf(i ? " %.3f" : "%.3f", figures[i].value);
        std::printf("\n");
        return 0;
    }
    const int clients = args.size() > 1 ? args[1].toInt() : 10000;
    const int bigLines = args.size() > 2 ? args[2].toInt() : 100000;
    // The names of the figures, from a run of the smallest book.
    std::vector<Figure> names = run(QStringLiteral("sqlite"), 10, 10);
    const QStringList engines = bench::engines();
    std::vector<QList<double>> medians;
    for (const QString& engine : engines)
        medians.push_back(
            bench::medianOfThree({QStringLiteral("run"), engine, QString::number(clients), QString::number(bigLines)}));
    std::printf("%d clients, a year of daily bills, a client of %d lines; seconds unless MiB\n", clients, bigLines);
    std::printf("%-38s", "");
    for (const QString& engine : engines)
        std::printf(" %10s", qPrintable(engine));
    std::printf("\n");
    for (size_t f = 0; f < names.size(); ++f) {
        std::printf("%-38s", names[f].name);
        // The list's value() answers 0 for a place it does not have, so a list that is too short
        // shows as 0.00 in the table.
        for (const auto& m : medians)
            std::printf(" %10.2f", m.value(qsizetype(f)));
        std::printf("\n");
    }
    for (size_t e = 0; e < medians.size(); ++e) {
        // Finds a figure of this engine by its exact text and answers 0 for a name it does not
        // know. Whoever rewords a figure in run has to reword it in the ratios below too, or a
        // yardstick of 0 is divided by.
        const auto at = [&](const char* name) {
            for (size_t f = 0; f < names.size(); ++f)
                if (qstrcmp(names[f].name, name) == 0)
                    return medians[e].value(qsizetype(f));
            return 0.0;
        };
        // Divides one median by another, which is not the median of three ratios. A show of 0.50 s
        // over a raw read of 0.20 s gives 2.5.
        const auto ratio = [&](const char* phase, const char* yardstick) {
            return bench::ratioText(at(phase) / at(yardstick), bench::noTarget);
        };
        std::printf("%s: show of the big client over its raw read %s; trial balance over the raw sum %s\n",
                    qPrintable(engines[e]), ratio("show, big client", "raw read of the big client's lines").c_str(),
                    ratio("trial balance", "raw sum of every account").c_str());
        std::printf("%s: bank book over the raw read of its lines %s\n", qPrintable(engines[e]),
                    ratio("bank book, the bank account", "raw read of the bank account's lines").c_str());
        // The one ratio here that is held to a target: files in 2.4 s against a plain write in 0.3
        // s are 8 times, within the twelve.
        std::printf("%s: financial-ledger files over a plain write of the same bytes %s\n", qPrintable(engines[e]),
                    bench::ratioText(at("financial-ledger files, all clients") / at("plain write of the ledger files"),
                                     kLedgerFilesTarget)
                        .c_str());
        // Here the larger number is the better one. With 40 s on one core and 8 s on the workers
        // it is 5, so the workers make the run five times as fast.
        std::printf("%s: financial-ledger files on one core over the run on its workers (eight at most) %s\n",
                    qPrintable(engines[e]),
                    bench::ratioText(at("financial-ledger files, one core") / at("financial-ledger files, all clients"),
                                     bench::noTarget)
                        .c_str());
        const char* sum = "raw sum of every account";
        std::printf("%s: over the raw sum, trial balance rows %s (as on) and %s (a period), every client's letter %s\n",
                    qPrintable(engines[e]), ratio("trial balance rows, as on", sum).c_str(),
                    ratio("trial balance rows, a period", sum).c_str(), ratio("every client's letter", sum).c_str());
    }
    return 0;
}
