#include "TestDatabase.h"
#include "brokerage/Recalculation.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"
#include "masters/contracts/ContractMasterImport.h"
#include "masters/prices/ClosingPriceImport.h"
#include "masters/prices/ReferenceRates.h"
#include "trades/TradeImportRun.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cmath>

// The day's road end to end, as the daily batch drives it: a generated NSE
// day of about two thousand trades into a fresh company, one step per stage,
// its books checked against figures worked out here from the files alone.
namespace velto::test {
namespace {

// Half away from zero on the decimal value, as the database rounds.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double decimal = QString::number(value, 'g', 15).toDouble() * scale;
    return std::round(decimal) / scale;
}
qint64 paise(double rupees) { return std::llround(rupees * 100); }

struct Figures {
    qint64 units = 0;  // signed: bought less sold
    qint64 valuePaise = 0;
    qint64 brokPaise = 0;
    bool operator==(const Figures&) const = default;
};
void PrintTo(const Figures& f, std::ostream* os) {
    *os << "units " << f.units << ", value " << f.valuePaise << " p, brokerage " << f.brokPaise << " p";
}
using Book = QMap<QString, Figures>;  // by "CLIENT|CONTRACT"

class DemoDayTest : public DatabaseTest {
protected:
    DemoDayTest() : day(21, 2000) {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        files = day.writeFiles(folder.filePath(QStringLiteral("files")));
        demo::seedCompany(session, day);
    }

    void importContracts() {
        masters::ContractImportRequest r;
        r.exchange = QStringLiteral("NSE");
        r.businessDate = day.day();
        r.file = files.contracts;
        r.batchMode = true;
        const RunResult result = masters::ContractMasterImport(session).run(r);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    }
    void importClosingPrices() {
        masters::ClosingPriceRequest r;
        r.exchange = QStringLiteral("NSE");
        r.tradeDate = day.day();
        r.file = files.prices;
        r.kind = masters::PriceFileKind::CnFile;
        r.whenImported = masters::WhenImported::Replace;
        r.userId = session.vars.loginUserId;
        r.batchMode = true;
        const RunResult result = masters::ClosingPriceImport(session).run(r);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    }
    void importReferenceRates() {
        masters::ReferenceRateRequest r;
        r.tradeDate = day.day();
        r.file = files.rates;
        r.exchange = QStringLiteral("NSE");
        r.userId = session.vars.loginUserId;
        r.whenImported = masters::WhenImported::Replace;
        r.batchMode = true;
        const RunResult result = masters::ReferenceRateImport(session).run(r);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    }
    trades::TradeImportResult importTrades() {
        trades::ImportParams p;
        p.exchange = QStringLiteral("NSE");
        p.tradeDate = day.day();
        p.path = files.trades;
        p.proCode = demo::DemoDay::kProCode;
        p.brokerCode = demo::DemoDay::kBroker;
        p.memberId = demo::DemoDay::kMember;
        p.batchMode = true;
        p.workFolder = folder.filePath(QStringLiteral("work"));
        return trades::TradeImportRun(session).run(p, {[] { return true; }, [](const auto&) { return true; }});
    }
    void recalculateBrokerage() {
        brokerage::RecalcRequest r;
        r.exchange = QStringLiteral("NSE");
        r.from = day.day();
        r.to = day.day();
        r.newSystem1 = true;
        r.igmsg = true;
        r.batchMode = true;
        const brokerage::RecalcResult result = brokerage::BrokerageRecalculation(session, r);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    }

    // What the books hold of the clients' trades.
    Book booked() {
        Book book;
        db::Query q =
            db().query(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, TRN_QTY, TRADEPRICE, TRN_BROK FROM %1 "
                                      "WHERE EXCHANGE = 'NSE' AND CLIENTCODE NOT IN (?, ?)")
                           .arg(table(tables::CUTRNMAST)),
                       {demo::DemoDay::kProCode, demo::DemoDay::kBroker});
        while (q.next()) {
            Figures& f = book[q.text(0) + u'|' + q.text(1)];
            f.units += q.integer(2);
            f.valuePaise += paise(q.integer(2) * q.number(3));
            f.brokPaise += paise(q.number(4));
        }
        return book;
    }

