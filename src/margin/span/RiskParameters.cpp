/*
 * Loads an exchange's risk rows into memory and answers look-ups by symbol. An index lists each
 * symbol's row positions in load order, and the look-ups walk that list and take the first row
 * that fits, so the sort order of the load decides between several candidates. The pointers
 * returned lead into the stored rows and are good only as long as this object keeps them.
 */
#include "RiskParameters.h"

#include "common/Session.h"

#include <algorithm>

namespace velto::margin::span {

namespace {

// The year is compared too, so March of one year does not match March of the next.
bool sameMonth(const QDate& a, const QDate& b) { return a.year() == b.year() && a.month() == b.month(); }

}  // namespace

// The index holds positions rather than pointers, so it stays right when the object is copied or
// moved. Rows are added in rising order, which keeps "first row" meaningful within a symbol.
RiskParameters::RiskParameters(std::vector<RiskRow> rows) : rows_(std::move(rows)) {
    for (int i = 0; i < int(rows_.size()); ++i)
        bySymbol_[rows_[i].symbol].push_back(i);
}

RiskParameters RiskParameters::load(const Session& s, const QString& table, const QString& exchange) {
    QString scenarios;
    for (int n = 1; n <= 16; ++n)
        scenarios += QStringLiteral(", PARA%1").arg(n, 2, 10, QLatin1Char('0'));
    // Fields are read by number: WDATE is column 9 and the scenarios follow as columns 10 to 25. A
    // column added before them shifts both.
    db::Query q = s.db().query(
        QStringLiteral("SELECT SYMBOL, INDEXTYPE, INSTRUMENT_TYPE, EXPDATE, STRIKEPRICE, CALLPUTFLAG, PRICE, DELTA, "
                       "SPREADVAL, WDATE%1 FROM %2 WHERE EXCHANGE = ? "
                       "ORDER BY SYMBOL, INDEXTYPE, INSTRUMENT_TYPE, EXPDATE, STRIKEPRICE, CALLPUTFLAG, PRICE")
            .arg(scenarios, table),
        {exchange});
    std::vector<RiskRow> rows;
    std::vector<QDate> fileDates;
    while (q.next()) {
        RiskRow r;
        r.symbol = q.text(0).trimmed();
        r.indexType = q.text(1).trimmed();
        r.marker = q.text(2).trimmed();
        r.expiry = q.date(3);
        r.strike = q.number(4);
        r.callPut = q.text(5).trimmed();
        r.price = q.number(6);
        r.delta = q.number(7);
        r.spread = q.number(8);
        for (int n = 0; n < 16; ++n)
            r.scenarios[n] = q.number(10 + n);
        rows.push_back(std::move(r));
        // Each date is kept once. Rows without one share a single invalid date, which sorts ahead
        // of the real ones.
        const QDate fileDate = q.isNull(9) ? QDate() : q.date(9);
        if (std::find(fileDates.begin(), fileDates.end(), fileDate) == fileDates.end())
            fileDates.push_back(fileDate);
    }
    std::sort(fileDates.begin(), fileDates.end());
    RiskParameters loaded(std::move(rows));
    loaded.fileDates_ = std::move(fileDates);
    return loaded;
}

// Returns at once on a row of the exact day, but only remembers the first row of the same month
// and goes on looking. With rows for the 6th, 13th and 27th, a position of the 27th gets its own
// row, while one typed as the 15th gets the row of the 6th.
template <class Pred>
const RiskRow* RiskParameters::find(const QString& symbol, const QDate& expiry, ExpiryMatch match, Pred&& pred) const {
    const auto it = bySymbol_.constFind(symbol);
    if (it == bySymbol_.constEnd())
        return nullptr;
    const RiskRow* ofMonth = nullptr;
    for (int i : *it) {
        const RiskRow& r = rows_[i];
        if (!pred(r))
            continue;
        if (r.expiry == expiry)
            return &r;
        if (match == ExpiryMatch::Month && !ofMonth && r.expiry.isValid() && expiry.isValid() &&
            sameMonth(r.expiry, expiry))
            ofMonth = &r;
    }
    return ofMonth;
}

const RiskRow* RiskParameters::futuresArray(const QString& symbol, const QDate& expiry, ExpiryMatch match) const {
    // An invalid date equals another invalid date, so without this test a position lacking an
    // expiry could match a row that carries none.
    if (!expiry.isValid())
        return nullptr;
    return find(symbol, expiry, match,
                [](const RiskRow& r) { return r.indexType == QLatin1String("FUT") && r.marker.isEmpty(); });
}

const RiskRow* RiskParameters::optionSeries(const QString& symbol, const QDate& expiry, double strike,
                                            const QString& callPut, ExpiryMatch match, SeriesRows rows) const {
    if (!expiry.isValid())
        return nullptr;
    // The strike is compared exactly, with no tolerance, so it must hold the same value as the
    // imported row.
    return find(symbol, expiry, match, [&](const RiskRow& r) {
        return r.indexType == QLatin1String("OPT") && r.strike == strike && r.callPut == callPut &&
               (rows == SeriesRows::AnyMarker || r.marker.isEmpty());
    });
}

std::vector<double> RiskParameters::shortOptionMinimums(const QString& symbol) const {
    std::vector<double> out;
    // An unknown symbol gives an empty list here, so the result is empty too. Repeated values are
    // kept, one for each row.
    for (int i : bySymbol_.value(symbol))
        if (rows_[i].indexType == QLatin1String("OPT") && rows_[i].marker == QLatin1String("S"))
            out.push_back(rows_[i].spread);
    return out;
}

double RiskParameters::spreadRate(const QString& symbol) const {
    for (int i : bySymbol_.value(symbol)) {
        const RiskRow& r = rows_[i];
        // Rows with no charge are passed over: spreads of 0, 0, 35 and 40 give 35.
        if (r.indexType == QLatin1String("OPT") && r.marker.isEmpty() && r.spread != 0)
            return r.spread;
    }
    return 0;
}

double RiskParameters::futuresPrice(const QString& symbol, const QDate& expiry, ExpiryMatch match) const {
    if (!expiry.isValid())
        return 0;
    // The test for a price is part of the search, so a row of the exact day priced 0 does not hide
    // a priced row of the same month.
    const RiskRow* r = find(symbol, expiry, match, [](const RiskRow& row) {
        return row.indexType == QLatin1String("FUT") && row.marker == QLatin1String("C") && row.price != 0;
    });
    return r ? r->price : 0;
}

double RiskParameters::underlyingPrice(const QString& symbol) const {
    for (int i : bySymbol_.value(symbol)) {
        const RiskRow& r = rows_[i];
        // The missing expiry is what tells the underlying's price row from the price rows of
        // single option series.
        if (r.indexType == QLatin1String("OPT") && r.marker == QLatin1String("C") && !r.expiry.isValid() &&
            r.price != 0)
            return r.price;
    }
    return 0;
}

}  // namespace velto::margin::span
