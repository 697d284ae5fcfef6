/*
 * Loads the trades of a bill into memory with a single query, taking the WHERE clause and its
 * values together from tradeSet.
 */
#include "BillTrades.h"

namespace velto::billing {

QList<BillTrade> billTrades(const Session& s, const QDate& tradeDate, const QString& exchange, const QString& client,
                            BillType type) {
    const SqlCondition set = tradeSet(type, OptionMatch::AnyOption, QStringLiteral("t"), tradeDate, exchange, client);
    // The columns are read by position below, so the select list and the indexes 0 to 11 must
    // change together.
    auto q = s.db().query(
        QStringLiteral(
            "SELECT t.TRADENO, t.TRN_QTY, t.TRADEPRICE, t.REF_PRICE, t.MULTIPLIER, t.STRIKEPRICE, t.TRN_BROK, "
            "t.TRADESTATUS, t.INSTRUMENT_TYPE, t.SYMBOL, t.EXCH_NEW, t.APFLAG FROM %1 t WHERE %2 "
            "ORDER BY t.TRADENO, t.TRN_SLNO")
            .arg(s.table(tables::CUTRNMAST), set.sql),
        set.params);
    QList<BillTrade> trades;
    while (q.next()) {
        BillTrade t;
        t.tradeNo = q.integer(0);
        t.qty = q.number(1);
        t.tradePrice = q.number(2);
        // A null reference price stays unset and counts as 1 in amountPrice; read as 0 it would
        // make the price 0.
        if (!q.isNull(3))
            t.refPrice = q.number(3);
        t.multiplier = q.number(4);
        t.strike = q.number(5);
        t.brok = q.number(6);
        t.status = q.text(7);
        t.instrument = q.text(8);
        t.symbol = q.text(9);
        t.exchNew = q.text(10);
        t.apFlag = q.text(11);
        trades << t;
    }
    return trades;
}

}  // namespace velto::billing
