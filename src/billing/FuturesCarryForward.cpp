/*
 * Writes the trades that move futures positions from one day to the next or close them at expiry.
 * Each step first fills the session's one position work table, then checks prices where it needs
 * them, then has insertGenerated() write the reversing trades from it. Because the table is
 * emptied and refilled by every step, the steps cannot overlap in a session. The brought-forward
 * step has to precede the carried-forward one, which counts its rows as part of the day's
 * position; lots and reference rates are filled in last, over the finished trades.
 */
#include "FuturesCarryForward.h"

#include "ContractNameSql.h"
#include "FuturesDataChecks.h"
#include "TradeLots.h"
#include "WorkTables.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {

const QString kTwoRatesFor = QStringLiteral("More than one Closing Rate For:");

// One kind of generated trade: `source` selects, per trade to write, the
// columns CLIENTCODE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, MULTIPLIER, QTY
// (the quantity the new trade reverses), PRICE and NETPRICE, plus
// whatever `extra` reads.
struct Generated {
    QString status;
    QString source;
    db::Params sourceParams;
    QList<std::pair<QString, QString>> extra;  // column, value over `g`
    // Bound in the order of the ? marks in the values of `extra`.
    db::Params extraParams;
};

// Writes one trade per row of `source` and answers how many. `source` is used for the count, the
// contract name and the INSERT itself; as the callers select from the work table and price tables,
// which the INSERT leaves alone, the trades being written cannot change what it reads.
int insertGenerated(Session& s, const CarryForward& cf, const Generated& kind) {
    db::Connection& c = s.db();
    // Counted first because the serial numbers are requested for a known number of rows; with
    // nothing to write, none are requested.
    const qint64 rows =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) g").arg(kind.source), kind.sourceParams).toLongLong();
    if (rows == 0)
        return 0;
    const auto [name, nameParams] = contractNameSql(s, kind.source, kind.sourceParams);
    QStringList columns = {"TRADE_DATE",  "TRADESTATUS", "INSTRUMENT_TYPE", "SYMBOL",     "EXPIRYDATE",
                           "STRIKEPRICE", "OPTIONTYPE",  "SECURITYNAME",    "BOOKTYPE",   "BOOKTYPENAME",
                           "MKT_TYPE",    "BUYSELLIND",  "TRN_QTY",         "TRADEPRICE", "NETPRICE",
                           "CLIENTCODE",  "POSTINGFLAG", "TRN_BROK",        "BROKROUND",  "EXCHANGE",
                           "MULTIPLIER",  "BROKTYPE"};
    // Values pair with `columns` by position, so a change to one list needs the same change in the
    // other. The sign turns round: a long position of 300 is carried forward as '2' with -300, and
    // the next day's source quantity of -300 is brought forward as '1' with 300.
    QStringList values = {"?",
                          "?",
                          "g.INSTRUMENT_TYPE",
                          "g.SYMBOL",
                          "g.EXPIRYDATE",
                          "0",
                          "'FX'",
                          name,
                          "'01'",
                          "'RL'",
                          "'01'",
                          "CASE WHEN g.QTY > 0 THEN '2' ELSE '1' END",
                          "-g.QTY",
                          "g.PRICE",
                          "g.NETPRICE",
                          "g.CLIENTCODE",
                          "'Y'",
                          "0",
                          "0",
                          "?",
                          "g.MULTIPLIER",
                          "'V'"};
    // The parameters must follow the ? marks through the statement: day and status, those inside
    // the contract name, the exchange, the extra columns, and last the source in the FROM clause.
    db::Params params{cf.tradeDate, kind.status};
    params.append(nameParams).add(cf.exchange);
    for (const auto& [column, value] : kind.extra) {
        columns << column;
        values << value;
    }
    params.append(kind.extraParams);
    columns << QStringLiteral("TRN_SLNO");
    values << c.dialect().nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), rows);
    params.append(kind.sourceParams);
    return c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM (%4) g")
                         .arg(s.table(tables::CUTRNMAST), columns.join(QStringLiteral(", ")),
                              values.join(QStringLiteral(", ")), kind.source),
                     params);
}

// The condition on the day's futures trades of the exchange (of the
// client, when given), aliased `t`, expiring on the day or not.
std::pair<QString, db::Params> dayFutures(const CarryForward& cf, bool expiring) {
    // There is no condition on TRADESTATUS, so brought-forward trades count towards the position,
    // and so would generated trades left from an earlier run. A trade with a NULL expiry date
    // matches neither comparison.
    QString sql = QStringLiteral(
                      "t.TRADE_DATE = ? AND t.EXCHANGE = ? AND t.INSTRUMENT_TYPE LIKE 'FUT%' "
                      "AND t.EXPIRYDATE %1 t.TRADE_DATE")
                      .arg(expiring ? QStringLiteral("=") : QStringLiteral("<>"));
    db::Params params{cf.tradeDate, cf.exchange};
    if (!cf.client.isEmpty()) {
        sql += QStringLiteral(" AND t.CLIENTCODE = ?");
        params.add(cf.client);
    }
    return {sql, params};
}

