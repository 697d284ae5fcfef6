/*
 * Replaces one exchange's closing prices of one day, together with the prices per symbol that
 * belong to them. clear() has to come before the first write(), and finish() after the last one,
 * because it can read the written rows back to fill the symbol table. The policy decides which old
 * rows go, where the symbols' prices come from and whether NSE receives copies. Nothing here opens
 * or commits a transaction, so the deletes and inserts take effect together only through the
 * caller's.
 */
#include "PriceWriter.h"

#include "common/Parameters.h"

namespace velto::masters {

namespace {

// An empty option type is written as NULL, which is why write() and copyIntoNse() wrap OPTIONTYPE
// in COALESCE when they compare it.
QVariant textOrNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

}  // namespace

// Two workstations queue only if they build the same text, for example "closing
// prices:NSE:2024-03-27", so the name has to be taken from here and not spelled again elsewhere.
QString closingPricesLock(const QString& exchange, const QDate& day) {
    return QStringLiteral("closing prices:%1:%2").arg(exchange, day.toString(Qt::ISODate));
}

// The session is kept by reference and must outlive the writer; the policy is copied. The two
// limits belong to different tables, so a price bound for the symbol table has to go through
// symbolLimits_.
PriceWriter::PriceWriter(const Session& s, QString exchange, QDate day, const PricePolicy& policy)
    : s_(s),
      exchange_(std::move(exchange)),
      day_(day),
      policy_(policy),
      limits_(s, tables::CUDAILYPRICE),
      symbolLimits_(s, policy.commodity ? tables::COSYMBOLCLOSPRICE : tables::CUSYMBOLCLOSPRICE) {}

QString PriceWriter::prices() const { return s_.table(tables::CUDAILYPRICE); }

QString PriceWriter::symbolTable() const {
    return s_.table(policy_.commodity ? tables::COSYMBOLCLOSPRICE : tables::CUSYMBOLCLOSPRICE);
}

// Tests the price and strike in the form write() inserts, after stored(), and returns the first
// misfit in the order of the list. An empty option type is tested as the NULL it becomes.
QString PriceWriter::misfit(const PriceLine& line) const {
    const QList<std::pair<QString, QVariant>> values{
        {QStringLiteral("CONTNAME"), line.contract},
        {QStringLiteral("OPTIONTYPE"), textOrNull(line.optionType)},
        {QStringLiteral("EXCHANGE"), exchange_},
        {QStringLiteral("CLOSPRICE"), limits_.stored(QStringLiteral("CLOSPRICE"), line.price)},
        {QStringLiteral("STRIKEPRICE"), limits_.stored(QStringLiteral("STRIKEPRICE"), line.strike)}};
    for (const auto& [column, value] : values)
        if (const QString misfit = limits_.misfit(column, value); !misfit.isEmpty())
            return misfit;
    // The symbol is what the expiry's price is stored under.
    const QString symbol = line.contract.mid(6, line.contract.size() - 15);
    // A symbol the line brings itself wins over the one cut from the contract name. The cut has to
    // agree with the SUBSTR in finish().
    return symbolLimits_.misfit(QStringLiteral("SYMBOL"), line.symbol.isEmpty() ? symbol : line.symbol);
}

// One row is enough, whatever its kind: a day that holds only futures counts as imported for an
// options file too.
bool PriceWriter::imported() const {
    return s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(prices()),
                          {day_, exchange_});
}

// Under ByRow this deletes nothing: write() removes the superseded rows one at a time, and
// finish() clears the symbols. Futures and Options spare the other kind's prices, yet when the
// policy clears symbols, the exchange's symbol rows of the day all go.
void PriceWriter::clear() {
    using C = PricePolicy::Clearing;
    const QString where = QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(prices());
    if (policy_.clearing == C::WholeDay)
        s_.db().execute(where, {day_, exchange_});
    else if (policy_.clearing != C::ByRow)
        s_.db().execute(
            where + QStringLiteral(" AND CONTNAME LIKE ?"),
            {day_, exchange_, policy_.clearing == C::Futures ? QStringLiteral("FUT%") : QStringLiteral("OPT%")});
    if (policy_.clearsSymbols && policy_.clearing != C::ByRow)
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(symbolTable()),
                        {day_, exchange_});
}

// Unlike clear(), this ignores the policy's clearing: futures and options both go, and the caller
// alone decides about the symbols.
void PriceWriter::deleteDay(bool withSymbols) {
    s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(prices()), {day_, exchange_});
    if (withSymbols)
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(symbolTable()),
                        {day_, exchange_});
}

void PriceWriter::write(const PriceLine& line) {
    const QVariant price = limits_.stored(QStringLiteral("CLOSPRICE"), line.price);
    const QVariant strike = limits_.stored(QStringLiteral("STRIKEPRICE"), line.strike);
    // The old row is found by contract, strike and option type together, so a call and a put of
    // one strike do not replace each other.
    if (policy_.clearing == PricePolicy::Clearing::ByRow)
        // An older row without an option type was a future.
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND EXCHANGE = ? AND CONTNAME = ? AND "
                                       "STRIKEPRICE = ? AND COALESCE(OPTIONTYPE, 'FX') = ?")
                            .arg(prices()),
                        {day_, exchange_, line.contract, strike, line.optionType});
    s_.db().execute(QStringLiteral("INSERT INTO %1 (WDATE, CONTNAME, CLOSPRICE, EXPIRYDATE, OPTIONTYPE, EXCHANGE, "
                                   "STRIKEPRICE) VALUES (?, ?, ?, ?, ?, ?, ?)")
                        .arg(prices()),
                    {day_, line.contract, price, line.expiry, textOrNull(line.optionType), exchange_, strike});
}