    // The same figures from the trade file and the clients' slabs: the file
    // split by hand, a contract of a thousand units, the slab's rate per unit
    // rounded to its decimals (or its rupees a lot), paid back for "Pay".
    Book expected() {
        QMap<QString, demo::DemoClient> clients;
        for (const demo::DemoClient& c : day.clients())
            clients.insert(c.code, c);
        clients.insert(day.lateClient().code, day.lateClient());
        Book book;
        QFile file(files.trades);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        while (!file.atEnd()) {
            const QList<QByteArray> f = file.readLine().trimmed().split(',');
            const QString client = QString::fromLatin1(f[16]);
            if (!clients.contains(client))
                continue;
            const demo::DemoClient& c = clients[client];
            const qint64 contracts = f[13].toLongLong();
            const qint64 units = (f[12] == "1" ? 1 : -1) * contracts * demo::DemoDay::kLot;
            const double price = f[14].toDouble();
            double brok = c.basis == QLatin1String("Unit")
                              ? c.perLot * contracts
                              : rounded(price * c.rate / 100, c.decimals) * contracts * demo::DemoDay::kLot;
            if (c.method == QLatin1String("Pay"))
                brok = -brok;
            const QString contract =
                QStringLiteral("FUTCUR") + QString::fromLatin1(f[2]) + QString::fromLatin1(f[4]).remove(u' ');
            Figures& sum = book[client + u'|' + contract];
            sum.units += units;
            sum.valuePaise += paise(units * price);
            sum.brokPaise += paise(rounded(brok, 2));
        }
        return book;
    }

    demo::DemoDay day;
    QTemporaryDir folder;
    demo::DayFiles files;
};

TEST_F(DemoDayTest, TheDaysRoadBooksEveryFigureToThePaisa) {
    ASSERT_NO_FATAL_FAILURE(importContracts());
    ASSERT_NO_FATAL_FAILURE(importClosingPrices());
    ASSERT_NO_FATAL_FAILURE(importReferenceRates());

    // A code the client master lacks: reported, and the transfer of the whole
    // file cancelled, so that nothing of the day is half-booked; the day's
    // trades wait staged.
    const trades::TradeImportResult refused = importTrades();
    ASSERT_TRUE(refused.reader && refused.reader->validation) << refused.message.text.toStdString();
    EXPECT_EQ(refused.reader->imported, day.size());
    EXPECT_EQ(refused.reader->validation->outcome, trades::TransferOutcome::Cancelled);
    EXPECT_TRUE(refused.reader->validation->missing.join(u' ').contains(demo::DemoDay::kUnmapped))
        << refused.reader->validation->missing.join(u'\n').toStdString();
    EXPECT_EQ(count(tables::CUTRNMAST), 0);

    // Once his account is opened, the next run of the file stages nothing
    // again and takes the waiting day into the books whole.
    demo::openAccount(session, day.lateClient());
    const trades::TradeImportResult first = importTrades();
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
    ASSERT_TRUE(first.reader && first.reader->validation);
    EXPECT_EQ(first.reader->imported, 0);
    EXPECT_EQ(first.reader->validation->outcome, trades::TransferOutcome::Transferred);
    EXPECT_EQ(first.reader->validation->transferred, day.size());

    ASSERT_NO_FATAL_FAILURE(recalculateBrokerage());
    const Book want = expected();
    const Book got = booked();
    ASSERT_GT(want.size(), 100);
    EXPECT_EQ(got.keys(), want.keys());
    for (auto it = want.begin(); it != want.end(); ++it)
        EXPECT_EQ(got.value(it.key()), it.value()) << it.key().toStdString();

    // The same files again: nothing booked twice.
    const qint64 rows = count(tables::CUTRNMAST);
    const trades::TradeImportResult again = importTrades();
    ASSERT_NE(again.outcome, Outcome::Failed) << again.message.text.toStdString();
    EXPECT_EQ(count(tables::CUTRNMAST), rows);
    EXPECT_EQ(booked(), got);
}

}  // namespace
}  // namespace velto::test