const QString kPositions = QString::fromLatin1(kPositionWork.name);

// The work table filled afresh by `select` (its rows in `columns`' order).
void fillPositions(Session& s, const QString& columns, const QString& select, const db::Params& params) {
    db::Connection& c = s.db();
    // Emptied first because the daily run fills the table twice: rows left from the
    // brought-forward step would be added to the day's positions.
    emptyWorkTable(s, kPositionWork);
    c.execute(QStringLiteral("INSERT INTO %1 (%2) %3").arg(kPositions, columns, select), params);
    c.dialect().analyzeWorkTable(c, kPositions);
}

// The day's futures trades grouped once per client and contract, with the
// quantity of zero left in: the checks and the generated trades group these
// rows again as they need, which gives the sums of the trades themselves.
void groupDay(Session& s, const CarryForward& cf, bool expiring) {
    const auto [trades, params] = dayFutures(cf, expiring);
    fillPositions(s,
                  QStringLiteral("CLIENTCODE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, SECURITYNAME, MULTIPLIER, QTY, "
                                 "DEALING_STATECD, CLIENT_STATECD"),
                  QStringLiteral("SELECT t.CLIENTCODE, t.INSTRUMENT_TYPE, t.SYMBOL, t.EXPIRYDATE, t.SECURITYNAME, "
                                 "t.MULTIPLIER, SUM(t.TRN_QTY), MAX(t.DEALING_STATECD), MAX(t.CLIENT_STATECD) "
                                 "FROM %1 t WHERE %2 GROUP BY t.CLIENTCODE, t.INSTRUMENT_TYPE, t.SYMBOL, "
                                 "t.EXPIRYDATE, t.SECURITYNAME, t.MULTIPLIER")
                      .arg(s.table(tables::CUTRNMAST), trades),
                  params);
}

// Grouping happens after the price join, so the price must be part of the key to be selected. Flat
// positions drop out here: 300 bought and 300 sold sum to 0 and give no trade.
const QString kPositionGroups = QStringLiteral(
    "GROUP BY w.CLIENTCODE, w.SYMBOL, w.EXPIRYDATE, p.CLOSPRICE, w.MULTIPLIER, w.INSTRUMENT_TYPE "
    "HAVING SUM(w.QTY) <> 0");

// An open position's contract must have exactly one closing price of the
// day: the outer join would carry it at NULL, or twice.
void checkClosingPrices(Session& s, const CarryForward& cf) {
    // COUNT of the column skips NULL prices, so a contract whose price rows are all NULL is
    // reported as having no rate. Positions are netted per client first: two clients at +100 and
    // -100 both stay open and need the price.
    db::Query q = s.db().query(
        QStringLiteral("SELECT o.SECURITYNAME, (SELECT COUNT(p.CLOSPRICE) FROM %1 p WHERE TRIM(p.CONTNAME) = "
                       "o.SECURITYNAME AND p.WDATE = ? AND p.EXCHANGE = ?) FROM (SELECT w.SECURITYNAME FROM %2 w "
                       "GROUP BY w.CLIENTCODE, w.SECURITYNAME HAVING SUM(w.QTY) <> 0) o ORDER BY 1")
            .arg(s.table(tables::CUDAILYPRICE), kPositions),
        {cf.tradeDate, cf.exchange});
    while (q.next()) {
        const qint64 prices = q.integer(1);
        // Two equal prices are refused as well: both would join into the same group and turn a
        // position of 300 into 600. The query is sorted, so the first contract by name is the one
        // reported.
        if (prices != 1)
            throw CarryForwardError((prices == 0 ? FuturesDataChecks::kNoRatesFor : kTwoRatesFor) + q.text(0));
    }
}

// Two expiry prices of one symbol would close its positions twice.
void checkExpiryPrices(Session& s, const CarryForward& cf) {
    // MIN over no rows is NULL, which means no symbol has two price rows. A symbol without a price
    // passes, and flat positions are checked too, since the work table keeps them.
    const QVariant symbol =
        s.db().scalar(QStringLiteral("SELECT MIN(w.SYMBOL) FROM %1 w WHERE (SELECT COUNT(*) FROM %2 p "
                                     "WHERE p.SYMBOL = w.SYMBOL AND p.WDATE = ? AND p.EXCHANGE = ?) > 1")
                          .arg(kPositions, s.table(tables::CUSYMBOLCLOSPRICE)),
                      {cf.tradeDate, cf.exchange});
    if (!symbol.isNull())
        throw CarryForwardError(kTwoRatesFor + symbol.toString());
}

}  // namespace

void CarryForward::prepare(Session& s) { prepareWorkTables(s); }

