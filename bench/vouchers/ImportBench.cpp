// The voucher sheets' import and Proceed, with the release at once, beside
// the plain set-based write of the same voucher, ledger and log rows: a bank
// sheet of 10,000 rows and a journal sheet of half as many (by default).
//
//   bench_vouchers import [bank rows]
#include "ImportBench.h"

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "accounts/VoucherImport.h"
#include "platform/db/RowInserts.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "schema/Tables.h"

#include <QElapsedTimer>
#include <cstdio>

using namespace velto;

namespace {

// The one voucher date of the run: the dated cells of both sheets and the rows of the plain write
// all carry it.
const QDate kDay(2024, 4, 5);
// Fewer clients than rows, so the accounts repeat: at 10,000 bank rows each client gets 50 of
// them.
constexpr int kClients = 200;

// Wraps `i` round the seeded clients and pads it to four digits: 0 gives C0001, 199 gives C0200
// and 200 gives C0001 again. Any non-negative row number therefore names an account that seed()
// has inserted.
QString client(int i) { return QStringLiteral("C%1").arg(i % kClients + 1, 4, 10, QLatin1Char('0')); }

// Must run once on a fresh company, before any sheet is imported, since the sheets name the
// accounts it inserts.
void seed(Session& s) {
    // One flat list of values, three to a row in the order of the INSERT's columns: 200 clients
    // and the bank make 201 rows, or 603 values.
    db::Params parties;
    for (int i = 0; i < kClients; ++i)
        parties.add(client(i)).add(QStringLiteral("Client ") + client(i)).add(QStringLiteral("Sundry Debtors"));
    // The code must stay the one writeBankSheet() puts under BankCode.
    parties.add(QStringLiteral("HDFC")).add(QStringLiteral("HDFC Bank")).add(QStringLiteral("Bank Accounts"));
    db::insertRows(s.db(),
                   QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, GROUPCODE)").arg(s.table(tables::CUPARTYMST)), 3,
                   parties);
    for (const char* type : {"BRV", "BPV", "JV"})
        s.db().execute(
            QStringLiteral("INSERT INTO %1 (SERIES, VOUTYPE) VALUES ('A0424', ?)").arg(s.table(tables::VOU_SERIES)),
            {QString::fromLatin1(type)});
    s.db().execute(QStringLiteral("UPDATE %1 SET VOUCHERFLAG = 'N'").arg(s.table(tables::CUPARA)));
}

// The desk's sheets: bank receipts and payments one line a row, journals a
// debit and a credit account a row.
void writeBankSheet(const QString& path, int rows) {
    sheet::SheetWriter out(path);
    const QStringList heading{"BankCode", "Date", "Client", "Chqno", "Narr", "filetype", "Amount", "Exch"};
    for (int col = 0; col < heading.size(); ++col)
        out.setText(0, col, heading[col]);
    // Row 0 holds the heading, so data starts at row 1 and `rows` counts data rows only. The
    // column numbers below follow the order of `heading`; moving a heading means moving its cell
    // too.
    for (int i = 1; i <= rows; ++i) {
        out.setText(i, 0, QStringLiteral("HDFC"));
        out.setDate(i, 1, kDay);
        out.setText(i, 2, client(i));
        // A different cheque number on every row, from 100001 up.
        out.setNumber(i, 3, 100000 + i);
        out.setText(i, 4, QStringLiteral("Funds of the day"));
        // Odd rows are receipts and even rows payments, so both kinds are mixed through the sheet.
        out.setText(i, 5, i % 2 ? QStringLiteral("R") : QStringLiteral("P"));
        // Amounts run from 1000.25 to 1976.25 and start over every 977 rows: row 1 has 1001.25,
        // row 977 has 1000.25.
        out.setNumber(i, 6, 1000 + i % 977 + 0.25);
        out.setText(i, 7, QStringLiteral("NSE"));
    }
    out.finish();
}

void writeJournalSheet(const QString& path, int rows) {
    sheet::SheetWriter out(path);
    const QStringList heading{"Date", "Client", "ContraCode", "Amount", "Narr", "Exch"};
    for (int col = 0; col < heading.size(); ++col)
        out.setText(0, col, heading[col]);
    for (int i = 1; i <= rows; ++i) {
        out.setDate(i, 0, kDay);
        out.setText(i, 1, client(i));
        // The next client round, so the two accounts of a row always differ: row 199 pairs C0200
        // with C0001.
        out.setText(i, 2, client(i + 1));
        out.setNumber(i, 3, 500 + i % 311);
        out.setText(i, 4, QStringLiteral("Transfer"));
        out.setText(i, 5, QStringLiteral("NSE"));
    }
    out.finish();
}

struct Pass {
    double seconds = 0;
    qint64 statements = 0;
};

