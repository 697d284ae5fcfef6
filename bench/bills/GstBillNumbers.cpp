/*
 * Fills a fresh company with bills and a back-office register of GST numbers keyed by client and
 * day, then times the copy of those numbers onto the bills. Loading, commit and statistics all
 * come before the clock starts, so the seconds are the copy's alone. A run ends the process unless
 * the copy reports completion and the count of numbered bills equals the count loaded. The report
 * gets its figures from separate runs and reads them by position, so their printed order matters.
 */
#include "GstBillNumbers.h"

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "billing/taxes/GstBillCorrections.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <cstdio>
#include <optional>

namespace velto::bench {

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QString kBackOffice = QStringLiteral("NSECM");
constexpr int kClients = 5000;
const QDate kFirstDay(2024, 1, 1);

QString client(qint64 i) { return QStringLiteral("G%1").arg(i, 5, 10, QLatin1Char('0')); }

// The bills, two a client and day (NSE and BSE), over as many days as
// `bills` needs; the back office's register a number per client and day.
void fill(Session& s, qint64 bills) {
    db::Connection& c = s.db();
    // Rounds up to whole days of 10,000 bills: 10,000 bills take one day and 10,001 take two,
    // (10,001 + 9,999) / 10,000.
    const qint64 days = (bills + 2 * kClients - 1) / (2 * kClients);
    c.dialect().createOwner(c, kBackOffice);
    c.dialect().createTable(
        c, kBackOffice, QStringLiteral("PARTYCONT_NEW"),
        db::parseColumnList(QStringLiteral("(PARTY_CD VARCHAR2(10), PDATE DATE, GSTBILLNO VARCHAR2(50))")));
    registerSibling(s, QStringLiteral("NSE"), QStringLiteral("NSELINK"), kBackOffice);
    db::Transaction work(c);
    {
        loader::TableWriter book(c, {kOwner, QStringLiteral("CUBILL")},
                                 {QStringLiteral("BDATE"), QStringLiteral("CLIENTID"), QStringLiteral("EXCHANGE"),
                                  QStringLiteral("BILLTYPE"), QStringLiteral("BILLNO"), QStringLiteral("NETAMT")});
        qint64 written = 0;
        for (qint64 d = 0; d < days; ++d) {
            const QDate day = kFirstDay.addDays(d);
            const QString ddmm = day.toString(QStringLiteral("ddMM"));
            for (int i = 0; i < kClients; ++i)
                for (const char* exchange : {"NSE", "BSE"}) {
                    // The break leaves only the exchange loop; the clients left over then break at
                    // once, so the count never passes `bills`. With 15,000 bills the second day
                    // stops after client 2,499.
                    if (written == bills)
                        break;
                    book.day(day);
                    book.text(client(i));
                    book.text(QString::fromLatin1(exchange));
                    book.text(QStringLiteral("DLYMTM"));
                    // Client 7 on 2 January gets DLYMTM/G00007-0201 on both exchanges, so only
                    // EXCHANGE tells his two bills of a day apart.
                    book.text(QStringLiteral("DLYMTM/") + client(i) + u'-' + ddmm);
                    book.number(100 + i % 97);
                    book.endRow();
                    ++written;
                }
        }
        book.finish();
    }
    // One loader at a time on the connection.
    loader::TableWriter numbers(c, {kBackOffice, QStringLiteral("PARTYCONT_NEW")},
                                {QStringLiteral("PARTY_CD"), QStringLiteral("PDATE"), QStringLiteral("GSTBILLNO")});
    // Covers all clients on the last day too, even those whose bills were cut off there, so no
    // bill lacks a number to take.
    for (qint64 d = 0; d < days; ++d) {
        const QDate day = kFirstDay.addDays(d);
        const QString ddmm = day.toString(QStringLiteral("ddMM"));
        for (int i = 0; i < kClients; ++i) {
            numbers.text(client(i));
            numbers.day(day);
            numbers.text(QStringLiteral("GST/%1/%2").arg(ddmm).arg(i, 5, 10, QLatin1Char('0')));
            numbers.endRow();
        }
    }
    numbers.finish();
    work.commit();
    // As the tables stand after the servers' own statistics runs.
    c.dialect().refreshStatistics(c, kOwner, QStringLiteral("CUBILL"));
    c.dialect().refreshStatistics(c, kBackOffice, QStringLiteral("PARTYCONT_NEW"));
}

}  // namespace

int gstBillNumbersRun(const QString& engine, qint64 bills) {
    EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    fill(s, bills);
    std::optional<QString> message;
    // An empty optional also differs from the expected text, so a copy that did nothing ends the
    // run as a wrong message does.
    const double taken = seconds([&] { message = billing::taxes::GstBillCorrections::copyGstBillNumbers(s); });
    if (message != QLatin1String(billing::taxes::kUpdateCompleted))
        qFatal("Update GSTBILLNO: %s", qPrintable(message.value_or(QStringLiteral("nothing done"))));
    const qint64 numbered =
        s.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GSTBILLNO IS NOT NULL").arg(s.table(tables::CUBILL)))
            .toLongLong();
    if (numbered != bills)
        qFatal("%lld of %lld bills numbered", static_cast<long long>(numbered), static_cast<long long>(bills));
    // The report takes the seconds as the first figure, so they must stay in front.
    printFigures({taken, double(numbered)});
    return 0;
}

void gstBillNumbersReport(const QList<qint64>& sizes) {
    for (const QString& engine : engines()) {
        std::printf(
            "%s, \"Update GSTBILLNO\" over NSE's and BSE's bills of %d clients a day; median of three; "
            "growth: seconds over the first size's, beside the bills'\n",
            qPrintable(engine), kClients);
        std::printf("  %10s %9s %12s %-*s %8s\n", "bills", "seconds", "ms/1000", kRatioWidth, "growth", "bills x");
        // Zero marks that no size has been measured yet; it starts again for each engine, so
        // growth is never taken across engines.
        double first = 0;
        for (qint64 bills : sizes) {
            const QList<double> m = medianOfThree({QStringLiteral("--gst-run"), engine, QString::number(bills)});
            if (first == 0)
                first = m[0];
            // Seconds times 1e6 over the bills is milliseconds per thousand bills: 2 s for 100,000
            // bills gives 20.
            std::printf("  %10lld %9.3f %12.3f %-*s %8.1f\n", static_cast<long long>(bills), m[0],
                        m[0] * 1e6 / double(bills), kRatioWidth, ratioText(m[0] / first, noTarget).c_str(),
                        double(bills) / double(sizes.first()));
        }
        std::printf("\n");
        std::fflush(stdout);
    }
}

}  // namespace velto::bench
