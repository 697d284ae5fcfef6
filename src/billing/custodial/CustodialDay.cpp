/*
 * Loads what the pricing of one day and exchange needs, in three queries: trades summed into
 * parts, the clients behind them with their switches, and the lot sizes of their contracts. The
 * parts come first, because the check for missing clients compares them with the client map. Gaps
 * do not stop the reading: clients without a party record are listed by code, and contracts
 * without a usable lot size are left out of the map.
 */
#include "CustodialDay.h"

#include "common/ContractMultiplier.h"
#include "common/DecimalSums.h"
#include "common/Rounding.h"
#include "common/SettingsRows.h"

namespace velto::billing {

// To two places, 0.1666 becomes 0.17 when the client rounds and 0.16 when he does not.
double cutTo(double x, int decimals, bool rounds) {
    return roundDecimal(x, decimals, rounds ? RoundingRule::HalfAwayFromZero : RoundingRule::TowardZero);
}

CustodialDay CustodialDay::read(const Session& s, const QDate& day, const QString& exchange) {
    CustodialDay d;
    const QString trades = s.table(tables::CUCTRNMAST);
    {
        const QString multiplier = multiplierSql(QStringLiteral("T.MULTIPLIER"));
        const auto sum = [&s](const QString& term) { return decimalSumSql(s.db().dialect(), term); };
        // Each grouping expression has to repeat its selected form exactly. Grouping by the sign
        // of the quantity keeps buys and sells in separate parts, and leaving out zero quantities
        // means a part's absolute quantity is above 0, which the averages in buildRows divide by.
        // Trades with status BF or CF become parts of their own, so that trade mode can skip them.
        db::Query q = s.db().query(
            QStringLiteral("SELECT T.CLIENTCODE, T.SECURITYNAME, T.OPTIONTYPE, T.STRIKEPRICE, "
                           "CASE WHEN T.TRN_QTY > 0 THEN 1 ELSE -1 END, COALESCE(T.BROKFLAG, 'NN'), T.INSTRUMENT_TYPE, "
                           "%2, CASE WHEN T.EXCH_NEW = 'BSE' THEN 1 ELSE 0 END, "
                           "CASE WHEN T.TRADESTATUS IN ('BF', 'CF') THEN 1 ELSE 0 END, SUM(ABS(T.TRN_QTY)), "
                           "%3, SUM(T.TRN_QTY), %4, SUM(COALESCE(T.TRN_BROK, 0)), %5 FROM %1 T "
                           "WHERE T.TRADE_DATE = ? AND T.EXCHANGE = ? AND T.TRN_QTY <> 0 "
                           "GROUP BY T.CLIENTCODE, T.SECURITYNAME, T.OPTIONTYPE, T.STRIKEPRICE, "
                           "CASE WHEN T.TRN_QTY > 0 THEN 1 ELSE -1 END, COALESCE(T.BROKFLAG, 'NN'), T.INSTRUMENT_TYPE, "
                           "%2, CASE WHEN T.EXCH_NEW = 'BSE' THEN 1 ELSE 0 END, "
                           "CASE WHEN T.TRADESTATUS IN ('BF', 'CF') THEN 1 ELSE 0 END")
                .arg(trades, multiplier, sum(QStringLiteral("T.TRN_QTY * T.TRADEPRICE")),
                     sum(QStringLiteral("ABS(T.TRN_QTY) * T.TRADEPRICE")),
                     sum(QStringLiteral("COALESCE(T.BROKROUND, 0) * ABS(T.TRN_QTY)"))),
            {day, exchange});
        // The fields are filled by position, and result column 6 goes in before column 5. A change
        // to the select list must be carried over here.
        while (q.next())
            d.parts.append({q.text(0), q.text(1), q.text(2), q.text(6), q.text(5), q.number(3), int(q.integer(4)),
                            q.number(7), q.integer(8) == 1, q.integer(9) == 1, q.number(10), q.number(11), q.number(12),
                            q.number(13), q.number(14), q.number(15)});
    }
    const QString dayClients =
        QStringLiteral("SELECT DISTINCT CLIENTCODE FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ?").arg(trades);
    {
        // The first bound value belongs to the settings join, the other two to the inner query of
        // the day's clients. The left join keeps a client without a settings row, whose fee and
        // stamp switches then read as empty and stay off.
        db::Query q = s.db().query(
            QStringLiteral("SELECT C.PAR_CODE, C.PAR_NAME, C.STPDECIMAL_FO, C.STP_BROKROUND_FO, C.INCLUDE_STAX, "
                           "C.CUST_TRXN_CHRG, C.CUST_STAMP_DUTY, C.CUST_SEBI_CHRG, C.GSTSTATECODE, C.BRANCHIND, "
                           "C.STATECODE, C.GSTREGNO, F.TRANSACTIONFEEAPPLIED, F.STAMPDUTYAPPLIED FROM %1 C "
                           "LEFT JOIN %2 F ON F.PARTY_CD = C.PAR_CODE AND F.EXCHANGE = ? WHERE C.PAR_CODE IN (%3)")
                .arg(s.table(tables::CUPARTYMST), settingsJoinSql(s), dayClients),
            {exchange, day, exchange});
        // Any switch but "N" turns a charge on; an empty one counts as "N".
        const auto on = [](const QString& v) { return !v.isEmpty() && v != QLatin1String("N"); };
        while (q.next()) {
            CustodialClient c;
            c.code = q.text(0);
            c.name = q.text(1);
            c.decimals = q.value(2);
            c.rounds = q.text(3) == QLatin1String("Y");
            c.includeStax = q.text(4);
            // These three switches need exactly "Y", unlike the two fee settings below, where
            // another value than "N" is enough.
            c.trxnCharged = q.text(5) == QLatin1String("Y");
            c.stampCharged = q.text(6) == QLatin1String("Y");
            c.sebiCharged = q.text(7) == QLatin1String("Y");
            c.gstState = q.text(8);
            c.branch = q.text(9);
            c.stateCode = q.text(10);
            c.gstRegNo = q.text(11);
            c.feeApplied = on(q.text(12));
            c.stampApplied = on(q.text(13));
            d.clients.insert(c.code, c);
        }
    }
    for (const TradePart& p : d.parts)
        if (!d.clients.contains(p.client) && !d.missingClients.contains(p.client))
            d.missingClients << p.client;
    d.missingClients.sort();
    {
        db::Query q = s.db().query(
            QStringLiteral("SELECT CONTNAME, MAX(MKTLOT) FROM %1 WHERE EXCHANGE = ? AND CONTNAME IN "
                           "(SELECT SECURITYNAME FROM %2 WHERE TRADE_DATE = ? AND EXCHANGE = ?) GROUP BY CONTNAME")
                .arg(s.table(tables::CUCONTRACTS), trades),
            {exchange, day, exchange});
        // A lot size of 0 or null is not stored, so a later lookup gives 0 and a per-lot slab
        // reports the client as unpriced.
        while (q.next())
            if (q.number(1) > 0)
                d.lots.insert(q.text(0), q.number(1));
    }
    return d;
}

}  // namespace velto::billing
