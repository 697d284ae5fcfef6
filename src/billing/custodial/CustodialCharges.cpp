/*
 * Prices a day's trades into charge rows and carves the cesses out of their service tax. buildRows
 * folds the trade parts into groups by keyOf and then handles each group: trade mode averages the
 * brokerage the trades carry, while slab mode finds a slab through slabOf and derives brokerage,
 * charges and tax from it. A group whose decimals or slab cannot be used yields no row, and its
 * client's code is listed instead. splitCesses expects rows whose service tax is still whole, so
 * it belongs after buildRows and must run only once on the same rows.
 */
#include "CustodialCharges.h"

#include "common/Rounding.h"

#include <QMap>
#include <cmath>

namespace velto::billing {

namespace {

using brokerage::Slab;
using brokerage::SlabLevel;

// Fractions of the trade value: on 1,000,000 the three give 11.50, 2.00 and 20.00.
constexpr double kTrxnFraction = 0.0000115;
constexpr double kSebiFraction = 0.000002;
constexpr double kStampFraction = 0.00002;

double round2(double x) { return roundDecimal(x, 2); }

// The sums of one charge row's trades, and of those of them traded on BSE.
struct Sums {
    double absQty = 0, value = 0, qty = 0, absValue = 0, brokerage = 0, unitBrokerage = 0, grossValue = 0;
    void add(const TradePart& p) {
        absQty += p.absQty;
        value += p.value;
        qty += p.qty;
        absValue += p.absValue;
        brokerage += p.brokerage;
        unitBrokerage += p.unitBrokerage;
        // The multiplier is applied part by part because a trade-mode group may hold parts with
        // different ones.
        grossValue += p.absValue * p.multiplier;
    }
};
struct Group {
    TradePart first;  // its key columns
    Sums all, bse;
};

// Parts with equal keys share a charge row. Slab mode keeps sides, flags, instruments and
// multipliers apart, since buildRows reads them from the group's first part for the whole group;
// trade mode lets them merge. The separator character keeps neighbouring fields from running
// together.
QString keyOf(const TradePart& p, bool slabMode) {
    QStringList key{p.client, p.contract, p.optionType, QString::number(p.strike, 'f', 4)};
    if (slabMode)
        key << QString::number(p.sign) << p.flag << p.instrument << QString::number(p.multiplier, 'g', 15);
    return key.join(QChar(0x1f));
}

void addUnique(QStringList& list, const QString& code) {
    if (!list.contains(code))
        list << code;
}

// The client's slab of the row: that of the trade's instrument, else his
// "AllTyp" one, of the kind its flag asks.
const Slab* slabOf(const Group& g, const brokerage::SlabLookup& normal, const brokerage::SlabLookup& sameDay,
                   const QDate& day) {
    const brokerage::SlabLookup& slabs = g.first.flag == QLatin1String("SD") ? sameDay : normal;
    const brokerage::SlabQuery query{g.first.client, day, g.first.instrument, {}};
    // The order matters: the first slab found wins, so the instrument's own slab has to be tried
    // before the general one.
    for (SlabLevel::Instrument level : {SlabLevel::Instrument::Trade, SlabLevel::Instrument::AllTypes})
        if (const Slab* slab = slabs.at(query, {SlabLevel::Owner::Client, SlabLevel::Symbol::Any, level, {}}))
            return slab;
    return nullptr;
}

CustodialRow rowOf(const Group& g) {
    CustodialRow r;
    r.client = g.first.client;
    r.contract = g.first.contract;
    r.optionType = g.first.optionType;
    r.strike = roundDecimal(g.first.strike, 2);
    r.instrument = g.first.instrument;
    return r;
}

}  // namespace

// Only a null takes the method's default. A stored 2.5 or 10 gives none, which makes buildRows
// list the client instead of pricing him.
std::optional<int> clientDecimals(const CustodialClient& c, int whenEmpty) {
    if (c.decimals.isNull())
        return whenEmpty;
    const double d = c.decimals.toDouble();
    if (d < 0 || d > 9 || d != std::floor(d))
        return std::nullopt;
    return int(d);
}

BuiltRows buildRows(const CustodialDay& day, const brokerage::SlabLookup& normal, const brokerage::SlabLookup& sameDay,
                    const RowInputs& in) {
    // The map is sorted by key, so rows come out in a stable order, by client first and then by
    // contract.
    QMap<QString, Group> groups;
    for (const TradePart& p : day.parts) {
        // Trade mode prices the day's own trades alone.
        if (!in.slabMode && p.position)
            continue;
        Group& g = groups[keyOf(p, in.slabMode)];
        if (g.all.absQty == 0 && g.first.client.isEmpty())
            g.first = p;
        g.all.add(p);
        if (p.onBse)
            g.bse.add(p);
    }
    BuiltRows built;
    const int whenEmpty = in.slabMode ? in.method.slabDecimals : in.method.tradeDecimals;
    for (const Group& g : groups) {
        const auto client = day.clients.constFind(g.first.client);
        if (client == day.clients.constEnd())
            continue;  // refused by the run, named
        const std::optional<int> decimals = clientDecimals(*client, whenEmpty);
        if (!decimals) {
            addUnique(built.badDecimals, client->code);
            continue;
        }
        const auto cut = [&](double x, int places) { return cutTo(x, places, client->rounds); };
        CustodialRow r = rowOf(g);
        if (!in.slabMode) {
            if (round2(g.all.brokerage) == 0)
                continue;
            // The average is weighted by quantity: 100 at 0.10 and 200 at 0.20 give 50 / 300 =
            // 0.1666. At two decimals that becomes 0.17 and a brokerage of 51.00 for a client who
            // rounds, or 0.16 and 48.00 for one who does not.
            const double rate = cut(g.all.unitBrokerage / g.all.absQty, *decimals);
            r.brok = r.totalBrok = round2(rate * g.all.absQty);
            r.stax = round2(rate * g.all.absQty * in.staxPer / 100);
            r.debit = round2(r.brok + r.stax);
            r.turnover = r.turnoverSp = round2(g.all.grossValue);
            if (in.method.bseTurnover && g.bse.absQty > 0)
                r.turnoverBse = round2(g.bse.grossValue);
            built.rows.append(r);
            continue;
        }
        const Slab* slab = slabOf(g, normal, sameDay, in.day);
        const QString basis = slab ? slab->basisOrValue() : QString();
        // The trades' value is in rupees, price x quantity x multiplier, and
        // so are the value brokerage, the turnover and the charges on it; a
        // per-lot brokerage counts lots, which no multiplier changes.
        const double m = g.first.multiplier;
        double brok = 0;  // before tax
        bool general = false;
        if (basis == QLatin1String("Unit")) {
            // A contract without a lot size reads as 0 here and cannot be priced per lot.
            // Otherwise 1,500 units in lots of 75 make 20 lots, and at 25 a lot the brokerage is
            // 500.
            const double lot = day.lots.value(g.first.contract);
            if (lot <= 0) {
                addUnique(built.unpriced, client->code);
                continue;
            }
            brok = g.all.absQty / lot * slab->fixMin.value_or(0);
        } else if (basis == QLatin1String("Value")) {
            const bool sameDaySale = g.first.flag == QLatin1String("SD") && g.first.sign < 0;
            const double rate = (sameDaySale ? slab->fixedBrokSale : slab->fixedBrok).value_or(0);
            // The percentage is taken of the average price and cut to the client's decimals before
            // it is multiplied out. An average of 200 at 0.03 per cent gives 0.06 a unit, so 1,000
            // units with multiplier 1 cost 60. A slab without a rate gives 0, and the row is still
            // written.
            brok = cut(g.all.absValue / g.all.absQty * rate / 100, *decimals) * g.all.absQty * m;
            general = slab->instrument == QLatin1String(brokerage::kAllTypes);
        } else {
            addUnique(built.unpriced, client->code);
            continue;
        }
        const double value = g.all.value * m;
        r.side = g.first.sign > 0 ? QStringLiteral("BUY") : QStringLiteral("SELL");
        r.qty = g.all.absQty;
        r.mktRate = cut(std::abs(g.all.value / g.all.qty), 4);
        // Turnover comes from the market rate already cut to four places, so it can differ
        // slightly from the plain sum of the trade values.
        r.turnover = round2(*r.mktRate * g.all.absQty * m);
        if (in.method.bseTurnover && g.bse.absQty > 0)
            r.turnoverBse = round2(cut(std::abs(g.bse.value / g.bse.qty), 4) * g.bse.absQty * m);
        const double fee = general && client->feeApplied ? 1 : 0;
        const double stamp = general && client->stampApplied ? 1 : 0;
        r.trxn = round2(cut(std::abs(value * kTrxnFraction), *decimals) * fee);
        r.sebi = round2(cut(std::abs(value * kSebiFraction), *decimals) * fee);
        r.stamp = round2(cut(std::abs(value * kStampFraction), *decimals) * stamp);
        r.staxTrxn = 0;
        r.totalBrok = round2(brok);
        if (in.goxi && in.method.goxiApplies) {
            // Tax goes on top: a slab brokerage of 100 at a factor of 0.15 stays 100 and bears
            // 15.00.
            r.brok = r.totalBrok;
            r.stax = round2(brok * in.staxFactor);
            if (general)
                r.staxTrxn = cut(std::abs(value * kTrxnFraction) * in.staxFactor, *decimals) * fee;
        } else {
            // Here the slab brokerage already contains the tax: 100 at 0.15 splits into 86.96 and
            // 13.04. Taking the tax as the remainder keeps the two adding up to the total.
            r.brok = round2(brok / (1 + in.staxFactor));
            r.stax = round2(r.totalBrok - r.brok);
        }
        r.debit = round2(r.brok + r.stax + r.charges());
        built.rows.append(r);
    }
    built.unpriced.sort();
    built.badDecimals.sort();
    return built;
}

void splitCesses(QList<CustodialRow>& rows, double staxFactor, double sbcShare, double kkcShare) {
    for (CustodialRow& r : rows) {
        // A factor or share of 0 leaves the cess unset and avoids dividing by 0.
        if (staxFactor * sbcShare != 0)
            r.sbc = round2(r.stax * sbcShare / staxFactor);
        if (staxFactor * kkcShare != 0)
            r.kkc = round2(r.stax * kkcShare / staxFactor);
        // Both cesses are taken from the full tax before it is reduced here. With a tax of 15.00,
        // a factor of 0.15 and shares of 0.005, each cess is 0.50 and 14.00 remains, so the row's
        // debit still holds.
        r.stax = round2(r.stax - r.sbc.value_or(0) - r.kkc.value_or(0));
    }
}

}  // namespace velto::billing
