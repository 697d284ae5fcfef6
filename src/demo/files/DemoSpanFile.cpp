/*
 * Writes a day's contracts as an XML risk file in the SPAN layout. Contracts are first grouped by
 * symbol into futures and options, and a pair without a future is left out. One pass writes each
 * pair's physical, futures and option portfolios with their loss arrays, and a second writes the
 * pair's combined commodity, which refers back to the futures portfolio by id. Both passes must
 * therefore number the pairs alike. Futures lose in proportion to the price move, while options
 * are revalued with Black's model under each scenario.
 */
#include "DemoSpanFile.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace velto::demo {

namespace {

// The clearing corporation's sixteen scenarios: the price moved by a share
// of its scan range, the volatility up (1), down (-1) or kept (0), and the
// share of the loss that counts (the two extreme moves count 35 per cent).
struct Scenario {
    // In whole scan ranges, so 3 is a move of three times the range and a negative move is a fall.
    double move;
    int volatility;
    double weight;
};
// The order is part of the output: losses are written in this sequence with no scenario number
// beside them. The first two entries leave the price alone, so a future loses nothing there and an
// option only by the change in volatility.
constexpr std::array<Scenario, 16> kScenarios{{
    {0, 1, 1},
    {0, -1, 1},
    {1. / 3, 1, 1},
    {1. / 3, -1, 1},
    {-1. / 3, 1, 1},
    {-1. / 3, -1, 1},
    {2. / 3, 1, 1},
    {2. / 3, -1, 1},
    {-2. / 3, 1, 1},
    {-2. / 3, -1, 1},
    {1, 1, 1},
    {1, -1, 1},
    {-1, 1, 1},
    {-1, -1, 1},
    {3, 0, 0.35},
    {-3, 0, 0.35},
}};

// What the clearing corporation sets a pair: its price scan range as a
// share of the price; for options, the volatility and its scan.
struct PairRisk {
    // A fraction, not rupees: 0.02 on a price of 83 is a range of 1.66.
    double priceScan;
    double volatility = 0.06;
    double volatilityScan = 0.015;
};

// Only the price scan differs by pair; the volatility figures keep their defaults. A symbol not
// listed gets 0.03.
PairRisk riskOf(const QString& symbol) {
    static const QMap<QString, double> scans{{QStringLiteral("USDINR"), 0.02},
                                             {QStringLiteral("EURINR"), 0.025},
                                             {QStringLiteral("GBPINR"), 0.025},
                                             {QStringLiteral("JPYINR"), 0.03},
                                             {QStringLiteral("EURUSD"), 0.025}};
    return {scans.value(symbol, 0.03)};
}

// Goes by the quote currency at the end of the symbol: EURUSD is a cross pair, EURINR is not.
bool isCross(const QString& symbol) { return !symbol.endsWith(QLatin1String("INR")); }

// Rupees a lot gains when the price rises by one: a lot of 1,000 units of
// the first currency (100,000 yen, priced a hundred yen at a time); the
// cross pair's price is in dollars.
double lotValue(const QString& symbol, double dollarRate) { return isCross(symbol) ? 1000 * dollarRate : 1000; }

// The standard normal distribution function, 0.5 at zero. Using erfc keeps precision far out in
// the lower tail, where 1 + erf would cancel to zero.
double normal(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

// A European option on the future, as the clearing corporation values it
// (Black's model, without discounting over days).
struct Black {
    double value, delta;
};
// Future, strike, volatility and years must all be above zero, because the logarithm and the
// division by the spread need it. The lowest volatility scanned is 0.06 - 0.015 = 0.045, and the
// caller keeps the time to at least a day. A put's delta is the call's less 1, so it lies between
// -1 and 0.
Black black(bool call, double future, double strike, double volatility, double years) {
    const double spread = volatility * std::sqrt(years);
    const double d1 = (std::log(future / strike) + spread * spread / 2) / spread;
    const double d2 = d1 - spread;
    if (call)
        return {future * normal(d1) - strike * normal(d2), normal(d1)};
    return {strike * normal(-d2) - future * normal(-d1), normal(d1) - 1};
}

// Rounding a small negative value gives negative zero, which would print as "-0.00". It compares
// equal to zero, so it is replaced by plain 0.0: -0.001 at two places comes out as "0.00".
QString amount(double value, int places = 2) {
    const double rounded = std::round(value * std::pow(10, places)) / std::pow(10, places);
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', places);
}

QString day(const QDate& date) { return date.toString(QStringLiteral("yyyyMMdd")); }
QString month(const QDate& date) { return date.toString(QStringLiteral("yyyyMM")); }

// Writes one `a` element for each scenario in the order of kScenarios, to two decimals, then the
// delta to four.
void riskArray(QXmlStreamWriter& x, const std::array<double, 16>& losses, double delta) {
    x.writeStartElement(QStringLiteral("ra"));
    x.writeTextElement(QStringLiteral("r"), QStringLiteral("1"));
    for (double loss : losses)
        x.writeTextElement(QStringLiteral("a"), amount(loss));
    x.writeTextElement(QStringLiteral("d"), amount(delta, 4));
    x.writeEndElement();
}

// A bought lot of a future loses what the price falls.
std::array<double, 16> futureLosses(double price, const PairRisk& risk, double perLot) {
    std::array<double, 16> losses{};
    // A rise is a gain to the buyer, hence a negative loss. For USDINR at 83 with 1,000 a lot, one
    // full range up gives -0.02 * 83 * 1000 = -1660, and the triple move gives -4980 * 0.35 =
    // -1743.
    for (size_t i = 0; i < kScenarios.size(); ++i)
        losses[i] = -kScenarios[i].move * risk.priceScan * price * perLot * kScenarios[i].weight;
    return losses;
}

std::array<double, 16> optionLosses(bool call, double future, double strike, double years, const PairRisk& risk,
                                    double perLot) {
    // The value before any move is the base that each scenario is compared with. Every scenario
    // uses the same time to expiry, so the losses hold no time decay.
    const double now = black(call, future, strike, risk.volatility, years).value;
    std::array<double, 16> losses{};
    for (size_t i = 0; i < kScenarios.size(); ++i) {
        const Scenario& s = kScenarios[i];
        const double moved = future * (1 + s.move * risk.priceScan);
        const double volatility = risk.volatility + s.volatility * risk.volatilityScan;
        // Positive when the option is worth less after the move, which is a loss to its buyer, as
        // in futureLosses.
        losses[i] = (now - black(call, moved, strike, volatility, years).value) * perLot * s.weight;
    }
    return losses;
}

void underlying(QXmlStreamWriter& x, const QString& symbol) {
    x.writeStartElement(QStringLiteral("undPf"));
    x.writeTextElement(QStringLiteral("exch"), QStringLiteral("NSE"));
    x.writeTextElement(QStringLiteral("pfId"), QStringLiteral("1"));
    x.writeTextElement(QStringLiteral("pfCode"), symbol);
    x.writeTextElement(QStringLiteral("pfType"), QStringLiteral("PHY"));
    x.writeEndElement();
}

struct PairBook {
    QList<ContractRow> futures, options;
};

// Needs at least one future, since the first one's price serves as the spot. Ids come from the
// pair's number: pair 1 has portfolios 11, 12 and 13, its physical is contract 1000, and futures
// and then options count on from 1001. A pair has room for 999 contracts before its ids reach the
// next pair's.
void pairPortfolios(QXmlStreamWriter& x, const SpanDay& d, const QString& symbol, const PairBook& book, int id) {
    const PairRisk risk = riskOf(symbol);
    const double perLot = lotValue(symbol, d.dollarRate);
    // The first future in the order of the day's contracts, whichever expiry that is.
    const double spot = book.futures.first().closingPrice;

    x.writeStartElement(QStringLiteral("phyPf"));
    x.writeTextElement(QStringLiteral("pfId"), QString::number(id * 10 + 1));
    x.writeTextElement(QStringLiteral("pfCode"), symbol);
    x.writeTextElement(QStringLiteral("name"), symbol);
    x.writeTextElement(QStringLiteral("currency"), QStringLiteral("INR"));
    x.writeStartElement(QStringLiteral("phy"));
    x.writeTextElement(QStringLiteral("cId"), QString::number(id * 1000));
    x.writeTextElement(QStringLiteral("p"), amount(spot, 4));
    riskArray(x, futureLosses(spot, risk, perLot), 1);
    x.writeEndElement();
    x.writeEndElement();

    x.writeStartElement(QStringLiteral("futPf"));
    x.writeTextElement(QStringLiteral("pfId"), QString::number(id * 10 + 2));
    x.writeTextElement(QStringLiteral("pfCode"), symbol + QLatin1Char('F'));
    x.writeTextElement(QStringLiteral("name"), symbol + QStringLiteral(" futures"));
    x.writeTextElement(QStringLiteral("currency"), QStringLiteral("INR"));
    underlying(x, symbol);
    int contract = id * 1000;
    for (const ContractRow& f : book.futures) {
        x.writeStartElement(QStringLiteral("fut"));
        x.writeTextElement(QStringLiteral("cId"), QString::number(++contract));
        x.writeTextElement(QStringLiteral("pe"), day(f.expiry));
        x.writeTextElement(QStringLiteral("p"), amount(f.closingPrice, 4));
        x.writeTextElement(QStringLiteral("setlDate"), day(f.expiry));
        riskArray(x, futureLosses(f.closingPrice, risk, perLot), 1);
        x.writeStartElement(QStringLiteral("scanRate"));
        x.writeTextElement(QStringLiteral("r"), QStringLiteral("1"));
        // In rupees a lot, 1660.00 for USDINR at 83, the same size as the loss on a move of one
        // full range.
        x.writeTextElement(QStringLiteral("priceScan"), amount(risk.priceScan * f.closingPrice * perLot));
        x.writeEndElement();
        x.writeEndElement();
    }
    x.writeEndElement();

    // A pair with futures alone ends here and gets no option portfolio.
    if (book.options.isEmpty())
        return;
    x.writeStartElement(QStringLiteral("oopPf"));
    x.writeTextElement(QStringLiteral("pfId"), QString::number(id * 10 + 3));
    x.writeTextElement(QStringLiteral("pfCode"), symbol + QLatin1Char('O'));
    x.writeTextElement(QStringLiteral("name"), symbol + QStringLiteral(" options"));
    x.writeTextElement(QStringLiteral("exercise"), QStringLiteral("EURO"));
    x.writeTextElement(QStringLiteral("currency"), QStringLiteral("INR"));
    underlying(x, symbol);
    // Groups options by expiry; the map's key order writes the series from the earliest date to
    // the latest, whatever the order of the contracts.
    QMap<QDate, QList<ContractRow>> bySeries;
    for (const ContractRow& o : book.options)
        bySeries[o.expiry] << o;
    for (auto it = bySeries.cbegin(); it != bySeries.cend(); ++it) {
        // Each series is valued on the future of its expiry.
        const auto future = std::find_if(book.futures.cbegin(), book.futures.cend(),
                                         [&](const ContractRow& f) { return f.expiry == it.key(); });
        // Where no future shares the expiry, the spot stands in for the forward price.
        const double forward = future != book.futures.cend() ? future->closingPrice : spot;
        // Counts at least one day, so an option expiring on the day itself has 1/365 of a year.
        // Zero time would make the spread zero and divide by it in black().
        const double years = static_cast<double>(std::max<qint64>(1, d.day.daysTo(it.key()))) / 365.0;
        x.writeStartElement(QStringLiteral("series"));
        // A series carries its month here and the full date as `setlDate`, unlike a future, whose
        // `pe` is the full date.
        x.writeTextElement(QStringLiteral("pe"), month(it.key()));
        x.writeTextElement(QStringLiteral("setlDate"), day(it.key()));
        x.writeStartElement(QStringLiteral("scanRate"));
        x.writeTextElement(QStringLiteral("r"), QStringLiteral("1"));
        x.writeTextElement(QStringLiteral("volScan"), amount(risk.volatilityScan, 4));
        x.writeEndElement();
        for (const ContractRow& o : it.value()) {
            const bool call = o.optionType == QLatin1String("CE");
            x.writeStartElement(QStringLiteral("opt"));
            x.writeTextElement(QStringLiteral("cId"), QString::number(++contract));
            x.writeTextElement(QStringLiteral("o"), call ? QStringLiteral("C") : QStringLiteral("P"));
            x.writeTextElement(QStringLiteral("k"), amount(o.strikePrice, 4));
            x.writeTextElement(QStringLiteral("p"), amount(o.closingPrice, 4));
            // The delta at the unmoved price and volatility. It is written here on the option, and
            // the risk array below is given 0.
            x.writeTextElement(QStringLiteral("d"),
                               amount(black(call, forward, o.strikePrice, risk.volatility, years).delta, 4));
            x.writeTextElement(QStringLiteral("v"), amount(risk.volatility, 4));
            riskArray(x, optionLosses(call, forward, o.strikePrice, years, risk, perLot), 0);
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
}

// A pair's short-option minimum and calendar spread charge, a lot each.
void combinedCommodity(QXmlStreamWriter& x, const SpanDay& d, const QString& symbol, const PairBook& book, int id) {
    // The rupee value of a lot, from which both charges are taken as shares and rounded to whole
    // rupees. At a price of 84 a USDINR lot is 84,000, so the short-option minimum is 126.00 and
    // the spread charge 210.00.
    const double lot = book.futures.first().closingPrice * lotValue(symbol, d.dollarRate);
    x.writeStartElement(QStringLiteral("ccDef"));
    x.writeTextElement(QStringLiteral("cc"), symbol);
    x.writeTextElement(QStringLiteral("name"), symbol);
    x.writeTextElement(QStringLiteral("currency"), QStringLiteral("INR"));
    x.writeStartElement(QStringLiteral("pfLink"));
    x.writeTextElement(QStringLiteral("exch"), QStringLiteral("NSE"));
    // Must equal the id pairPortfolios gives the pair's futures portfolio, or the link points at
    // nothing.
    x.writeTextElement(QStringLiteral("pfId"), QString::number(id * 10 + 2));
    x.writeTextElement(QStringLiteral("pfCode"), symbol + QLatin1Char('F'));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("somTiers"));
    x.writeStartElement(QStringLiteral("tier"));
    x.writeTextElement(QStringLiteral("tn"), QStringLiteral("1"));
    x.writeStartElement(QStringLiteral("rate"));
    x.writeTextElement(QStringLiteral("r"), QStringLiteral("1"));
    x.writeTextElement(QStringLiteral("val"), amount(std::round(lot * 0.0015)));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("dSpread"));
    x.writeTextElement(QStringLiteral("spread"), QStringLiteral("1"));
    x.writeTextElement(QStringLiteral("chargeMeth"), QStringLiteral("10"));
    x.writeStartElement(QStringLiteral("rate"));
    x.writeTextElement(QStringLiteral("r"), QStringLiteral("1"));
    x.writeTextElement(QStringLiteral("val"), amount(std::round(lot * 0.0025)));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
}

}  // namespace

// For 26 March 2012 this gives "nsccl.20120326.s.spn".
QString spanFileName(const QDate& date) { return QStringLiteral("nsccl.%1.s.spn").arg(day(date)); }

void writeDemoSpanFile(const SpanDay& d, const QString& path) {
    // The pairs in the order of the day's contracts, each future and option in its own.
    QList<QString> symbols;
    QMap<QString, PairBook> books;
    for (const ContractRow& c : d.contracts) {
        // Has to come before the line below, where operator[] creates the symbol's entry; after
        // it, the symbol would never be seen as new.
        if (!books.contains(c.symbol))
            symbols << c.symbol;
        (c.optionType.isEmpty() ? books[c.symbol].futures : books[c.symbol].options) << c;
    }
    QFile file(path);
    // Truncates a file already at the path, and throws with the path and the system's reason if it
    // can't be opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(qPrintable(QStringLiteral("%1: %2").arg(path, file.errorString())));
    QXmlStreamWriter x(&file);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("spanFile"));
    x.writeTextElement(QStringLiteral("fileFormat"), QStringLiteral("4.00"));
    x.writeTextElement(QStringLiteral("created"), day(d.day));
    x.writeStartElement(QStringLiteral("pointInTime"));
    x.writeTextElement(QStringLiteral("date"), day(d.day));
    x.writeTextElement(QStringLiteral("isSetl"), QStringLiteral("1"));
    x.writeStartElement(QStringLiteral("clearingOrg"));
    x.writeTextElement(QStringLiteral("ec"), QStringLiteral("NSCCL"));
    x.writeTextElement(QStringLiteral("name"), QStringLiteral("NSE Clearing"));
    x.writeStartElement(QStringLiteral("exchange"));
    x.writeTextElement(QStringLiteral("exch"), QStringLiteral("NSE"));
    x.writeTextElement(QStringLiteral("name"), QStringLiteral("NSE"));
    int id = 0;
    // The id is raised only for pairs that are written, so a pair without futures leaves no gap in
    // the numbering.
    for (const QString& symbol : symbols)
        if (!books[symbol].futures.isEmpty())
            pairPortfolios(x, d, symbol, books[symbol], ++id);
    x.writeEndElement();
    // Starting again from zero with the same order and the same test gives each pair the id it had
    // in the first pass.
    id = 0;
    for (const QString& symbol : symbols)
        if (!books[symbol].futures.isEmpty())
            combinedCommodity(x, d, symbol, books[symbol], ++id);
    // Also closes the elements still open at this point: `clearingOrg`, `pointInTime` and
    // `spanFile`.
    x.writeEndDocument();
    // Forces out buffered data while an error can still be reported; a failure when the file
    // object closes itself would go unnoticed.
    if (!file.flush())
        throw std::runtime_error(qPrintable(QStringLiteral("%1: %2").arg(path, file.errorString())));
}

}  // namespace velto::demo
