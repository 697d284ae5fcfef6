#include "ReferenceRates.h"
#include "TestDatabase.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cmath>

// The day's road end to end, as the daily batch drives it: generated NSE
// days of about two thousand trades into a fresh company, one step per
// stage, the books checked against figures worked out here from the files
// and the clients' slabs alone.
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

// One line of the trade file, as the exchange documents its fields.
struct FileTrade {
    QString client, instrument, symbol, contract;
    qint64 lots = 0;  // signed: bought less sold
    double price = 0;

    explicit FileTrade(const QByteArray& line) {
        const QList<QByteArray> f = line.trimmed().split(',');
        client = QString::fromLatin1(f[16]);
        instrument = QString::fromLatin1(f[3]);
        symbol = QString::fromLatin1(f[2]);
        contract = instrument + symbol + QString::fromLatin1(f[4]).remove(u' ');
        lots = (f[12] == "1" ? 1 : -1) * f[13].toLongLong();
        price = f[14].toDouble();
    }
    bool option() const { return instrument == QLatin1String("OPTCUR"); }
    bool cross() const { return !symbol.endsWith(QLatin1String("INR")); }
    // The exchange's contract sizes: a thousand units of currency, a hundred
    // thousand yen quoted by the hundred.
    qint64 lot() const { return symbol.startsWith(QLatin1String("JPY")) ? 100000 : 1000; }
    double multiplier() const { return symbol.startsWith(QLatin1String("JPY")) ? 0.01 : 1; }
    qint64 units() const { return lots * lot(); }
};