// Needs all prices of the load in the table already, except under FromLines, where the caller
// hands over the symbols. The session passed in serves only the test whether clearing has started;
// the statements run on s_.
void PriceWriter::finish(Session& s, const QString& companyName, const QList<std::pair<QString, double>>& lineSymbols) {
    using S = PricePolicy::Symbols;
    // clear() left the symbol rows alone under ByRow, so they go here, before the new ones are
    // inserted.
    if (policy_.clearing == PricePolicy::Clearing::ByRow && policy_.clearsSymbols)
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(symbolTable()),
                        {day_, exchange_});
    if (policy_.symbols == S::FromLines) {
        for (const auto& [symbol, price] : lineSymbols)
            s_.db().execute(QStringLiteral("INSERT INTO %1 (WDATE, SYMBOL, CLOSPRICE, EXCHANGE) VALUES (?, ?, ?, ?)")
                                .arg(symbolTable()),
                            {day_, symbol, symbolLimits_.stored(QStringLiteral("CLOSPRICE"), price), exchange_});
    } else if (policy_.symbols != S::None) {
        // An extra condition for the SELECT below; left empty, it lets every contract expiring on
        // the day through, options included.
        QString which;
        bool distinct = false;
        switch (policy_.symbols) {
        case S::Futures:
            // Two of the firm's customers settle expiring options at the symbol's price too.
            distinct = exchange_ == QLatin1String("NSE") && policy_.clearing == PricePolicy::Clearing::WholeDay &&
                       (companyName.startsWith(QLatin1String("WOZA")) || companyName.startsWith(QLatin1String("WUQ")));
            // 'F%' takes both "FX" and "FF" but no row whose option type is NULL. Without the
            // condition, several contracts of one symbol can qualify, and DISTINCT folds those
            // with the same price into one row.
            which = distinct ? QString() : QStringLiteral(" AND OPTIONTYPE LIKE 'F%'");
            break;
        case S::ZeroStrike:
            which = QStringLiteral(" AND STRIKEPRICE = 0");
            break;
        case S::ZeroOrNoStrike:
            which = QStringLiteral(" AND (STRIKEPRICE = 0 OR STRIKEPRICE IS NULL)");
            break;
        default:
            break;
        }
        // Only contracts that expire on the day itself give a symbol price. The symbol starts at
        // the seventh character and ends nine before the end: "FUTRIRUSD27MAR2024" has 18
        // characters, so 18 - 15 = 3 are taken, "USD".
        s_.db().execute(QStringLiteral("INSERT INTO %1 (WDATE, SYMBOL, CLOSPRICE, EXCHANGE) SELECT %2WDATE, "
                                       "SUBSTR(CONTNAME, 7, LENGTH(CONTNAME) - 15), CLOSPRICE, EXCHANGE FROM %3 "
                                       "WHERE WDATE = ? AND EXCHANGE = ? AND EXPIRYDATE = ?%4")
                            .arg(symbolTable(), distinct ? QStringLiteral("DISTINCT ") : QString(), prices(), which),
                        {day_, exchange_, day_});
    }
    if (policy_.nseCopy == PricePolicy::NseCopy::Always ||
        (policy_.nseCopy == PricePolicy::NseCopy::WhenClearingAtNse && IsClearingStarted(s, day_) &&
         s.vars.clearingHouse == QLatin1String("NSE")))
        copyIntoNse(exchange_);
}

// "Has a price" is judged loosely: only the first letter of the option type counts, so "FX"
// matches "FF", and a NULL strike equals 0. When the source is NSE itself, each row finds itself
// as the match and nothing is added.
void PriceWriter::copyIntoNse(const QString& from) {
    // NSE settles these trades too: a contract NSE has no price for on the
    // day takes this exchange's, once.
    s_.db().execute(QStringLiteral("INSERT INTO %1 (WDATE, CONTNAME, CLOSPRICE, EXPIRYDATE, OPTIONTYPE, EXCHANGE, "
                                   "STRIKEPRICE) SELECT b.WDATE, b.CONTNAME, b.CLOSPRICE, b.EXPIRYDATE, CASE WHEN "
                                   "b.OPTIONTYPE = 'FF' THEN 'FX' ELSE b.OPTIONTYPE END, ?, b.STRIKEPRICE FROM %1 b "
                                   "WHERE b.WDATE = ? AND b.EXCHANGE = ? AND NOT EXISTS (SELECT 1 FROM %1 n WHERE "
                                   "n.WDATE = b.WDATE AND n.EXCHANGE = ? AND n.CONTNAME = b.CONTNAME AND "
                                   "SUBSTR(COALESCE(n.OPTIONTYPE, ' '), 1, 1) = SUBSTR(COALESCE(b.OPTIONTYPE, ' '), 1, "
                                   "1) AND COALESCE(n.STRIKEPRICE, 0) = COALESCE(b.STRIKEPRICE, 0))")
                        .arg(prices()),
                    {QStringLiteral("NSE"), day_, from, QStringLiteral("NSE")});
}

}  // namespace velto::masters
