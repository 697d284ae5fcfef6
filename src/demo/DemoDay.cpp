#include "DemoDay.h"

#include <QDir>
#include <QFile>

#include <random>
#include <stdexcept>

namespace velto::demo {

namespace {

// The expiries of the month's currency futures and options, from March 2012.
const QDate kExpiries[] = {QDate(2012, 3, 28), QDate(2012, 4, 26), QDate(2012, 5, 29)};

struct Pair {
    const char* symbol;
    double price;
};
const Pair kRupeePairs[] = {{"USDINR", 51.2}, {"EURINR", 68.1}, {"GBPINR", 81.4}};

// Prices move in ticks of a quarter paisa; none is a whole rupee.
double tickPrice(double base, int ticks) {
    const double price = base + 0.0025 * ticks;
    const double paise = price * 10000;
    return static_cast<qint64>(paise + 0.5) % 10000 == 0 ? price + 0.0025 : price;
}

class Sink {
public:
    explicit Sink(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::WriteOnly))
            throw std::runtime_error(("cannot write " + path).toStdString());
    }
    void line(const QByteArray& text) {
        block_ += text;
        block_ += "\r\n";
        if (block_.size() > (1 << 20))
            flush();
    }
    ~Sink() { flush(); }

private:
    void flush() {
        file_.write(block_);
        block_.clear();
    }
    QFile file_;
    QByteArray block_;
};

}  // namespace

