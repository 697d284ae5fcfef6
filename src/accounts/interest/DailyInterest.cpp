#include "InterestCalculation.h"
#include "InterestWorkTables.h"
#include "common/Parameters.h"
#include "common/TaxRates.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

namespace velto::accounts {

using namespace interest;

// Every client with a balance row in the cycle, on every calendar day of it
// (weekends and holidays too), with the day's balance row, the running
// balance, the GST states and the client's rates of the posting exchange.
void InterestCalculation::dailyInterest(const InterestRequest& r) {
    db::Connection& c = s_.db();
    const db::Dialect& d = c.dialect();
    c.execute(QStringLiteral("DELETE FROM %1").arg(kDays));
    c.execute(QStringLiteral("DELETE FROM %1").arg(kDetail));
    {
        loader::TableWriter days(c, loader::TableName{{}, kDays}, {QStringLiteral("DT")});
        for (QDate day = r.from; day <= r.to; day = day.addDays(1)) {
            days.day(day);
            days.endRow();
        }
        days.finish();
    }
    c.execute(
        QStringLiteral(
            "INSERT INTO %1 (BRANCHIND, CODE, DT, BAL, RUNBAL, SECVALUE, CLIENT_STATECD, DEALING_STATECD, UT_STATE, "
            "IRATE, ISLAB, ISLABRATE, IFIXES) "
            "SELECT E.BRANCHIND, E.CODE, D.DT, R.BALANCE, %8, CASE WHEN R.PARTY_CODE IS NOT NULL THEN 0 END, "
            "COALESCE(M.GSTSTATECODE, P.DEF_STCODE), COALESCE(B.STCODE, P.DEF_STCODE), "
            "CASE WHEN ST.STATEID IS NOT NULL THEN COALESCE(ST.UT, 'N') END, "
            "COALESCE(F.INTMIN, ?), COALESCE(F.INTAMT, 0), COALESCE(F.INTAMTPER, ?), "
            "CASE WHEN F.PARTY_CD IS NOT NULL THEN 'Y' END "
            "FROM (SELECT DISTINCT PARTY_CODE AS CODE, BRANCHIND FROM %2 WHERE BDATE BETWEEN ? AND ?) E "
            "CROSS JOIN %3 D LEFT JOIN %2 R ON R.PARTY_CODE = E.CODE AND R.BDATE = D.DT "
            "JOIN %4 M ON M.PAR_CODE = E.CODE LEFT JOIN %5 P ON P.EXCHANGE = ? "
            "LEFT JOIN %6 B ON B.CODE = M.BRANCHIND LEFT JOIN %7 ST ON ST.STATEID = M.GSTSTATECODE "
            "LEFT JOIN %9 F ON F.PARTY_CD = E.CODE AND F.EXCHANGE = ?")
            .arg(kDetail, kRunningBalances, kDays, s_.table(tables::CUPARTYMST), s_.table(tables::CUPARA),
                 s_.table(tables::BRANCHMST), s_.table(tables::STATEMST),
                 d.roundSql(QStringLiteral("SUM(R.BALANCE) OVER (PARTITION BY E.CODE ORDER BY D.DT)"), 2),
                 s_.table(tables::CUPARTYMST_FIXES)),
        {r.rate, r.rate, r.from, r.to, r.exchange, r.exchange});
    d.analyzeWorkTable(c, kDetail);
    if (r.collateral)
        collateral(r);
    chargeInterest(r);
}

// The day's interest rounded as stored, and each tax from that rounded
// interest, in one statement. A year of 365 days, leap years too.
void InterestCalculation::chargeInterest(const InterestRequest& r) {
    db::Connection& c = s_.db();
    const db::Dialect& d = c.dialect();
    const QString x = QStringLiteral("(COALESCE(RUNBAL, 0) + COALESCE(SECVALUE, 0))");
    QString raw;
    if (r.slab) {
        // A debit below the slab pays the slab's rate; above it, the excess
        // pays the client's rate. Clients without settings pay nothing.
        const QString debit = QStringLiteral("(-%1)").arg(x);
        raw = QStringLiteral(
                  "CASE WHEN IFIXES = 'Y' AND %1 < 0 THEN -(CASE WHEN ISLAB - %2 > 0 THEN %2 * ISLABRATE / 36500.0 "
                  "ELSE ISLAB * ISLABRATE / 36500.0 + (%2 - ISLAB) * IRATE / 36500.0 END) END")
                  .arg(x, debit);
    } else {
        const QString charged = r.creditBalances ? x : QStringLiteral("CASE WHEN %1 <= 0 THEN %1 ELSE 0 END").arg(x);
        raw = QStringLiteral("%1 * IRATE / 100.0 / 365.0").arg(charged);
    }
    const QString intt = d.roundSql(d.decimalSql(raw), 2);
    QString sets = QStringLiteral("INTT = %1").arg(intt);
    db::Params params;
    if (r.taxes) {
        const auto tax = [&](const QString& column, double rate, const QString& when) {
            const QString value =
                d.roundSql(d.decimalSql(QStringLiteral("%1 * CAST(? AS NUMERIC) / 100.0").arg(intt)), 2);
            sets += when.isEmpty() ? QStringLiteral(", %1 = %2").arg(column, value)
                                   : QStringLiteral(", %1 = CASE WHEN %2 THEN %3 END").arg(column, when, value);
            params.add(rate);
        };
        const QString same = QStringLiteral("CLIENT_STATECD = DEALING_STATECD");
        const GstRates gst = GstRates::of(StaxRates::of(s_, r.from, r.exchange));
        tax(QStringLiteral("STAX"), GetStaxRate(s_, r.from, r.exchange), {});
        tax(QStringLiteral("SBC"), GetSbcRate(s_, r.from, r.exchange), {});
        tax(QStringLiteral("KKC"), GetKkcRate(s_, r.from, r.exchange), {});
        tax(QStringLiteral("CGST"), gst.cgst, same);
        tax(QStringLiteral("SGST"), gst.sgst, same + QStringLiteral(" AND COALESCE(UT_STATE, 'N') = 'N'"));
        tax(QStringLiteral("IGST"), gst.igst, QStringLiteral("CLIENT_STATECD <> DEALING_STATECD"));
        tax(QStringLiteral("UTT"), gst.utt, same + QStringLiteral(" AND UT_STATE = 'Y'"));
    }
    c.execute(QStringLiteral("UPDATE %1 SET %2").arg(kDetail, sets), params);
}

}  // namespace velto::accounts
