/*
 * Generates one trading day from a seed and writes it as the files the importers read. The
 * constructor draws clients and contracts from the seed without the day, while rates and trades
 * mix the day in, so the days of one seed share their closing prices. Trades are not stored:
 * forEachTrade produces them anew on each call, and the trade, commodity and position files all
 * come from that stream. The order and number of random draws is therefore part of the result, and
 * one draw more shifts what follows it.
 */
#include "DemoDay.h"

#include "batch/BatchDayFiles.h"
#include "demo/files/CommodityTradeFile.h"
#include "demo/files/DemoSpanFile.h"
#include "demo/files/LineSink.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <map>
#include <random>
#include <tuple>

namespace velto::demo {

namespace {

// The expiries of the month's currency futures and options, from March 2012
// (or their GST twins).
const QDate kExpiries[] = {QDate(2012, 3, 28), QDate(2012, 4, 26), QDate(2012, 5, 29)};

struct Pair {
    const char* symbol;
    double price;
};
const Pair kRupeePairs[] = {{"USDINR", 51.2}, {"EURINR", 68.1}, {"GBPINR", 81.4}};

// Rupee pairs move in ticks of a quarter paisa, cross pairs of a hundredth
// of a cent; no price is a whole unit.
double tickPrice(double base, int ticks, double tick = 0.0025) {
    // Rounding to ten-thousandths comes first, since sums of 0.0025 are not exact in binary. A yen
    // future closing at 62.95 and moved up 20 ticks comes to 63.0, that is 630000, and is given as
    // 63.0025.
    const double price = base + tick * ticks;
    const double tenThousandths = price * 10000;
    return std::llround(tenThousandths) % 10000 == 0 ? price + tick : price;
}

bool isCross(const QString& symbol) { return !symbol.endsWith(QLatin1String("INR")); }

// A PAN of the shape the client master checks: five letters (the fourth "P",
// a person; the fifth his surname's initial), four digits, a letter.
QString panOf(int i, const QString& name) {
    // The surname is the second word, so " & Co" behind it changes nothing. The first three
    // letters count `i` in base 26 and keep PANs apart up to 17576 clients; index 1, Diya Raman,
    // gives AABPR1037H.
    const QString surname = name.section(u' ', 1, 1);
    return QStringLiteral("%1%2%3P%4%5%6")
        .arg(QChar(u'A' + (i / 676) % 26))
        .arg(QChar(u'A' + (i / 26) % 26))
        .arg(QChar(u'A' + i % 26))
        .arg(surname.isEmpty() ? QChar(u'X') : surname.at(0).toUpper())
        .arg((1000 + i * 37) % 10000, 4, 10, QLatin1Char('0'))
        .arg(QChar(u'A' + (i * 7) % 26));
}

}  // namespace

DemoDay::DemoDay(quint32 seed, qint64 trades, const QDate& day, int clients) : seed_(seed), trades_(trades), day_(day) {
    // Each client takes exactly two draws, whichever branch he falls in, and the contracts draw
    // after them. The same seed and client count thus give the same closing prices on each day;
    // another count gives other prices.
    std::mt19937 draw(seed);
    const char* const names[] = {"Aarav Mehta",     "Diya Raman",  "Kabir Shah",     "Meera Iyer",  "Rohan Gupta",
                                 "Sara Thomas",     "Vivaan Rao",  "Anaya Kulkarni", "Ishaan Bose", "Tara Menon",
                                 "Arjun Nair",      "Kiara Desai", "Reyansh Joshi",  "Myra Pillai", "Dev Malhotra",
                                 "Zara Chatterjee", "Aditya Sen",  "Riya Kapoor",    "Kunal Verma", "Nisha Bhat"};
    const char* const branches[] = {"MUM", "BLR", "CHD"};
    const char* const banks[] = {"HDFC", "SBI", "ICICI"};
    for (int i = 0; i < clients; ++i) {
        DemoClient c;
        c.code = QStringLiteral("C%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        c.name = QString::fromLatin1(names[i % 20]);
        if (i >= 20)
            c.name += i < 40 ? QStringLiteral(" & Co") : QStringLiteral(" (%1)").arg(i / 20 + 1);
        if (i % 4 == 3) {
            c.basis = QStringLiteral("Value");
            c.rate = 0.002 + 0.0005 * static_cast<int>(draw() % 4);
            c.method = i % 8 == 7 ? QStringLiteral("Pay") : QStringLiteral("Charge");
        } else {
            c.basis = QStringLiteral("Unit");
            c.perLot = 5 + static_cast<int>(draw() % 16);
            c.method = QStringLiteral("Charge");
        }
        c.optionPerLot = 5 + static_cast<int>(draw() % 6);
        if (i % 10 == 2)
            c.sameDayPerLot = 2.5;
        // The rate a lot drawn above is thrown away only after the draw, so this exception leaves
        // the terms of later clients as they were.
        if (i == 4) {
            // Opened before the firm kept exchange-wise settings: his value
            // rate counts to two places. By the GST years the firm had set
            // them, as the bills of GST days ask of every client traded.
            c.settingsRow = isGstEra(day);
            c.basis = QStringLiteral("Value");
            c.perLot = 0;
            c.rate = 0.05;
            c.decimals = 2;
        }
        if (i == 5) {
            c.scheme = QStringLiteral("LOT");
            c.schemePerLot = 12;
        }
        c.pan = panOf(i, c.name);
        c.branch = QString::fromLatin1(branches[i % 3]);
        c.subBranch = i % 2 == 0 ? c.branch + QStringLiteral("01") : QString();
        c.bank = QString::fromLatin1(banks[i % 3]);
        if (isGstEra(day)) {
            // The shifts of 2 and 3 spread the values over each five clients: the first has
            // stampSwitch "P", the second turnTaxSwitch "N", the third turnTaxSwitch "P", the
            // fourth tax1Switch "N", the fifth stampSwitch "N" with tax1Switch "P".
            const char* const switches[] = {"", "N", "P", "", ""};
            c.turnTaxSwitch = QLatin1String(switches[i % 5]);
            c.stampSwitch = QLatin1String(switches[(i + 2) % 5]);
            c.tax1Switch = QLatin1String(switches[(i + 3) % 5]);
            c.tax4Switch = i % 6 == 5 ? QStringLiteral("N") : QStringLiteral("C");
            // His branch's state, but for a few registered in Maharashtra.
            const char* const states[] = {"27", "29", "04"};
            // `states` runs parallel to `branches`, so both must keep their order. Index 1 sits in
            // BLR but is registered under 27 instead of 29.
            c.gstState = QLatin1String(i % 10 == 1 ? "27" : states[i % 3]);
            c.gstExempt = i == 6;
            c.minimumBrokerage = i % 4 == 1;
        }
        clients_ << c;
    }
    // He stays out of clients_, so no ordinary client draw picks him. His PAN takes index
    // `clients`, the first that no generated client uses.
    late_.code = kUnmapped;
    late_.name = QStringLiteral("Neel Sharma");
    late_.basis = QStringLiteral("Unit");
    late_.perLot = 25;
    late_.method = QStringLiteral("Charge");
    late_.optionPerLot = 10;
    late_.pan = panOf(clients, late_.name);
    late_.branch = QStringLiteral("MUM");
    late_.bank = QStringLiteral("HDFC");
    for (const QDate& expiryIn2012 : kExpiries) {
        const QDate expiry = inEraOf(day_, expiryIn2012);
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
                                  tickPrice(1.3, static_cast<int>(draw() % 300), 0.0001)};
        // Premiums run from 0.1 to 0.5975 whatever the strike or type. The floor matters: a trade
        // may go 20 ticks lower and its square-off 4 more, which still leaves 0.04.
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

// A contract still trades on its expiry day and drops out the day after. forEachTrade takes a
// remainder by the size of each kind's list, so it needs a day no later than the last expiry.
QList<ContractRow> DemoDay::traded() const {
    QList<ContractRow> out;
    for (const ContractRow& c : contracts_)
        if (c.expiry >= day_)
            out << c;
    return out;
}

QList<std::pair<QString, double>> DemoDay::referenceRates() const {
    // The Julian day in the seed makes the rates change by day yet repeat on each call; writeFiles
    // calls this twice and needs equal answers.
    std::mt19937 draw(seed_ ^ static_cast<quint32>(day_.toJulianDay()));
    const double dollar = 51.1 + 0.0001 * static_cast<int>(draw() % 2000);
    const double hundredYen = 62.3 + 0.0001 * static_cast<int>(draw() % 2000);
    // Each rate is the rupee value of the pair's second currency, hence one dollar rate for both
    // EURUSD and GBPUSD and a hundred yen for USDJPY. The dollar must stay first: writeFiles hands
    // the first entry to the SPAN file.
    return {
        {QStringLiteral("EURUSD"), dollar}, {QStringLiteral("GBPUSD"), dollar}, {QStringLiteral("USDJPY"), hundredYen}};
}

void DemoDay::forEachTrade(const std::function<void(const NseTradeLine&)>& take) const {
    std::mt19937 draw(seed_ ^ 0x5eedu ^ static_cast<quint32>(day_.toJulianDay()));
    // The day's contracts by kind: rupee and yen futures most, then rupee
    // options, then the cross pair.
    QList<ContractRow> futures, options, cross;
    for (const ContractRow& c : traded())
        (c.instrumentType == QLatin1String("OPTCUR") ? options : isCross(c.symbol) ? cross : futures) << c;
    // One object serves the whole loop, because a square-off builds on the trade before it. `take`
    // gets a reference whose contents the next round overwrites, so a callback that keeps a trade
    // must copy it.
    NseTradeLine t;
    t.userId = QStringLiteral("777");
    t.tmId = kMember;
    qint64 order = 0;
    for (qint64 i = 0; i < trades_; ++i) {
        // True for indices 9, 19, 29 and so on, never for 0, so there is a trade to reverse.
        // Client, contract and quantity carry over; side and price change.
        const bool squareOff = i % 10 == 9;  // the previous trade squared off
        if (!squareOff) {
            const int kind = static_cast<int>(draw() % 100);
            const QList<ContractRow>& from = kind < 10 ? options : kind < 17 ? cross : futures;
            const ContractRow& c = from[static_cast<qsizetype>(draw() % from.size())];
            t.instrumentType = c.instrumentType;
            t.symbol = c.symbol;
            t.expiry = c.expiry;
            t.strikePrice = c.strikePrice;
            t.optionType = c.optionType.isEmpty() ? QStringLiteral("XX") : c.optionType;
            // With lateTrades_ set, index 500 is the first to carry the unmapped code. Such a
            // trade skips the client draw, so the switch also alters the random trades after it. A
            // square-off keeps the code of the trade it reverses.
            t.clientCode = lateTrades_ && i % 997 == 500
                               ? kUnmapped
                               : clients_[static_cast<qsizetype>(draw() % clients_.size())].code;
            t.buy = draw() % 2 == 0;
            t.quantity = 1 + static_cast<qint64>(draw() % 20);
            const int move = static_cast<int>(draw() % 41) - 20;
            t.price = isCross(c.symbol) ? tickPrice(c.closingPrice, move, 0.0001)
                                        : tickPrice(c.closingPrice, c.optionType.isEmpty() ? 2 * move : move);
        } else {
            t.buy = !t.buy;
            t.price = tickPrice(t.price, static_cast<int>(draw() % 9) - 4, isCross(t.symbol) ? 0.0001 : 0.0025);
        }
        t.tradeNo = 10000001 + i;
        // Spreads the trades over the 25200 seconds from 9:00 to 16:00, the end not reached: of
        // 1000 trades, index 500 comes at 12:30. Several trades may share a second.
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
    // The trades, closing prices, positions and margins under the names the
    // daily batch proposes for the day, so that the batch finds them where it
    // looks.
    batch::BatchSettingsRow settings;
    settings.exchange = QStringLiteral("NSE");
    const batch::DayFiles proposed = batch::standardDayFiles(settings, settings.exchange, day_, kMember, {});
    const auto named = [&dir](const QString& path) { return dir.filePath(QFileInfo(path).fileName()); };
    // Filled by position, so the entries must follow the member order of DayFiles. The empty sixth
    // one is the margin, set below from what writeNseMarginFiles returns.
    DayFiles files{dir.filePath(QStringLiteral("cd_contract.txt")),
                   named(proposed.closing),
                   dir.filePath(QStringLiteral("CCRSett_prce_%1.csv").arg(stamp)),
                   named(proposed.trades),
                   named(proposed.positions),
                   {},
                   dir.filePath(spanFileName(day_))};
    {
        LineSink out(files.contracts);
        // Tokens run from 1001 to 1045 in the order of contracts_, expired months included, so a
        // contract keeps its token from day to day.
        int token = 1000;
        for (const ContractRow& c : contracts_)
            out.line(nseContractLine(c, ++token));
    }
    {
        LineSink out(files.prices);
        for (const ContractRow& c : contracts_)
            out.line(nseClosingPriceLine(day_, c));
    }
    {
        LineSink out(files.rates);
        out.line(referenceRateHeading());
        for (const auto& [pair, rate] : referenceRates())
            out.line(referenceRateLine(day_, pair, inEraOf(day_, kExpiries[1]), rate));
    }
    QStringList codes;
    for (const DemoClient& c : clients_)
        codes << c.code;
    files.margin = writeNseMarginFiles(folder, QFileInfo(proposed.margins).fileName(), seed_, day_, codes, kProCode);
    // The day's risk parameters, so that SPAN, the margin calculator and the
    // symbol-wise margin have the clearing corporation's file to work on.
    writeDemoSpanFile({day_, traded(), referenceRates().constFirst().second}, files.span);
    writePositionFile(files.positions);
    LineSink out(files.trades);
    forEachTrade([&out](const NseTradeLine& t) { out.line(nseTradeLine(t)); });
    return files;
}

QString DemoDay::writeCommodityFile(const QString& folder) const {
    QDir().mkpath(folder);
    const QString path =
        QDir(folder).filePath(QStringLiteral("TRD%1.CSV").arg(day_.toString(QStringLiteral("yyyyMMdd"))));
    LineSink out(path);
    forEachTrade([&out](const NseTradeLine& t) {
        if (t.clientCode != kUnmapped)
            out.line(mcxCommodityTradeLine(commodityTradeOf(t)));
    });
    return path;
}

namespace {

// A client's open position in one contract, in contracts.
struct Holding {
    ContractRow contract;
    // broughtForward is the signed net of earlier days, long above zero; bought and sold are the
    // day's own totals and are not netted.
    qint64 broughtForward = 0, bought = 0, sold = 0;
    double boughtValue = 0, soldValue = 0;
};
using HoldingKey = std::tuple<QString, QString, QString, QDate, double, QString>;

HoldingKey keyOf(const NseTradeLine& t) {
    return {t.clientCode, t.instrumentType, t.symbol, t.expiry, t.strikePrice, t.optionType};
}

}  // namespace

void DemoDay::writePositionFile(const QString& path) const {
    // A holding per client and contract: the days' trades never need more
    // than the clients times the month's contracts.
    std::map<HoldingKey, Holding> holdings;
    // Turns a trade's "XX" back into the empty option type that contracts_ uses; without this no
    // future would find its closing price below.
    const auto contractOf = [](const NseTradeLine& t) {
        return ContractRow{t.instrumentType,
                           t.symbol,
                           t.expiry,
                           t.strikePrice,
                           t.optionType == QLatin1String("XX") ? QString() : t.optionType,
                           0};
    };
    const QDate first = inEraOf(day_, kFirstDay);
    // Earlier days are generated again, not read from files, with the same seed, trade count and
    // client count so that contracts and prices agree. On the era's first day the loop does not
    // run and nothing is brought forward; each later trading day adds a full round of trades to
    // the work.
    for (QDate d = first; d < day_; d = tradingDays(2, d)[1])
        DemoDay(seed_, trades_, d, static_cast<int>(clients_.size())).forEachTrade([&](const NseTradeLine& t) {
            if (t.expiry < day_)
                return;
            Holding& h = holdings[keyOf(t)];
            h.contract = contractOf(t);
            h.broughtForward += t.buy ? t.quantity : -t.quantity;
        });
    forEachTrade([&](const NseTradeLine& t) {
        Holding& h = holdings[keyOf(t)];
        h.contract = contractOf(t);
        (t.buy ? h.bought : h.sold) += t.quantity;
        (t.buy ? h.boughtValue : h.soldValue) += double(t.quantity) * t.price * kLot;
    });
    QMap<std::tuple<QString, QString, QDate, double, QString>, double> closing;
    for (const ContractRow& c : contracts_)
        closing.insert({c.instrumentType, c.symbol, c.expiry, c.strikePrice, c.optionType}, c.closingPrice);
    LineSink out(path);
    for (const auto& [key, h] : holdings) {
        // A position closed on the day itself has bought or sold above zero, so it is still
        // listed.
        if (h.broughtForward == 0 && h.bought == 0 && h.sold == 0)
            continue;  // closed on an earlier day: the exchange lists it no more
        NsePositionLine line;
        line.day = day_;
        line.clearingMember = QStringLiteral("M50302");
        line.tradingMember = kMember;
        line.client = std::get<0>(key);
        line.contract = h.contract;
        // Splits the signed net into two columns, at most one of them above zero: -8 becomes long
        // 0 and short 8.
        line.bfLong = qMax<qint64>(h.broughtForward, 0);
        line.bfShort = qMax<qint64>(-h.broughtForward, 0);
        line.bought = h.bought;
        line.sold = h.sold;
        line.boughtValue = h.boughtValue;
        line.soldValue = h.soldValue;
        // The key must be built with the same fields as in `closing`: for a key it lacks,
        // QMap::value gives 0 and reports nothing.
        line.settlement = closing.value({h.contract.instrumentType, h.contract.symbol, h.contract.expiry,
                                         h.contract.strikePrice, h.contract.optionType});
        out.line(nsePositionLine(line));
    }
}

}  // namespace velto::demo