DemoDay::DemoDay(quint32 seed, qint64 trades, const QDate& day) : seed_(seed), trades_(trades), day_(day) {
    std::mt19937 draw(seed);
    const char* const names[] = {"Aarav Mehta",     "Diya Raman",  "Kabir Shah",     "Meera Iyer",  "Rohan Gupta",
                                 "Sara Thomas",     "Vivaan Rao",  "Anaya Kulkarni", "Ishaan Bose", "Tara Menon",
                                 "Arjun Nair",      "Kiara Desai", "Reyansh Joshi",  "Myra Pillai", "Dev Malhotra",
                                 "Zara Chatterjee", "Aditya Sen",  "Riya Kapoor",    "Kunal Verma", "Nisha Bhat"};
    for (int i = 0; i < 40; ++i) {
        DemoClient c;
        c.code = QStringLiteral("C%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        c.name = QString::fromLatin1(names[i % 20]) + (i >= 20 ? QStringLiteral(" & Co") : QString());
        if (i % 4 == 3) {
            c.basis = QStringLiteral("Value");
            c.rate = 0.002 + 0.0005 * static_cast<int>(draw() % 4);
            c.method = i % 8 == 7 ? QStringLiteral("Pay") : QStringLiteral("Charge");
        } else {
            c.basis = QStringLiteral("Unit");
            c.perLot = 5 + static_cast<int>(draw() % 16);
            c.method = QStringLiteral("Charge");
        }
        clients_ << c;
    }
    late_ = DemoClient{
        kUnmapped, QStringLiteral("Neel Sharma"), QStringLiteral("Unit"), 25, 0, QStringLiteral("Charge"), 4};
    for (const QDate& expiry : kExpiries) {
        for (const Pair& p : kRupeePairs)
            contracts_ << ContractRow{QStringLiteral("FUTCUR"),
                                      QString::fromLatin1(p.symbol),
                                      expiry,
                                      0,
                                      {},
                                      tickPrice(p.price, static_cast<int>(draw() % 200))};
        contracts_ << ContractRow{QStringLiteral("FUTCUR"),
                                  QStringLiteral("JPYINR"),
                                  expiry,
                                  0,
                                  {},
                                  tickPrice(62.5, static_cast<int>(draw() % 200))};
        contracts_ << ContractRow{QStringLiteral("FUTCUR"),
                                  QStringLiteral("EURUSD"),
                                  expiry,
                                  0,
                                  {},
                                  1.3 + 0.0001 * static_cast<int>(draw() % 300)};
        for (const double strike : {50.0, 50.5, 51.0, 51.5, 52.0})
            for (const char* option : {"CE", "PE"})
                contracts_ << ContractRow{QStringLiteral("OPTCUR"),
                                          QStringLiteral("USDINR"),
                                          expiry,
                                          strike,
                                          QString::fromLatin1(option),
                                          0.1 + 0.0025 * static_cast<int>(draw() % 200)};
    }
}

QList<ContractRow> DemoDay::traded() const {
    QList<ContractRow> out;
    for (const ContractRow& c : contracts_)
        if (c.instrumentType == QLatin1String("FUTCUR") && c.symbol.endsWith(QLatin1String("INR")) &&
            c.symbol != QLatin1String("JPYINR"))
            out << c;
    return out;
}

void DemoDay::forEachTrade(const std::function<void(const NseTradeLine&)>& take) const {
    std::mt19937 draw(seed_ ^ 0x5eedu);
    const QList<ContractRow> contracts = traded();
    NseTradeLine t;
    t.userId = QStringLiteral("777");
    t.tmId = kMember;
    qint64 order = 0;
    for (qint64 i = 0; i < trades_; ++i) {
        const bool squareOff = i % 10 == 9;  // the previous trade squared off
        if (!squareOff) {
            const ContractRow& c = contracts[static_cast<qsizetype>(draw() % contracts.size())];
            t.symbol = c.symbol;
            t.expiry = c.expiry;
            t.clientCode = i % 997 == 500 ? kUnmapped : clients_[static_cast<qsizetype>(draw() % clients_.size())].code;
            t.buy = draw() % 2 == 0;
            t.quantity = 1 + static_cast<qint64>(draw() % 20);
            t.price = tickPrice(c.closingPrice, static_cast<int>(draw() % 81) - 40);
        } else {
            t.buy = !t.buy;
            t.price = tickPrice(t.price, static_cast<int>(draw() % 9) - 4);
        }
        t.tradeNo = 10000001 + i;
        t.tradeTime = QDateTime(day_, QTime(9, 0).addSecs(static_cast<int>(i * 25200 / qMax<qint64>(trades_, 1))));
        t.orderTime = t.tradeTime;
        t.orderNo = QString::number(1100000000000000LL + ++order);
        take(t);
    }
}

DayFiles DemoDay::writeFiles(const QString& folder) const {
    QDir().mkpath(folder);
    const QDir dir(folder);
    const QString stamp = day_.toString(QStringLiteral("ddMMyyyy"));
    DayFiles files{dir.filePath(QStringLiteral("cd_contract.txt")),
                   dir.filePath(QStringLiteral("CD_Bhavcopy%1.csv").arg(stamp)),
                   dir.filePath(QStringLiteral("CCRSett_prce_%1.csv").arg(stamp)),
                   dir.filePath(QStringLiteral("X_%1_%2.TXT").arg(stamp, kMember))};
    {
        Sink out(files.contracts);
        int token = 1000;
        for (const ContractRow& c : contracts_)
            out.line(nseContractLine(c, ++token));
    }
    {
        Sink out(files.prices);
        for (const ContractRow& c : contracts_)
            out.line(nseClosingPriceLine(day_, c));
    }
    {
        Sink out(files.rates);
        out.line(referenceRateHeading());
        const double rates[] = {1.3312, 1.5921, 1.2150};  // EURUSD, GBPUSD, USD a hundred yen
        const char* const pairs[] = {"EURUSD", "GBPUSD", "USDJPY"};
        for (int i = 0; i < 3; ++i)
            out.line(referenceRateLine(day_, QString::fromLatin1(pairs[i]), kExpiries[1], rates[i]));
    }
    Sink out(files.trades);
    forEachTrade([&out](const NseTradeLine& t) { out.line(nseTradeLine(t)); });
    return files;
}

}  // namespace velto::demo
