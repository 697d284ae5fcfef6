/*
 * Loads and saves the closing rates of one day and exchange in CUSYMBOLCLOSPRICE. expiryRates
 * returns what is stored, or else falls back on contractSymbols, which lists symbols from the
 * contract table with a rate of 0 to be filled in. saveExpiryRates takes such a list back and
 * skips the rates still at 0.
 */
#include "ExpiryRates.h"

#include "common/Rounding.h"

namespace velto::masters {

namespace {

// Places of CLOSPRICE, NUMBER(15,4).
constexpr int kRatePlaces = 4;
// Longer "symbols" of the contract table are no currency pairs.
constexpr int kLongestSymbol = 6;

}  // namespace

ExpiryRateList expiryRates(const Session& s, const QDate& day, const QString& exchange) {
    ExpiryRateList list;
    auto stored = s.db().query(QStringLiteral("SELECT SYMBOL, CLOSPRICE FROM %1 WHERE WDATE = ? AND EXCHANGE = ?")
                                   .arg(s.table(tables::CUSYMBOLCLOSPRICE)),
                               {day, exchange});
    while (stored.next())
        list.rates.append({stored.text(0), stored.number(1)});
    // A single stored row is enough to skip the fallback, so symbols without a stored rate are
    // then not listed; contractSymbols lists them whatever is stored.
    list.stored = !list.rates.isEmpty();
    return list.stored ? list : contractSymbols(s, day, exchange);
}

ExpiryRateList contractSymbols(const Session& s, const QDate& day, const QString& exchange) {
    ExpiryRateList list;
    auto symbols = s.db().query(QStringLiteral("SELECT DISTINCT SYMBOL FROM %1 WHERE EXCHANGE = ? AND EXPIRYDATE >= ?")
                                    .arg(s.table(tables::CUCONTRACTS)),
                                {exchange, day});
    while (symbols.next())
        if (const QString symbol = symbols.text(0); !symbol.isEmpty() && symbol.size() <= kLongestSymbol)
            list.rates.append({symbol, 0});
    return list;
}

int saveExpiryRates(const Session& s, const QDate& day, const QString& exchange, const QList<SymbolRate>& rates) {
    db::Transaction transaction(s.db());
    // Runs even when `rates` is empty or all zeros: the day is then cleared, 0 is returned, and
    // expiryRates offers the contract symbols again.
    s.db().execute(
        QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(s.table(tables::CUSYMBOLCLOSPRICE)),
        {day, exchange});
    int stored = 0;
    for (const SymbolRate& rate : rates) {
        const double price = roundDecimal(rate.rate, kRatePlaces);
        // Tested after rounding, so a rate too small for four places counts as none: 0.00004
        // becomes 0 and is skipped, where a test of the raw value would store a zero price.
        if (rate.symbol.isEmpty() || price == 0)
            continue;
        s.db().execute(QStringLiteral("INSERT INTO %1 (WDATE, SYMBOL, CLOSPRICE, EXCHANGE) VALUES (?, ?, ?, ?)")
                           .arg(s.table(tables::CUSYMBOLCLOSPRICE)),
                       {day, rate.symbol, price, exchange});
        ++stored;
    }
    transaction.commit();
    return stored;
}

}  // namespace velto::masters
