/*
 * Turns the clients' open positions into the lines of one front-office layout and writes them as a
 * Windows-1252 text file. The layout steers two switches that must agree: groupingOf tells
 * readPositions which columns and sums to fetch, and lineOf picks the function that prints them.
 * writePositionFile joins the two, checking each position's free text, building its line, then
 * either writing it at once or holding it for sorting. The file is committed only at the end,
 * after the letter check has passed for the whole result.
 */
#include "PositionLayouts.h"

#include "common/CompanySwitch.h"
#include "common/Rounding.h"
#include "platform/files/Files.h"
#include "platform/format/Csv.h"

#include <algorithm>

namespace velto::utilities::frontoffice {

namespace {

// Client codes that the FT layouts and KuvoPlanex leave out; they reach the query as a NOT IN on
// the trade's client code, so only an exact match is dropped.
const QStringList kCommodityCodes{QStringLiteral("NCDEX"), QStringLiteral("MCOMM")};

// The prefix covers FUTCUR and FUTIRD alike; layouts use it to put a fixed text where a future has
// no strike or option type.
bool isFuture(const Position& p) { return p.instrumentType.startsWith(QLatin1String("FUT")); }

// The FT system's code of the exchange.
QString exchangeCode(const QString& exchange) {
    if (exchange == QLatin1String("NSE"))
        return QStringLiteral("2048");
    if (exchange == QLatin1String("MCX"))
        return QStringLiteral("1024");
    // Another exchange gets an empty field, not a missing one, so the fields after it keep their
    // places.
    return {};
}

// A position's free text, by what a refusal calls it.
const std::pair<const char*, QString Position::*> kFreeText[] = {{"client", &Position::client},
                                                                 {"original client id", &Position::orgClientId},
                                                                 {"group code", &Position::groupCode},
                                                                 {"group administrator", &Position::groupAdmin},
                                                                 {"dealer", &Position::dealer}};

// Appending the list adds each "0" as a field of its own, so zeros(15) moves what follows by
// fifteen places.
QStringList zeros(int count) { return QStringList(count, QStringLiteral("0")); }

// Value and quantity are both signed, so a short position also gives a positive price: -150000 /
// -2000 = 75. It is the net value per net unit, not the mean trade price: 3000 bought at 70 and
// 1000 sold at 80 leave 130000 / 2000 = 65.
QString average(double value, double quantity, int places) {
    return quantity == 0 ? QString() : number(roundDecimal(value / quantity, places));
}

QString commaLine(const PositionExport& e, const Position& p) {
    // Both forms keep the sign: -3000 with a market lot of 1000 is written as -3 in lots.
    const QString quantity = e.inLots ? number(p.lots()) : number(p.quantity);
    const QString price = p.closingPrice.isNull() ? QStringLiteral("0") : number(p.closingPrice);
    QStringList f{p.client, p.instrumentType, p.symbol};
    // The two forms differ in field order as well as in fields: ten without the original client
    // id, eleven with it. Only the second reads tradeValue, which groupingOf requests under the
    // same flag.
    if (!e.orgClient)
        f << ddMonYyyy(p.expiry) << p.optionType << p.contractName << quantity << number(p.strike) << price
          << p.exchange;
    else
        f << p.contractName << ddMonYyyy(p.expiry) << p.optionType << number(p.strike) << price << quantity
          << p.orgClientId << average(p.tradeValue, p.quantity, 4);
    return format::layoutLine(f);
}

QString ps03Line(const PositionExport& e, const Position& p) {
    // An instrument type outside these three leaves the field empty, but the line is still
    // written.
    const QString kind = p.instrumentType == QLatin1String("FUTCUR") || p.instrumentType == QLatin1String("FUTIRD")
                             ? QStringLiteral("E")
                         : p.instrumentType == QLatin1String("OPTCUR") ? QStringLiteral("C")
                                                                       : QString();
    QStringList f{ddMonYyyy(e.request.asOn), QStringLiteral("X"), kind,        e.clearingMember, QStringLiteral("M"),
                  e.tradingMember,           QStringLiteral("P"), p.client,    p.instrumentType, p.symbol,
                  ddMonYyyy(p.expiry),       number(p.strike),    p.optionType};
    // The first 13 fields stand before these, so the long quantity is field 29, the short one
    // field 31 and the average field 33, of 37 in all. A quantity of -2000 gives 0 in field 29 and
    // 2000 in field 31.
    f << zeros(15) << number(p.quantity > 0 ? p.quantity : 0) << QStringLiteral("0")
      << number(p.quantity < 0 ? -p.quantity : 0) << QStringLiteral("0") << average(p.tradeValue, p.quantity, 2)
      << zeros(4);
    return format::layoutLine(f);
}

// The fields are joined with a bare "|", so a "|" inside a text would shift the rest; lineOf
// blanks them beforehand. The expiry has no separator, as in 31MAR2011.
QString symphonyLine(const PositionExport& e, const Position& p) {
    QStringList f{QStringLiteral(" "),
                  QStringLiteral("HO"),
                  p.dealer,
                  p.client,
                  QStringLiteral("CDE_FO"),
                  p.instrumentType,
                  p.symbol,
                  ddMonYyyy(p.expiry, QString()),
                  isFuture(p) ? QStringLiteral(" ") : number(p.strike),
                  p.optionType == QLatin1String("FX") ? QStringLiteral(" ") : p.optionType,
                  number(p.buyLots()),
                  p.buyValue(),
                  number(p.sellLots()),
                  p.sellValue(),
                  QStringLiteral("NRML")};
    // Two more fields, 17 instead of 15: the closing price on the position's own side and 0 on the
    // other. A missing price becomes 0 here, while the value fields above stay empty for it.
    if (e.remarksForClients) {
        const double price = std::abs(p.closingPrice.toDouble());
        f << number(p.quantity > 0 ? price : 0) << number(p.quantity < 0 ? price : 0);
    }
    return f.join(QLatin1Char('|'));
}

// The layouts differ mainly on a null strike: FtA writes "0.00", KuvoPlanex "0" and the others an
// empty field. FtA also fixes two decimals, so 45.5 becomes "45.50".
QString ftStrike(const PositionExport& e, const Position& p) {
    switch (e.layout) {
    case PositionLayout::FtA:
        return p.strike.isNull() || p.strike.toDouble() == 0 ? QStringLiteral("0.00")
                                                             : QString::number(p.strike.toDouble(), 'f', 2);
    case PositionLayout::KuvoPlanex:
        return p.strike.isNull() ? QStringLiteral("0") : number(p.strike);
    default:
        return number(p.strike);
    }
}

// "FX" marks a position without an option type. FtA empties the field by instrument type and
// KuvoPlanex by the "FX" itself, while the other layouts do the reverse and fill an empty type
// with "FX".
QString ftOptionType(const PositionExport& e, const Position& p) {
    switch (e.layout) {
    case PositionLayout::FtA:
        return isFuture(p) ? QString() : p.optionType;
    case PositionLayout::KuvoPlanex:
        return p.optionType.isEmpty() || p.optionType == QLatin1String("FX") ? QString() : p.optionType;
    default:
        return p.optionType.isEmpty() ? QStringLiteral("FX") : p.optionType;
    }
}

QString ftLine(const PositionExport& e, const Position& p) {
    const bool a = e.layout == PositionLayout::FtA, kuvo = e.layout == PositionLayout::KuvoPlanex,
               hyq = e.layout == PositionLayout::Hyq;
    const bool longYear = a || kuvo;
    // FtA puts the client code in the group administrator's place and asterisks in the client's
    // own, so its administrator is not shown.
    QStringList f{hyq ? QString() : QStringLiteral(" "),
                  e.layout == PositionLayout::Ykutem ? QString() : exchangeCode(p.exchange),
                  QStringLiteral("A"),
                  a ? QStringLiteral("*****") : p.client,
                  kuvo ? QStringLiteral("HO") : p.groupCode,
                  a ? p.client : p.groupAdmin,
                  p.instrumentType,
                  p.symbol,
                  kuvo ? QStringLiteral("XX") : QString(),
                  longYear ? ddMonYyyy(p.expiry) : ddMonYy(p.expiry),
                  ftStrike(e, p),
                  ftOptionType(e, p),
                  number(p.buyLots()),
                  p.buyValue(),
                  number(p.sellLots()),
                  p.sellValue(),
                  QString()};
    // Hyq ends here with 18 fields, without a rate or the trailing blank the others get.
    if (hyq)
        return format::layoutLine(f << QString());
    // tradeValueWithMultiplier is summed only when averageRate is set; otherwise it is 0 and the
    // rate worked out here is not written. With the rate the line has 19 fields, without it 18.
    const double rate = p.quantity == 0 ? 0 : std::abs(p.tradeValueWithMultiplier) / std::abs(p.quantity);
    f << (e.averageRate ? number(roundDecimal(rate, 2)) : QString());
    if (e.averageRate)
        f << QString();
    return format::layoutLine(f) + QLatin1Char(' ');
}

QString dealerLine(const Position& p) {
    return format::layoutLine({p.dealer, QStringLiteral("47262"), QStringLiteral("cde_fo"), p.instrumentType, p.symbol,
                               ddMonYyyy(p.expiry), isFuture(p) ? QStringLiteral("-0.01") : number(p.strike),
                               p.optionType == QLatin1String("FX") ? QStringLiteral("XX") : p.optionType,
                               number(p.buyLots()), p.buyValue(), number(p.sellLots()), p.sellValue(),
                               QStringLiteral("NRML")});
}

}  // namespace

// Whatever a line function reads must be requested here: an ungrouped column or unrequested sum
// comes back null or 0, so the line would show a blank or a zero instead of failing. Flags a case
// leaves alone keep PositionGrouping's defaults, which require exchange settings and exclude the
// own clearing code.
PositionGrouping groupingOf(const PositionExport& e) {
    PositionGrouping g;
    switch (e.layout) {
    case PositionLayout::Comma:
        g.client = e.shortBasis ? ClientKey::ShortOrCode : ClientKey::Code;
        g.byContractName = g.byClosingPrice = true;
        g.byOrgClient = e.orgClient;
        // needsLot turns the contract join into an inner one, dropping positions whose contract
        // has no row there; in plain quantities they stay.
        g.needsLot = e.inLots;
        break;
    case PositionLayout::Ps03:
        g.client = ClientKey::ShortOrCode;
        g.byContractName = true;
        break;
    case PositionLayout::Symphony:
        g.client = e.remarksForClients ? ClientKey::Remarks : ClientKey::Code;
        g.byClosingPrice = e.remarksForClients;
        g.byDealer = g.needsLot = true;
        break;
    case PositionLayout::FtB:
    case PositionLayout::FtA:
    case PositionLayout::Hyq:
    case PositionLayout::Ykutem:
        g.needsSettings = g.excludesOwnClearingCode = false;
        // With the lot in the key, trades under different market lots stay on separate lines, so
        // each quantity is divided by its own lot.
        g.byGroup = g.byLot = g.needsLot = true;
        g.hyqAdministrator = e.layout == PositionLayout::Hyq;
        g.needsGroupAdmin = e.layout == PositionLayout::Ykutem;
        g.excludedCodes = kCommodityCodes;
        if (e.layout == PositionLayout::Hyq)
            g.excludedCodes << QStringLiteral("NXUPEN");
        if (e.layout == PositionLayout::Ykutem)
            g.excludedCodes << QStringLiteral("MBSE");
        break;
    case PositionLayout::KuvoPlanex:
        g.client = e.shortBasis ? ClientKey::Short : ClientKey::Code;
        g.byGroup = g.byLot = g.needsLot = true;
        g.excludedCodes = kCommodityCodes;
        break;
    case PositionLayout::Dealer:
        g.byDealer = g.needsLot = true;
        break;
    }
    // What each layout's line shows besides the quantity.
    switch (e.layout) {
    case PositionLayout::Comma:
        // Requesting trade values also makes readPositions sort without worker threads, so this is
        // set only where the average is printed.
        g.sumsTradeValue = e.orgClient;
        break;
    case PositionLayout::Ps03:
        g.sumsTradeValue = true;
        break;
    case PositionLayout::Symphony:
    case PositionLayout::Dealer:
        g.sumsClosingValue = true;
        break;
    default:
        g.sumsClosingValue = true;
        g.sumsMultipliedValue = e.averageRate;
        break;
    }
    return g;
}

QString lineOf(const PositionExport& e, const Position& position) {
    // The blanking works on a copy; the caller still holds the original texts.
    Position p = position;
    for (const auto& [name, text] : kFreeText)
        format::blankSeparators(p.*text, 0, e.layout == PositionLayout::Symphony ? QLatin1Char('|') : QLatin1Char(','));
    switch (e.layout) {
    case PositionLayout::Comma:
        return commaLine(e, p);
    case PositionLayout::Ps03:
        return ps03Line(e, p);
    case PositionLayout::Symphony:
        return symphonyLine(e, p);
    case PositionLayout::Dealer:
        return dealerLine(p);
    default:
        return ftLine(e, p);
    }
}

RunResult writePositionFile(const Session& s, const PositionExport& e, const QString& path,
                            const std::function<void(qint64)>& progress) {
    constexpr files::Encoding kEncoding = files::Encoding::Windows1252;
    files::TextFileWriter out(path, kEncoding);
    files::UnwrittenLetters unwritten(kEncoding);
    RunResult result;
    if (e.layout == PositionLayout::Dealer)
        out.writeLine(u"Dealer-Client Position Information - CDS");
    const bool sorted = e.layout == PositionLayout::Comma || e.layout == PositionLayout::KuvoPlanex;
    // Positions are a client's contracts, not its trades: a sorted layout's
    // lines are few enough to order in memory.
    QList<std::pair<QString, QString>> held;
    // Counts position lines only, not the Dealer title. For sorted layouts it first runs after the
    // query has been read, so progress starts late.
    const auto written = [&] {
        ++result.rows;
        if (progress)
            progress(result.rows);
    };
    readPositions(s, e.request, groupingOf(e), [&](const Position& p) {
        // The texts are checked as read, before lineOf alters them, and reading goes on after a
        // hit so that the refusal can cover the whole result.
        for (const auto& [name, text] : kFreeText)
            unwritten.check(p.client, QString::fromLatin1(name), p.*text);
        const QString line = lineOf(e, p);
        if (sorted) {
            // Comma sorts by the entire line, KuvoPlanex by client code alone.
            held.append({e.layout == PositionLayout::Comma ? line : p.client, line});
            return;
        }
        out.writeLine(line);
        written();
    });
    if (unwritten.any())
        return unwrittenRefusal(unwritten);
    // Stability keeps one client's KuvoPlanex lines in the order the query gave them. Keys compare
    // as text, so "10" comes before "9".
    std::stable_sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, line] : held) {
        out.writeLine(line);
        written();
    }
    // These three layouts commit even without positions; the others need at least one, so a Dealer
    // file holding just its title is not committed. The outcome is Done either way.
    if (result.rows > 0 || e.layout == PositionLayout::Comma || e.layout == PositionLayout::Ps03 ||
        e.layout == PositionLayout::Symphony)
        out.commit();
    result.outcome = Outcome::Done;
    return result;
}

RunResult unwrittenRefusal(const files::UnwrittenLetters& unwritten) {
    RunResult r;
    r.outcome = Outcome::Refused;
    r.message = {QStringLiteral("Validate"), unwritten.refusal(), ui::Icon::Warning, ui::Buttons::Ok};
    return r;
}

// The order of the tests is the precedence: dealer beats hyq, and both beat the company match,
// which in turn overrides ykutem and zepu. Outside BSE, ykutem has no effect and zepu decides
// between FtA and FtB.
PositionLayout ftLayout(const Session& s, bool dealer, bool hyq, bool zepu, bool ykutem, const QString& exchange) {
    if (dealer)
        return PositionLayout::Dealer;
    if (hyq)
        return PositionLayout::Hyq;
    if (matchesCompany(s.vars, {QStringLiteral("KUVO*")}))
        return PositionLayout::KuvoPlanex;
    if (exchange == QLatin1String("BSE") && ykutem)
        return PositionLayout::Ykutem;
    return zepu ? PositionLayout::FtA : PositionLayout::FtB;
}

}  // namespace velto::utilities::frontoffice