class DemoDayTest : public DatabaseTest {
protected:
    DemoDayTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        demo::seedCompany(session, demo::DemoDay(21, kTrades));
    }

    static constexpr qint64 kTrades = 2000;

    demo::DayFiles write(const demo::DemoDay& day) {
        return day.writeFiles(folder.filePath(day.day().toString(Qt::ISODate)));
    }

    demo::DayRoad road(const demo::DemoDay& day, const demo::DayFiles& files) {
        return demo::DayRoad(session, day, files, folder.filePath(QStringLiteral("work")));
    }
    static void expectDone(const RunResult& result) {
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    }
    // The prices and rates a day's trades are valued at.
    static void importMasters(demo::DayRoad& road) {
        ASSERT_NO_FATAL_FAILURE(expectDone(road.importContracts()));
        ASSERT_NO_FATAL_FAILURE(expectDone(road.importClosingPrices()));
        ASSERT_NO_FATAL_FAILURE(expectDone(road.importReferenceRates()));
    }
    static void priceDay(demo::DayRoad& road) {
        const brokerage::RecalcResult recalculated = road.recalculateBrokerage();
        ASSERT_EQ(recalculated.outcome, Outcome::Done) << recalculated.error.toStdString();
        const brokerage::SchemeResult scheme = road.schemeBrokerage();
        ASSERT_TRUE(scheme.lotCalculated()) << scheme.lotRefusal.toStdString();
        ASSERT_GT(scheme.lotTrades, 0);
    }

    // What the books hold of the clients' trades of a day.
    Book booked(const QDate& day) {
        Book book;
        db::Query q =
            db().query(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, TRN_QTY, TRADEPRICE, TRN_BROK FROM %1 "
                                      "WHERE EXCHANGE = 'NSE' AND TRADE_DATE = ? AND CLIENTCODE NOT IN (?, ?)")
                           .arg(table(tables::CUTRNMAST)),
                       {day, demo::DemoDay::kProCode, demo::DemoDay::kBroker});
        while (q.next()) {
            Figures& f = book[q.text(0) + u'|' + q.text(1)];
            f.units += q.integer(2);
            f.valuePaise += paise(q.integer(2) * q.number(3));
            f.brokPaise += paise(q.number(4));
        }
        return book;
    }
    // The clients' trades of a day that no pass priced.
    qint64 unpriced(const QDate& day) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EXCHANGE = 'NSE' AND TRADE_DATE = ? AND "
                                    "BROKRECAL IS NULL AND CLIENTCODE NOT IN (?, ?)")
                         .arg(table(tables::CUTRNMAST)),
                     {day, demo::DemoDay::kProCode, demo::DemoDay::kBroker})
            .toLongLong();
    }

    // The same figures from the day's files and the clients' slabs: a rate a
    // lot times the lots; a per-cent rate of the price (a cross pair's in
    // rupees at the bank's rate) rounded to the client's decimals (2 for a
    // client without settings) a unit, times the units and the contract's
    // multiplier; the lots squared off within the day at the same-day rate;
    // the scheme's amount a lot for every trade of a client on "LOT"; each
    // trade to the paisa, paid back for "Pay".
    Book expected(const demo::DemoDay& day, const demo::DayFiles& files) {
        QMap<QString, demo::DemoClient> clients;
        for (const demo::DemoClient& c : day.clients())
            clients.insert(c.code, c);
        clients.insert(day.lateClient().code, day.lateClient());
        const QMap<QString, double> rupeesOf = rupeesByCrossPair(files.rates);
        Book book;
        QMap<QString, std::pair<qint64, qint64>> sameDay;  // lots bought and sold, by "CLIENT|CONTRACT"
        QFile file(files.trades);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        while (!file.atEnd()) {
            const FileTrade t(file.readLine());
            if (!clients.contains(t.client))
                continue;
            const demo::DemoClient& c = clients[t.client];
            const QString key = t.client + u'|' + t.contract;
            Figures& sum = book[key];
            sum.units += t.units();
            sum.valuePaise += paise(t.units() * t.price);
            const qint64 lots = std::llabs(t.lots);
            double brok = 0;
            if (c.scheme == QLatin1String("LOT")) {
                brok = lots * c.schemePerLot;
            } else if (c.sameDayPerLot > 0 && !t.option()) {
                auto& [bought, sold] = sameDay[key];
                (t.lots > 0 ? bought : sold) += lots;
                continue;
            } else if (t.option()) {
                brok = lots * c.optionPerLot;
            } else if (c.basis == QLatin1String("Unit")) {
                brok = lots * c.perLot;
            } else {
                const int decimals = c.settingsRow ? c.decimals : 2;
                const double price = t.cross() ? rounded(t.price * rupeesOf.value(t.symbol), 4) : t.price;
                brok = rounded(price * c.rate / 100, decimals) * lots * t.lot() * t.multiplier();
            }
            if (c.settingsRow && c.method == QLatin1String("Pay"))
                brok = -brok;
            sum.brokPaise += paise(rounded(brok, 2));
        }
        for (auto it = sameDay.begin(); it != sameDay.end(); ++it) {
            const demo::DemoClient& c = clients[it.key().section(u'|', 0, 0)];
            const auto [bought, sold] = it.value();
            const qint64 squared = bought > 0 && sold > 0 ? 2 * std::min(bought, sold) : 0;
            book[it.key()].brokPaise += paise(squared * c.sameDayPerLot + (bought + sold - squared) * c.perLot);
        }
        return book;
    }

    void expectBooked(const demo::DemoDay& day, const demo::DayFiles& files) {
        const Book want = expected(day, files);
        const Book got = booked(day.day());
        ASSERT_GT(want.size(), 100);
        EXPECT_EQ(got.keys(), want.keys());
        for (auto it = want.begin(); it != want.end(); ++it)
            EXPECT_EQ(got.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(unpriced(day.day()), 0);
    }

    QTemporaryDir folder;
};

