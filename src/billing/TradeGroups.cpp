/*
 * Condenses the trades of a bill into a session work table with one INSERT ... SELECT ... GROUP
 * BY, and supplies the SELECT through which later steps read it. Filling comes first, inside the
 * run's transaction, and replaces what the table held, so its content belongs to the last bill
 * type and client filled. The reading SQL does not filter by type or client again. Marks that
 * depend on the day's rules, such as the spared symbols, are worked out on reading and not stored.
 */
#include "TradeGroups.h"

#include "BillSetup.h"
#include "RateBook.h"
#include "WorkTables.h"
#include "brokerage/NetPrice.h"
#include "common/ContractMultiplier.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {

const QString kGroups = QLatin1String(kTradeGroupWork.name);

// The columns a group is made of; the multiplier among them (by its rule:
// a trade stored without one counts 1), so that a group's amounts are
// multiplied once rather than once a trade.
const QString kKeys =
    QStringLiteral(
        "T.CLIENTCODE, T.EXCH_NEW, T.BRCODE, T.CLIENT_STATECD, T.DEALING_STATECD, T.TRADESTATUS, T.INSTRUMENT_TYPE, "
        "T.SYMBOL, T.EXPIRYDATE, T.STRIKEPRICE, T.OPTIONTYPE, T.SECURITYNAME, %1, "
        "CASE WHEN T.TRN_QTY < 0 THEN -1 WHEN T.TRN_QTY > 0 THEN 1 WHEN T.TRN_QTY = 0 THEN 0 END, "
        "CASE WHEN T.TRADEPRICE <> 0 THEN 1 WHEN T.TRADEPRICE = 0 THEN 0 END")
        .arg(multiplierSql(QStringLiteral("T.MULTIPLIER")));
// Passive trades are groups of their own only where the exchange charges
// them their own turnover-tax rates.
const QString kPassive = QStringLiteral("CASE WHEN T.APFLAG = 'P' THEN 1 ELSE 0 END");

}  // namespace

// An amount a trade has to be multiplied by the number of trades, which a group of, say, three
// trades no longer shows. When this is true the fill therefore adds TRADENO to the grouping, at
// the cost of many more rows.
bool chargesPerTrade(const RateBook& rates, const QString& exchange) {
    return rates.anyAmountPerTrade(exchange, {QStringLiteral("TAX1"), QStringLiteral("TAX2"), QStringLiteral("TAX3")});
}

// The SELECT list must keep the order of the INSERT's columns: kKeys supplies the first fifteen,
// CODE to PRICED, then come PASSIVE and TRADENO. These two join the GROUP BY only when they vary;
// otherwise they are the constants 0 and NULL. Side is a key, so buys and sells are never netted:
// trades of 5 and -3 give two groups, with QTY 5 and -3.
void fillTradeGroups(Session& s, const BillSetup& setup, BillType type, const QString& client) {
    requireTransaction(s, "The trade groups");
    const BillDay& day = setup.day;
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    const SqlCondition set =
        tradeSet(type, OptionMatch::AnyOption, QStringLiteral("T"), day.tradeDate, day.exchange, client);
    const bool perTrade = chargesPerTrade(setup.rates, day.exchange);
    // Groups left by an earlier fill in this session would otherwise be added to the new ones.
    emptyWorkTable(s, kTradeGroupWork);
    // Quantities and lots are whole numbers: summed as such, a server's
    // running sums over a day's groups cost a fraction of its decimal ones.
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, EXCH_NEW, BRCODE, CLIENT_STATECD, DEALING_STATECD, TRADESTATUS, "
                             "INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE, SECURITYNAME, MULTIPLIER, "
                             "SIDE, PRICED, PASSIVE, TRADENO, QTY, QA, QNA, BROK, UNIT) "
                             "SELECT %2, %9, %3, SUM(CAST(T.TRN_QTY AS BIGINT)), SUM(ABS(T.TRN_QTY) * %4), "
                             "SUM(ABS(T.TRN_QTY) * %5), SUM(COALESCE(T.TRN_BROK, 0)), SUM(CAST(T.UNIT AS BIGINT)) "
                             "FROM %6 T "
                             "WHERE %7 GROUP BY %2%8")
                  .arg(kGroups, kKeys, perTrade ? QStringLiteral("T.TRADENO") : QStringLiteral("NULL"),
                       amountPriceSql(d, QStringLiteral("T")),
                       brokerage::rupeePriceSql(d, QStringLiteral("T.NETPRICE"), QStringLiteral("T.REF_PRICE")),
                       s.table(tables::CUTRNMAST), set.sql,
                       (day.activePassive ? QStringLiteral(", ") + kPassive : QString()) +
                           (perTrade ? QStringLiteral(", T.TRADENO") : QString()),
                       day.activePassive ? kPassive : QStringLiteral("0")),
              set.params);
    d.analyzeWorkTable(c, kGroups);
}

