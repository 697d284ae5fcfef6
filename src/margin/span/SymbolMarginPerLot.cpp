/*
 * Works out the margin of one futures lot from the exchange's risk arrays and the symbols'
 * exposure percentages. Both list functions load the risk rows and exposures afresh, join them in
 * nested loops and add sixteen scenarios per group into an ordered map; marginsOf then turns each
 * group into one LotMargin. They differ in which rows they join, in the price they take and in
 * whether the lot size is multiplied into the scenarios. The report lays out the rows of
 * lotMargins, and two small queries list expiries and symbols straight from the risk table.
 * Nothing here writes to the database.
 */
#include "SymbolMarginPerLot.h"

#include "RiskParameters.h"
#include "common/ContractMultiplier.h"
#include "common/Rounding.h"
#include "margin/risk/RiskParameterTable.h"

#include <map>
#include <tuple>

namespace velto::margin::span {

namespace {

// Two invalid dates do not match, so a row without expiry joins no contract. The day is ignored:
// 27-03-2025 and 31-03-2025 are one month.
bool sameMonth(const QDate& a, const QDate& b) {
    return a.isValid() && b.isValid() && a.year() == b.year() && a.month() == b.month();
}

// A tie goes to the even digit, so 0.125 becomes 0.12, where the SPAN run's own rounding gives
// 0.13.
double even2(double v) { return roundDecimal(v, 2, RoundingRule::HalfEven); }

// Kept as QVariant because a missing percentage must stay distinguishable from 0 until the group
// key is built.
struct Exposure {
    QVariant lotSize, percent;
};

struct Contract {
    QString symbol;
    QDate expiry;
    double multiplier = 1;  // a contract without one counts as 1
};

// Per symbol, lot size, price, percentage, multiplier and expiry: the
// sixteen scenarios summed.
using GroupKey = std::tuple<QString, double, double, double, double, QDate, bool>;
using Groups = std::map<GroupKey, std::array<double, 16>>;

// The exposure rows of each instrument: the futures rows with a lot size, or
// every row where the older list of one expiry read them all.
QHash<QString, std::vector<Exposure>> exposuresOf(const Session& s, bool futuresWithLots) {
    QHash<QString, std::vector<Exposure>> exposures;
    // With the filter on, a row without TYPE counts as FUTCUR. Instruments are trimmed because the
    // callers look them up by the risk row's symbol; a symbol not found yields an empty list and
    // so drops out of the result.
    db::Query rates = s.db().query(
        QStringLiteral("SELECT INSTRUMENT, LOTSIZE, MTMVALPER FROM %1%2")
            .arg(s.table(tables::CUMTMPER), futuresWithLots ? QStringLiteral(" WHERE LOTSIZE IS NOT NULL AND "
                                                                             "COALESCE(TYPE, 'FUTCUR') = 'FUTCUR'")
                                                            : QString()));
    while (rates.next())
        exposures[rates.text(0).trimmed()].push_back({rates.value(1), rates.value(2)});
    return exposures;
}

// Example: lot 50, price 200, percentage 3, multiplier 1 and a worst scenario of 1200 give a SPAN
// of 12 percent (1200 / 10000), an exposure of 300, a total of 1500 or 15 percent, and 30 per
// unit.
std::vector<LotMargin> marginsOf(const Groups& groups) {
    std::vector<LotMargin> out;
    // The map's key order is the order of the list: by symbol first, but by expiry only after lot
    // size, price, percentage and multiplier.
    for (const auto& [key, sums] : groups) {
        const auto& [sym, lot, price, percent, multiplier, expiry, noPercent] = key;
        LotMargin m;
        m.symbol = sym;
        m.expiry = expiry;
        m.lotSize = lot;
        m.price = price;
        // Starts from the first scenario and not from 0, so an array of negative scenarios alone
        // gives a negative SPAN, the one nearest to 0.
        m.span = sums[0];
        for (double v : sums)
            if (v > m.span)
                m.span = v;
        // A lot size or price of 0 would divide by 0; the percentage then stays empty, and the
        // total percentage below with it.
        if (lot != 0 && price != 0)
            m.spanPercent = even2(m.span / (lot * price) * 100);
        if (!noPercent) {
            m.exposurePercent = percent;
            if (m.spanPercent)
                m.totalPercent = *m.spanPercent + percent;
        }
        if (!noPercent) {
            m.exposure = even2(percent * price * lot * multiplier / 100);
            m.total = m.span + *m.exposure;
            if (lot != 0)
                m.perUnit = (m.span + *m.exposure) / lot;
        }
        out.push_back(m);
    }
    return out;
}

}  // namespace

// An array is a FUT row without marker, its price a FUT row with one. Each array is joined to the
// symbol's exposures, to its contracts of the same month and to that month's price rows; where any
// of the three has no match, the array gives no row.
std::vector<LotMargin> lotMargins(const Session& s, const QString& exchange, const QString& symbol) {
    const RiskParameters risk = RiskParameters::load(s, riskParameterTable(s), exchange);
    const QHash<QString, std::vector<Exposure>> exposures = exposuresOf(s, true);
    std::vector<Contract> contracts;
    db::Query c = s.db().query(QStringLiteral("SELECT SYMBOL, EXPIRYDATE, COMULTIPLIER FROM %1 "
                                              "WHERE EXCHANGE = ? AND INSTRUMENT_TYPE LIKE 'FUT%'")
                                   .arg(s.table(tables::CUCONTRACTS)),
                               {exchange});
    while (c.next())
        contracts.push_back({c.text(0).trimmed(), c.date(1), multiplierOf(c.value(2))});

    Groups groups;
    for (const RiskRow& r : risk.rows()) {
        if (r.indexType != QLatin1String("FUT") || !r.marker.isEmpty() || (!symbol.isEmpty() && r.symbol != symbol))
            continue;
        for (const Exposure& e : exposures.value(r.symbol))
            for (const Contract& k : contracts) {
                if (k.symbol != r.symbol || !sameMonth(k.expiry, r.expiry))
                    continue;
                for (const RiskRow& p : risk.rows()) {
                    if (p.symbol != r.symbol || p.indexType != QLatin1String("FUT") || p.marker.isEmpty() ||
                        p.price == 0 || !sameMonth(p.expiry, k.expiry))
                        continue;
                    std::array<double, 16>& sums =
                        groups[{r.symbol, e.lotSize.toDouble(), p.price, e.percent.toDouble(), k.multiplier, r.expiry,
                                e.percent.isNull()}];
                    for (int n = 0; n < 16; ++n)
                        sums[n] += r.scenarios[n];
                }
            }
    }
    return marginsOf(groups);
}

// Here the expiry must match to the day, and an invalid one gives an empty list.
std::vector<LotMargin> expiryLotMargins(const Session& s, const QString& exchange, const QDate& expiry) {
    const RiskParameters risk = RiskParameters::load(s, riskParameterTable(s), exchange);
    const QHash<QString, std::vector<Exposure>> exposures = exposuresOf(s, false);
    Groups groups;
    for (const RiskRow& r : risk.rows()) {
        if (r.indexType != QLatin1String("FUT") || !r.marker.isEmpty() || !expiry.isValid() || r.expiry != expiry)
            continue;
        for (const Exposure& e : exposures.value(r.symbol)) {
            // A row without lot size is let in here and reads as 0: its scenarios all become 0,
            // and the SPAN percentage and the figure per unit stay empty.
            const double lot = e.lotSize.toDouble();
            for (const RiskRow& p : risk.rows()) {
                if (p.symbol != r.symbol || p.indexType != QLatin1String("OPT") || p.expiry.isValid() || p.price == 0)
                    continue;
                // The flag is always false, so a missing percentage counts as 0 and gives an
                // exposure of 0 instead of an empty one.
                std::array<double, 16>& sums =
                    groups[{r.symbol, lot, p.price, e.percent.toDouble(), 1.0, r.expiry, false}];
                for (int n = 0; n < 16; ++n)
                    sums[n] += lot * r.scenarios[n];
            }
        }
    }
    return marginsOf(groups);
}

QList<QDate> firstRiskExpiries(const Session& s, const QString& exchange, int count) {
    QList<QDate> out;
    db::Query q = s.db().query(QStringLiteral("SELECT DISTINCT EXPDATE FROM %1 WHERE EXCHANGE = ? AND EXPDATE IS NOT "
                                              "NULL ORDER BY EXPDATE")
                                   .arg(riskParameterTable(s)),
                               {exchange});
    // Fewer expiries than asked for give a shorter list, and a count of 0 an empty one.
    while (q.next() && out.size() < count)
        out << q.date(0);
    return out;
}

QStringList riskSymbols(const Session& s) {
    QStringList out;
    db::Query q = s.db().query(QStringLiteral("SELECT DISTINCT SYMBOL FROM %1 WHERE SYMBOL IS NOT NULL ORDER BY SYMBOL")
                                   .arg(riskParameterTable(s)));
    while (q.next())
        out << q.text(0);
    return out;
}

std::shared_ptr<report::Report> lotMarginReport(const Session& s, const QString& exchange, const QString& symbol,
                                                const std::vector<report::PrinterInfo>& installed) {
    report::ReportData data;
    // The rows below are filled by position: a field added or moved here must be added or moved
    // there too.
    data.fields = QStringList{QStringLiteral("SYMBOL"),   QStringLiteral("EXPIRY"),  QStringLiteral("LOTSIZE"),
                              QStringLiteral("PRICE"),    QStringLiteral("SPAN"),    QStringLiteral("SPANPER"),
                              QStringLiteral("EXPOSURE"), QStringLiteral("EXPOPER"), QStringLiteral("TOTALPER"),
                              QStringLiteral("TOTAL"),    QStringLiteral("PERUNIT")};
    // An empty figure goes to the report as a null value, not as 0.
    const auto opt = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    for (const LotMargin& m : lotMargins(s, exchange, symbol))
        data.rows.push_back({m.symbol, m.expiry, m.lotSize, m.price, m.span, opt(m.spanPercent), opt(m.exposure),
                             opt(m.exposurePercent), opt(m.totalPercent), opt(m.total), opt(m.perUnit)});
    auto r = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kLotMarginLayout)));
    r->setText(QStringLiteral("company"), s.vars.companyName);
    r->setText(QStringLiteral("exchange"), exchange);
    report::choosePrinter(*r, report::kDotMatrixPrinters, true, installed);
    r->setDataSource(std::move(data));
    return r;
}

}  // namespace velto::margin::span
