// Saving and releasing bank payments beside the engine's raw speed on the
// rows they write: 1,000 vouchers of three lines each (by default), each
// saved and released at once in its own transaction as "Voucher Entry" does
// where the exchange works without the release system; on SQLite, and on
// PostgreSQL when $VELTO_BENCH_PG names a server (scripts/bench starts one).
//
//   bench_vouchers [vouchers]
//   bench_vouchers import [bank rows]    (see ImportBench.cpp)
#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "ImportBench.h"
#include "accounts/VoucherStore.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <string>

using namespace velto;
using velto::bench::kRatioWidth;
using velto::bench::noTarget;
using velto::bench::ratioText;

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QDate kDay(2024, 4, 5);

// A fresh company of one engine with three clients and a bank account.
class Company {
public:
    explicit Company(const QString& engine) : company_(engine, kOwner, QDate(2024, 4, 1)) {
        db::Connection& c = *company_.session().con3;
        for (const char* code : {"C001", "C002", "C003", "HDFC"})
            c.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, GROUPCODE) VALUES (?, ?, 'Clients')")
                          .arg(company_.session().table(tables::CUPARTYMST)),
                      {QString::fromLatin1(code), QStringLiteral("Account ") + QString::fromLatin1(code)});
        c.execute(QStringLiteral("UPDATE %1 SET VOUCHERFLAG = 'N'").arg(company_.session().table(tables::CUPARA)));
    }
    Session& session() { return company_.session(); }

private:
    bench::EmptyCompany company_;
};

accounts::Voucher payment(int i) {
    accounts::Voucher v;
    v.exchange = QStringLiteral("NSE");
    v.dateText = kDay.toString(QStringLiteral("dd-MM-yyyy"));
    v.typeDescription = QStringLiteral("Bank Payment Voucher");
    v.bankCashCode = QStringLiteral("HDFC");
    v.instrumentType = QStringLiteral("RCM");
    v.reason = QStringLiteral("PAY-Payout");
    for (int line = 1; line <= 3; ++line)
        v.lines.append({line,
                        QStringLiteral("C00%1").arg(line),
                        QStringLiteral("Cheque Paid"),
                        QString(),
                        QString::number(1000 + i),
                        QString::number(100 * line + i % 100),
                        QString(),
                        {}});
    return v;
}

// The seconds of all the saves, and the statements of the last one.
std::pair<double, qint64> saveAndRelease(Session& s, int vouchers) {
    QElapsedTimer clock;
    clock.start();
    qint64 statements = 0;
    for (int i = 0; i < vouchers; ++i) {
        const qint64 before = s.db().statementCount();
        if (accounts::saveNewVoucher(s, payment(i)).voucherNo.isEmpty())
            qFatal("voucher %d was not released", i);
        statements = s.db().statementCount() - before;
    }
    return {clock.elapsed() / 1000.0, statements};
}

// The rows a save and release write (three voucher lines, six ledger lines,
// nine log rows), one multi-row statement per table, a transaction per voucher.
double raw(Session& s, int vouchers) {
    auto& c = s.db();
    const auto rows = [](int count, int columns) {
        const QString one =
            QLatin1Char('(') + QStringList(columns, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
        return QStringList(count, one).join(QLatin1Char(','));
    };
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < vouchers; ++i) {
        db::Transaction work(c);
        db::Params file, ledger, log;
        for (int line = 1; line <= 3; ++line) {
            file.add(900000 + i).add(QStringLiteral("BPV")).add(kDay).add(QStringLiteral("RAW")).add(100.0 * line);
            for (int side = 0; side < 2; ++side)
                ledger.add(900000 + i).add(kDay).add(QStringLiteral("RAW")).add(side ? 0.0 : 100.0 * line);
            for (int event = 0; event < 3; ++event)
                log.add(900000 + i).add(kDay).add(QStringLiteral("RAW")).add(100.0 * line);
        }
        c.execute(QStringLiteral("INSERT INTO %1 (CONTROLNO, VOUTYPE, VOUDATE, VOUNO, DEBIT) VALUES %2")
                      .arg(s.table(tables::VOUFILE), rows(3, 5)),
                  file);
        c.execute(QStringLiteral("INSERT INTO %1 (CONTROLNO, WDATE, BILLNO, DEBIT) VALUES %2")
                      .arg(s.table(tables::PARTYTRN), rows(6, 4)),
                  ledger);
        c.execute(QStringLiteral("INSERT INTO %1 (CONTROLNO, WDATE, BILLNO, DEBIT) VALUES %2")
                      .arg(s.table(tables::VOUFILE_LOG), rows(9, 4)),
                  log);
        work.commit();
    }
    return clock.elapsed() / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "import")
        return importBench(argc > 2 ? std::atoi(argv[2]) : 10000);
    const int vouchers = argc > 1 ? std::atoi(argv[1]) : 1000;
    QStringList engines{QStringLiteral("sqlite")};
    if (!qEnvironmentVariableIsEmpty("VELTO_BENCH_PG"))
        engines << QStringLiteral("postgres");
    std::printf("%-9s %8s %18s %10s %-*s %14s\n", "engine", "vouchers", "save+release (s)", "raw (s)", kRatioWidth,
                "ratio", "statements/save");
    for (const QString& engine : engines) {
        Company company(engine);
        const auto [voucherSeconds, statements] = saveAndRelease(company.session(), vouchers);
        const double rawSeconds = raw(company.session(), vouchers);
        std::printf("%-9s %8d %18.2f %10.2f %-*s %14lld\n", qPrintable(engine), vouchers, voucherSeconds, rawSeconds,
                    kRatioWidth, ratioText(voucherSeconds / rawSeconds, noTarget).c_str(),
                    static_cast<long long>(statements));
    }
    return 0;
}