// With Filled nothing is checked: the caller answers for the table holding the groups of this same
// type and client.
void useTradeGroups(Session& s, const BillSetup& setup, BillType type, const QString& client, TradeGroupsState state) {
    if (state == TradeGroupsState::Fill)
        fillTradeGroups(s, setup, type, client);
}

// KIND adds up independent bits: 1 for an instrument type starting FUTIR, 2 passive, 4 a spared
// symbol, 8 not priced, 16 executed on BSE. A priced, passive BSE group of a counted symbol gives
// 2 + 16 = 18. An empty EXCH_NEW counts as NSE here, whereas EXCH falls back to the bill's own
// exchange.
SqlCondition tradeGroupsSql(const Session& s, const BillDay& day) {
    const QString spared = day.preApr2019
                               ? QStringLiteral(
                                     "CASE WHEN G.SYMBOL IN (SELECT X.SYMBOL FROM %1 X WHERE X.SYMBOL IS NOT "
                                     "NULL) THEN 0 ELSE 1 END")
                                     .arg(s.table(tables::TRNX_SYMB))
                               : QStringLiteral("1");
    // The kind's marks, as TradeMark numbers them.
    const QString kind = QStringLiteral(
                             "CASE WHEN G.INSTRUMENT_TYPE LIKE 'FUTIR%' THEN 1 ELSE 0 END + 2 * G.PASSIVE + "
                             "4 * (1 - %1) + CASE WHEN G.PRICED = 1 THEN 0 ELSE 8 END + "
                             "CASE WHEN COALESCE(G.EXCH_NEW, 'NSE') = 'BSE' THEN 16 ELSE 0 END")
                             .arg(spared);
    // The parameters follow the question marks from left to right: the exchange for EXCH, BF and
    // CF for NB, the same pair for CH, then 11 for S11. A statement that wraps this one must bind
    // them at its place in the text. AQ drops the sign by multiplying by SIDE: -1 times -5 is 5.
    return {
        QStringLiteral("SELECT G.CODE, COALESCE(G.EXCH_NEW, CAST(? AS VARCHAR(20))) AS EXCH, G.EXCH_NEW, G.BRCODE, "
                       "G.CLIENT_STATECD, G.DEALING_STATECD, G.TRADESTATUS, G.INSTRUMENT_TYPE, G.SYMBOL, "
                       "G.EXPIRYDATE, G.STRIKEPRICE, G.OPTIONTYPE, G.SECURITYNAME, G.MULTIPLIER AS M, G.SIDE, "
                       "G.PRICED, G.PASSIVE AS PAS, G.TRADENO AS TNO, G.QTY AS SQ, G.SIDE * G.QTY AS AQ, G.QA, G.QNA, "
                       "G.BROK AS BR, G.UNIT, CASE WHEN G.TRADESTATUS IN (?, ?) THEN 0 ELSE 1 END AS NB, "
                       "CASE WHEN G.TRADESTATUS NOT IN (?, ?) AND G.PRICED = 1 THEN 1 ELSE 0 END AS CH, "
                       "CASE WHEN G.TRADESTATUS = ? THEN 1 ELSE 0 END AS S11, "
                       "CASE WHEN G.TRADESTATUS = 'CL' THEN 0 ELSE 1 END AS OPN, %1 AS TX, %3 AS KIND "
                       "FROM %2 G")
            .arg(spared, kGroups, kind),
        {day.exchange, QStringLiteral("BF"), QStringLiteral("CF"), QStringLiteral("BF"), QStringLiteral("CF"),
         QStringLiteral("11")}};
}

}  // namespace velto::billing