// Times the two steps as one figure; the sheet is already written by then. `vouchers` is the
// number of data rows, as each row is expected to become one released voucher. A shortfall ends
// the program, so no figure is printed for a partial run.
Pass importAndProceed(Session& s, const QString& path, accounts::SheetLayout layout, int vouchers) {
    QElapsedTimer clock;
    clock.start();
    const qint64 before = s.db().statementCount();
    const auto imported = accounts::importVoucherSheet(s, {path, layout, false, {}});
    if (!imported.staged)
        qFatal("the sheet was not staged: %s", qPrintable(imported.message ? imported.message->text : QString()));
    // Proceed takes up the run that the import has just staged, so the two calls can't be swapped.
    const auto proceeded = accounts::proceedImportedVouchers(s, {imported.run, path, false});
    if (proceeded.voucherNos.size() != vouchers)
        qFatal("%lld of %d vouchers released: %s", static_cast<long long>(proceeded.voucherNos.size()), vouchers,
               qPrintable(proceeded.message.text));
    return {clock.elapsed() / 1000.0, s.db().statementCount() - before};
}

// The rows Proceed leaves, written by plain multi-row inserts in one
// transaction: the voucher lines, their ledger lines (a bank line and its
// contra, a journal's two lines) and the log rows of the save and the release.
double plainPass(Session& s, int vouchers, bool journal) {
    QElapsedTimer clock;
    clock.start();
    db::Transaction work(s.db());
    // A journal voucher has two lines and a bank voucher one: 5,000 journals give 10,000 lines, as
    // do 10,000 bank vouchers.
    const int lines = journal ? 2 * vouchers : vouchers;
    db::Params file, ledger, log;
    for (int i = 0; i < lines; ++i) {
        const double control = 900000 + (journal ? i / 2 : i), amount = 1000 + i % 977;
        file.add(control).add(QStringLiteral("RAW")).add(kDay).add(QStringLiteral("RAW")).add(client(i)).add(amount);
        // A bank line gets two ledger rows; a journal line gets one, its partner being the
        // voucher's other line.
        for (int side = 0; side < 2 && (side == 0 || !journal); ++side)
            ledger.add(control).add(kDay).add(QStringLiteral("RAW")).add(client(i)).add(amount);
        // Three log rows a bank line, two a journal line: 10,000 bank vouchers log 30,000 rows,
        // 5,000 journals 20,000.
        for (int event = 0; event < (journal ? 2 : 3); ++event)
            log.add(control).add(kDay).add(QStringLiteral("RAW")).add(client(i)).add(amount);
    }
    db::insertRows(s.db(),
                   QStringLiteral("INSERT INTO %1 (CONTROLNO, VOUTYPE, VOUDATE, VOUNO, CLIENTCODE, DEBIT)")
                       .arg(s.table(tables::VOUFILE)),
                   6, file);
    db::insertRows(
        s.db(),
        QStringLiteral("INSERT INTO %1 (CONTROLNO, WDATE, BILLNO, PARTY_CD, DEBIT)").arg(s.table(tables::PARTYTRN)), 5,
        ledger);
    db::insertRows(
        s.db(),
        QStringLiteral("INSERT INTO %1 (CONTROLNO, WDATE, BILLNO, PARTY_CD, DEBIT)").arg(s.table(tables::VOUFILE_LOG)),
        5, log);
    // The clock is read after the commit, so its cost counts in the plain figure, as does building
    // the values above.
    work.commit();
    return clock.elapsed() / 1000.0;
}

}  // namespace

int importBench(int bankRows) {
    QStringList engines{QStringLiteral("sqlite")};
    // A variable that is set but empty counts as unset.
    if (!qEnvironmentVariableIsEmpty("VELTO_BENCH_PG"))
        engines << QStringLiteral("postgres");
    std::printf("%-9s %-8s %8s %18s %10s %-*s %11s\n", "engine", "sheet", "vouchers", "import+proceed (s)", "plain (s)",
                bench::kRatioWidth, "ratio", "statements");
    for (const QString& engine : engines) {
        bench::EmptyCompany company(engine, QStringLiteral("BENCH"), QDate(2024, 4, 1));
        Session& s = company.session();
        seed(s);
        const struct {
            const char* name;
            accounts::SheetLayout layout;
            int vouchers;
        } sheets[] = {{"bank", accounts::SheetLayout::Bank, bankRows},
                      {"journal", accounts::SheetLayout::Journal, bankRows / 2}};
        // Both sheets go through the same company, so the journal sheet meets tables that already
        // hold the bank sheet's rows and those of its plain write.
        for (const auto& sheet : sheets) {
            const QString path = company.place(QString::fromLatin1(sheet.name) + QStringLiteral(".xlsx"));
            if (sheet.layout == accounts::SheetLayout::Bank)
                writeBankSheet(path, sheet.vouchers);
            else
                writeJournalSheet(path, sheet.vouchers);
            const Pass pass = importAndProceed(s, path, sheet.layout, sheet.vouchers);
            const double plain = plainPass(s, sheet.vouchers, sheet.layout == accounts::SheetLayout::Journal);
            std::printf("%-9s %-8s %8d %18.2f %10.2f %-*s %11lld\n", qPrintable(engine), sheet.name, sheet.vouchers,
                        pass.seconds, plain, bench::kRatioWidth,
                        bench::ratioText(pass.seconds / plain, bench::noTarget).c_str(),
                        static_cast<long long>(pass.statements));
        }
    }
    return 0;
}
