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
                                    BillType billType) {
    auto& c = s_.db();
    const db::Dialect& d = c.dialect();
    const QString bills = s_.table(tables::CUBILL);
    const QString ofClient = client.isEmpty() ? QString() : QStringLiteral(" AND CLIENTCODE = ?");
    const QString ofBillClient = client.isEmpty() ? QString() : QStringLiteral(" AND CLIENTID = ?");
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

    emptyWorkTable(s_, kTopUpWork);
    // Each client's brokerage is summed in the day's client order before the
    // bills' top-ups join it: the day's trades are not sorted with them.
    const QString minimum = QStringLiteral("COALESCE(M.TAXPER, %1)").arg(d.decimalSql(QStringLiteral("?")));
    c.execute(
        QStringLiteral(
            "INSERT INTO %1 (CODE, BROK, TOT) SELECT D.CODE, D.BROK, %2 FROM ("
            "SELECT CODE, SUM(BROK) AS BROK FROM ("
            "SELECT CLIENTCODE AS CODE, SUM(TRN_BROK) AS BROK FROM %3 WHERE TRADE_DATE = ? AND EXCHANGE = ? "
            "AND TRADESTATUS NOT IN ('BF', 'CF')%4 GROUP BY CLIENTCODE "
            "UNION ALL SELECT CLIENTID, TOT FROM %5 WHERE BDATE = ? AND EXCHANGE = ?%6) U GROUP BY CODE) D "
            "JOIN %7 P ON P.PAR_CODE = D.CODE AND P.TOT_APPLIED = 'Y' "
            "LEFT JOIN (SELECT CLIENTCD, TAXPER FROM %8 WHERE EXCHANGE = ? AND TAXTYPE = 'TOTMINBROK' "
            "AND (CODETYPE = 'CLIENT' OR CODETYPE IS NULL) AND DATEFROM <= ? AND DATETO >= ?) M ON M.CLIENTCD = D.CODE "
            "WHERE %9 > %10 AND EXISTS (SELECT 1 FROM %11 F WHERE F.PARTY_CD = D.CODE AND F.EXCHANGE = ?)")
            .arg(kWork, d.roundSql(minimum + QStringLiteral(" - D.BROK"), 2), s_.table(tables::CUTRNMAST), ofClient,
                 bills, ofBillClient, s_.table(tables::CUPARTYMST), s_.table(tables::TAXMASTER), minimum,
                 d.decimalSql(QStringLiteral("D.BROK")), s_.table(tables::CUPARTYMST_FIXES)),
        [&] {
            // The minimum's placeholder comes twice: in the top-up and in the test.
            db::Params p = withClient({tradeDate, exchange});
            p.append(withClient({tradeDate, exchange}));
            p.append({exchange, tradeDate, tradeDate});
            db::Params all{fallback};
            all.append(p);
            all.append({fallback, exchange});
            return all;
        }());

    const SqlCondition bill = billScope(tradeDate, exchange, billType, client);
    const QString scope = bill.sql + QStringLiteral(" AND TURNOVER <> 0");
    const db::Params& scoped = bill.params;
    c.execute(QStringLiteral("UPDATE %1 SET TOT = NULL WHERE %2").arg(bills, scope), scoped);
    return c.execute(QStringLiteral("UPDATE %1 SET TOT = W.TOT FROM %2 W WHERE W.CODE = %1.CLIENTID AND %3")
                         .arg(bills, kWork, scope),
                     scoped);
}

}  // namespace velto::billing