int CarryForward::broughtForward(Session& s) const {
    QString carried = QStringLiteral(
                          "SELECT c.CLIENTCODE, c.INSTRUMENT_TYPE, c.SYMBOL, c.EXPIRYDATE, c.MULTIPLIER, c.TRN_QTY, "
                          "c.TRADEPRICE, c.NETPRICE, c.REF_PRICE FROM %1 c WHERE c.TRADESTATUS = 'CF' "
                          "AND c.TRADE_DATE = ? AND c.EXCHANGE = ?")
                          .arg(s.table(tables::CUTRNMAST));
    db::Params params{previousDay, exchange};
    if (!client.isEmpty()) {
        carried += QStringLiteral(" AND c.CLIENTCODE = ?");
        params.add(client);
    }
    // Copied row for row, without netting, so each carried trade gets its own counterpart at the
    // same prices and reference rate.
    fillPositions(s,
                  QStringLiteral("CLIENTCODE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, MULTIPLIER, QTY, PRICE, NETPRICE, "
                                 "REF_PRICE"),
                  carried, params);
    const QString source = QStringLiteral(
                               "SELECT w.CLIENTCODE, w.INSTRUMENT_TYPE, w.SYMBOL, w.EXPIRYDATE, w.MULTIPLIER, w.QTY, "
                               "w.PRICE, w.NETPRICE, w.REF_PRICE FROM %1 w")
                               .arg(kPositions);
    return insertGenerated(
        s, *this,
        {QStringLiteral("BF"), source, {}, {{"VALUE_DATE", "?"}, {"REF_PRICE", "g.REF_PRICE"}}, {previousDay}});
}

int CarryForward::carriedForward(Session& s) const {
    groupDay(s, *this, false);
    // Must run between the grouping it reads and the INSERT. When it throws, no CF trade has been
    // written, but the BF trades of the same run have, and undoing them is left to the caller's
    // transaction.
    checkClosingPrices(s, *this);
    const QString source = QStringLiteral(
                               "SELECT w.CLIENTCODE, w.INSTRUMENT_TYPE, w.SYMBOL, w.EXPIRYDATE, w.MULTIPLIER, "
                               "SUM(w.QTY) AS QTY, p.CLOSPRICE AS PRICE, p.CLOSPRICE AS NETPRICE FROM %1 w "
                               "LEFT JOIN %2 p ON p.WDATE = ? AND p.EXCHANGE = ? AND TRIM(p.CONTNAME) = w.SECURITYNAME "
                               "%3")
                               .arg(kPositions, s.table(tables::CUDAILYPRICE), kPositionGroups);
    return insertGenerated(s, *this,
                           {QStringLiteral("CF"), source, {tradeDate, exchange}, {{"VALUE_DATE", "?"}}, {tradeDate}});
}

int CarryForward::closedOut(Session& s) const {
    groupDay(s, *this, true);
    checkExpiryPrices(s, *this);
    // The inner join is what leaves a symbol without an expiry price unclosed. The price belongs
    // to the symbol, not the contract name. MAX reduces the state codes to one value per position,
    // as they are not part of the grouping.
    const QString source = QStringLiteral(
                               "SELECT w.CLIENTCODE, w.INSTRUMENT_TYPE, w.SYMBOL, w.EXPIRYDATE, w.MULTIPLIER, "
                               "SUM(w.QTY) AS QTY, p.CLOSPRICE AS PRICE, p.CLOSPRICE AS NETPRICE, "
                               "MAX(w.DEALING_STATECD) AS DEALING_STATECD, MAX(w.CLIENT_STATECD) AS CLIENT_STATECD "
                               "FROM %1 w JOIN %2 p ON p.WDATE = ? AND p.SYMBOL = w.SYMBOL AND p.EXCHANGE = ? %3")
                               .arg(kPositions, s.table(tables::CUSYMBOLCLOSPRICE), kPositionGroups);
    return insertGenerated(s, *this,
                           {QStringLiteral("CL"),
                            source,
                            {tradeDate, exchange},
                            {{"DEALING_STATECD", "g.DEALING_STATECD"}, {"CLIENT_STATECD", "g.CLIENT_STATECD"}},
                            {}});
}

void CarryForward::daily(Session& s) const {
    if (progress)
        progress(10, QStringLiteral("Generating BF"));
    // Goes first because the next step sums its rows: 500 brought forward and 200 sold today leave
    // 300 to carry. Run the other way round, only the -200 would be carried.
    broughtForward(s);
    // `progress` may be left unset, and calling an empty std::function throws.
    if (progress)
        progress(11, QStringLiteral("Generating CF"));
    carriedForward(s);
}

void CarryForward::expiry(Session& s) const { closedOut(s); }

void CarryForward::derivedColumns(Session& s) const {
    // The generated trades take the day's rate even where they carry one.
    // Older BSE days kept the brought-forward trade at the carried trade's rate.
    const bool keepBf = exchange == QLatin1String("BSE") && !refRateOn;
    // Leaving BF out of the statuses is what preserves the REF_PRICE that broughtForward() copied.
    // Call this after the trades are generated, so that their rows exist to be filled.
    fillLotsAndReferenceRates(s, tradeDate, exchange,
                              keepBf ? QStringList{QStringLiteral("CF"), QStringLiteral("CL")}
                                     : QStringList{QStringLiteral("BF"), QStringLiteral("CF"), QStringLiteral("CL")});
}

}  // namespace velto::billing
