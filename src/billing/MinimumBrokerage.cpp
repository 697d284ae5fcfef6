/*
 * Tops up the bills of clients whose brokerage for the day falls short of their minimum. The
 * shortfall per client is first worked out into the work table, then copied from there to the
 * bills in scope, and those bills are counted at the end. The three steps share that table and
 * must run in this order within one transaction.
 */
#include "MinimumBrokerage.h"

#include "BillScope.h"
#include "WorkTables.h"

#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {
const QString kWork = QLatin1String(kTopUpWork.name);
}

MinimumBrokerage::MinimumBrokerage(Session& s) : s_(s) { requireTransaction(s, "The minimum brokerage"); }

int MinimumBrokerage::UpdateBillTot(const QDate& tradeDate, const QString& client, const QString& exchange,
                                    BillType billType, DayBrokerage from) {
    auto& c = s_.db();
    const db::Dialect& d = c.dialect();
    const QString bills = s_.table(tables::CUBILL);
    const QString ofClient = client.isEmpty() ? QString() : QStringLiteral(" AND CLIENTCODE = ?");
    const QString ofBillClient = client.isEmpty() ? QString() : QStringLiteral(" AND CLIENTID = ?");
    // Adds the client's value only when one is given, in step with the conditions above, whose
    // placeholder exists only then.
    const auto withClient = [&](db::Params p) {
        if (!client.isEmpty())
            p.add(client);
        return p;
    };

    // The exchange's default minimum, for clients without one of their own.
    const QVariant fallback =
        c.scalar(QStringLiteral(
                     "SELECT MAX(TAXPER) FROM %1 WHERE CLIENTCD = 'ZZZZZZ' AND EXCHANGE = ? AND TAXTYPE = 'TOTMINBROK' "
                     "AND DATEFROM <= ? AND DATETO >= ?")
                     .arg(s_.table(tables::TAXMASTER)),
                 {exchange, tradeDate, tradeDate});

    // Rows left from an earlier call would otherwise be charged and counted again below.
    emptyWorkTable(s_, kTopUpWork);
    // Each client's brokerage is summed in the day's client order before the
    // bills' top-ups join it: the day's trades are not sorted with them.
    const QString minimum = QStringLiteral("COALESCE(M.TAXPER, %1)").arg(d.decimalSql(QStringLiteral("?")));
    const bool fromTrades = from == DayBrokerage::Trades;
    // Both forms yield CODE and BROK, so the statement around them is the same for either source.
    // "WHERE 1 = 1" lets the client's condition follow with its AND.
    const QString dayBrokerage =
        fromTrades ? QStringLiteral(
                         "SELECT CLIENTCODE AS CODE, SUM(TRN_BROK) AS BROK FROM %1 WHERE TRADE_DATE = ? AND "
                         "EXCHANGE = ? AND TRADESTATUS NOT IN ('BF', 'CF')%2 GROUP BY CLIENTCODE")
                         .arg(s_.table(tables::CUTRNMAST), ofClient)
                   : QStringLiteral("SELECT CODE, BROK FROM %1 WHERE 1 = 1%2")
                         .arg(QLatin1String(kDayClientWork.name),
                              client.isEmpty() ? QString() : QStringLiteral(" AND CODE = ?"));
    // With a minimum of 100, trades of 60 and an earlier top-up of 15, D.BROK is 75 and TOT
    // becomes 25; at exactly 100 no row is written. UNION ALL matters, since UNION would merge
    // equal amounts. The bills being posted are read too, so their own TOT must still be empty or
    // 0. A client with neither his own minimum nor a default compares against null and drops out.
    c.execute(
        QStringLiteral(
            "INSERT INTO %1 (CODE, BROK, TOT) SELECT D.CODE, D.BROK, %2 FROM ("
            "SELECT CODE, SUM(BROK) AS BROK FROM (%3 "
            "UNION ALL SELECT CLIENTID, TOT FROM %4 WHERE BDATE = ? AND EXCHANGE = ?%5) U GROUP BY CODE) D "
            "JOIN %6 P ON P.PAR_CODE = D.CODE AND P.TOT_APPLIED = 'Y' "
            "LEFT JOIN (SELECT CLIENTCD, TAXPER FROM %7 WHERE EXCHANGE = ? AND TAXTYPE = 'TOTMINBROK' "
            "AND (CODETYPE = 'CLIENT' OR CODETYPE IS NULL) AND DATEFROM <= ? AND DATETO >= ?) M ON M.CLIENTCD = D.CODE "
            "WHERE %8 > %9 AND EXISTS (SELECT 1 FROM %10 F WHERE F.PARTY_CD = D.CODE AND F.EXCHANGE = ?)")
            .arg(kWork, d.roundSql(minimum + QStringLiteral(" - D.BROK"), 2), dayBrokerage, bills, ofBillClient,
                 s_.table(tables::CUPARTYMST), s_.table(tables::TAXMASTER), minimum,
                 d.decimalSql(QStringLiteral("D.BROK")), s_.table(tables::CUPARTYMST_FIXES)),
        [&] {
            // The minimum's placeholder comes twice: in the top-up and in the test.
            db::Params p = withClient(fromTrades ? db::Params{tradeDate, exchange} : db::Params{});
            p.append(withClient({tradeDate, exchange}));
            p.append({exchange, tradeDate, tradeDate});
            // The values must follow the statement's text: the default in the top-up, the day's
            // brokerage, the bills, the minimum's exchange and dates, then the default again and
            // the settings' exchange.
            db::Params all{fallback};
            all.append(p);
            all.append({fallback, exchange});
            return all;
        }());

    const SqlCondition bill = billScope(tradeDate, exchange, billType, client);
    // A null TURNOVER fails this test just as 0 does. The update and the count share the scope, so
    // they see the same bills.
    const QString scope = bill.sql + QStringLiteral(" AND TURNOVER <> 0");
    const db::Params& scoped = bill.params;
    // Each bill written once: its top-up, or none where it owes none.
    c.execute(QStringLiteral("UPDATE %1 SET TOT = (SELECT W.TOT FROM %2 W WHERE W.CODE = %1.CLIENTID) WHERE %3")
                  .arg(bills, kWork, scope),
              scoped);
    return c
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND CLIENTID IN (SELECT W.CODE FROM %3 W)")
                    .arg(bills, scope, kWork),
                scoped)
        .toInt();
}

}  // namespace velto::billing