TEST_F(DemoDayTest, TheDaysRoadBooksEveryFigureToThePaisa) {
    demo::DemoDay day(21, kTrades);
    day.setLateClientTrades(true);
    const demo::DayFiles files = write(day);
    demo::DayRoad road = this->road(day, files);
    ASSERT_NO_FATAL_FAILURE(importMasters(road));

    // A code the client master lacks: reported, and the transfer of the whole
    // file cancelled, so that nothing of the day is half-booked; the day's
    // trades wait staged.
    const trades::TradeImportResult refused = road.importTrades();
    ASSERT_TRUE(refused.reader && refused.reader->validation) << refused.message.text.toStdString();
    EXPECT_EQ(refused.reader->imported, day.size());
    EXPECT_EQ(refused.reader->validation->outcome, trades::TransferOutcome::Cancelled);
    EXPECT_TRUE(refused.reader->validation->missing.join(u' ').contains(demo::DemoDay::kUnmapped))
        << refused.reader->validation->missing.join(u'\n').toStdString();
    EXPECT_EQ(count(tables::CUTRNMAST), 0);

    // Once his account is opened, the next run of the file stages nothing
    // again and takes the waiting day into the books whole.
    demo::openAccount(session, day.lateClient());
    const trades::TradeImportResult first = road.importTrades();
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
    ASSERT_TRUE(first.reader && first.reader->validation);
    EXPECT_EQ(first.reader->imported, 0);
    EXPECT_EQ(first.reader->validation->outcome, trades::TransferOutcome::Transferred);
    EXPECT_EQ(first.reader->validation->transferred, day.size());

    ASSERT_NO_FATAL_FAILURE(priceDay(road));
    ASSERT_NO_FATAL_FAILURE(expectBooked(day, files));
    // The day had what the figures above were meant to try: lots squared off
    // at the same-day rate, cross-pair trades valued at the bank's rate, yen
    // and option trades, and a client without settings, priced all the same.
    const auto rowsWhere = [this](const QString& condition, const db::Params& params = {}) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table(tables::CUTRNMAST), condition),
                     params)
            .toLongLong();
    };
    EXPECT_GT(rowsWhere(QStringLiteral("BROKFLAG = 'SD'")), 0);
    EXPECT_GT(rowsWhere(QStringLiteral("SYMBOL = 'EURUSD' AND REF_PRICE > 50")), 0);
    EXPECT_EQ(rowsWhere(QStringLiteral("SYMBOL = 'EURUSD' AND REF_PRICE IS NULL")), 0);
    EXPECT_GT(rowsWhere(QStringLiteral("SYMBOL = 'JPYINR'")), 0);
    EXPECT_GT(rowsWhere(QStringLiteral("INSTRUMENT_TYPE = 'OPTCUR'")), 0);
    const demo::DemoClient& unset = day.clients()[4];
    ASSERT_FALSE(unset.settingsRow);
    EXPECT_EQ(count(tables::CUPARTYMST_FIXES, QStringLiteral("PARTY_CD = ?"), {unset.code}), 0);
    EXPECT_GT(rowsWhere(QStringLiteral("CLIENTCODE = ? AND TRN_BROK > 0"), {unset.code}), 0);

    // The same files again: nothing booked twice.
    const Book got = booked(day.day());
    const qint64 rows = count(tables::CUTRNMAST);
    const trades::TradeImportResult again = road.importTrades();
    ASSERT_NE(again.outcome, Outcome::Failed) << again.message.text.toStdString();
    EXPECT_EQ(count(tables::CUTRNMAST), rows);
    EXPECT_EQ(booked(day.day()), got);
}

// An ordinary day, the March expiry and the day after it, one after the
// other into the same books: each day's figures are its own, and the day
// after the expiry trades no March contract.
TEST_F(DemoDayTest, ThreeDaysInARowBookEachDayToThePaisa) {
    const QList<QDate> days = demo::tradingDays(3, demo::DemoDay::kFirstDay);
    ASSERT_EQ(days, (QList<QDate>{QDate(2012, 3, 27), QDate(2012, 3, 28), QDate(2012, 3, 29)}));
    for (const QDate& date : days) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        const demo::DemoDay day(21, kTrades, date);
        const demo::DayFiles files = write(day);
        demo::DayRoad road = this->road(day, files);
        ASSERT_NO_FATAL_FAILURE(importMasters(road));
        const trades::TradeImportResult imported = road.importTrades();
        ASSERT_EQ(imported.outcome, Outcome::Done) << imported.message.text.toStdString();
        ASSERT_TRUE(imported.reader && imported.reader->validation);
        EXPECT_EQ(imported.reader->validation->transferred, day.size());
        ASSERT_NO_FATAL_FAILURE(priceDay(road));
        ASSERT_NO_FATAL_FAILURE(expectBooked(day, files));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TRADE_DATE = ? AND EXPIRYDATE < ?")
                        .arg(table(tables::CUTRNMAST)),
                    {days[2], days[2]})
                  .toLongLong(),
              0);
}

}  // namespace
}  // namespace velto::test
