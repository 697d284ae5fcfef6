#pragma once

#include "ReferenceRates.h"
#include "common/Session.h"
#include "demo/DemoDay.h"

#include <QFile>
#include <QMap>

#include <cmath>

namespace velto::test {

// Half away from zero on the decimal value, as the database rounds.
inline double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double decimal = QString::number(value, 'g', 15).toDouble() * scale;
    return std::round(decimal) / scale;
}
inline qint64 paise(double rupees) { return std::llround(rupees * 100); }

struct Figures {
    qint64 units = 0;  // signed: bought less sold
    qint64 valuePaise = 0;
    qint64 brokPaise = 0;
    bool operator==(const Figures&) const = default;
};
inline void PrintTo(const Figures& f, std::ostream* os) {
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

// The demo company's trade book of a day against the same figures worked
// out from the day's files and the clients' slabs alone.
class DemoTradeBook {
public:
    explicit DemoTradeBook(Session& s) : s_(s) {}

    // What the books hold of the clients' trades of a day; the rows the
    // bill runs generate (positions brought and carried forward, closed
    // out, exercised and assigned) are no trades of the file.
    Book booked(const QDate& day) {
        Book book;
        db::Query q =
            s_.db().query(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, TRN_QTY, TRADEPRICE, TRN_BROK FROM %1 "
                                         "WHERE EXCHANGE = 'NSE' AND TRADE_DATE = ? AND CLIENTCODE NOT IN (?, ?) AND "
                                         "%2")
                              .arg(s_.table(tables::CUTRNMAST), kFileTrades),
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
        return s_.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EXCHANGE = 'NSE' AND TRADE_DATE = ? AND "
                                   "BROKRECAL IS NULL AND CLIENTCODE NOT IN (?, ?) AND %2")
                        .arg(s_.table(tables::CUTRNMAST), kFileTrades),
                    {day, demo::DemoDay::kProCode, demo::DemoDay::kBroker})
            .toLongLong();
    }

    // The same figures from the day's files and the clients' slabs: a rate a
    // lot times the lots; a per-cent rate of the price (a cross pair's in
    // rupees at the bank's rate) rounded to the client's decimals (2 for a
    // client without settings) a unit, times the units and the contract's
    // multiplier; the lots squared off within the day at the same-day rate
    // when the same-day pass ran; the scheme's amount a lot for every trade of a client on "LOT"; each
    // trade to the paisa, paid back for "Pay".
    static Book expected(const demo::DemoDay& day, const demo::DayFiles& files, bool sameDayPass = true) {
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
            } else if (sameDayPass && c.sameDayPerLot > 0 && !t.option()) {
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

    void expectBooked(const demo::DemoDay& day, const demo::DayFiles& files, bool sameDayPass = true) {
        const Book want = expected(day, files, sameDayPass);
        const Book got = booked(day.day());
        ASSERT_GT(want.size(), 100);
        EXPECT_EQ(got.keys(), want.keys());
        for (auto it = want.begin(); it != want.end(); ++it)
            EXPECT_EQ(got.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(unpriced(day.day()), 0);
    }

private:
    static inline const QString kFileTrades =
        QStringLiteral("COALESCE(TRADESTATUS, ' ') NOT IN ('BF', 'CF', 'CL', 'EX', 'AS')");
    Session& s_;
};

}  // namespace velto::test
