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
    // Each client's states and rates worked out once, before his days: the
    // masters are read per client, not per client-day (and a master holding
    // a code twice cannot double his days).
    const QString clients =
        QStringLiteral(
            "SELECT X.CODE, X.BRANCHIND, MAX(COALESCE(M.GSTSTATECODE, P.DEF_STCODE)) AS CLIENT_STATECD, "
            "MAX(COALESCE(B.STCODE, P.DEF_STCODE)) AS DEALING_STATECD, "
            "MAX(CASE WHEN ST.STATEID IS NOT NULL THEN COALESCE(ST.UT, 'N') END) AS UT_STATE, "
            "MAX(COALESCE(F.INTMIN, ?)) AS IRATE, MAX(COALESCE(F.INTAMT, 0)) AS ISLAB, "
            "MAX(COALESCE(F.INTAMTPER, ?)) AS ISLABRATE, MAX(CASE WHEN F.PARTY_CD IS NOT NULL THEN 'Y' END) AS IFIXES "
            "FROM (SELECT DISTINCT PARTY_CODE AS CODE, BRANCHIND FROM %1 WHERE BDATE BETWEEN ? AND ?) X "
            "JOIN %2 M ON M.PAR_CODE = X.CODE LEFT JOIN %3 P ON P.EXCHANGE = ? "
            "LEFT JOIN %4 B ON B.CODE = M.BRANCHIND LEFT JOIN %5 ST ON ST.STATEID = M.GSTSTATECODE "
            "LEFT JOIN %6 F ON F.PARTY_CD = X.CODE AND F.EXCHANGE = ? GROUP BY X.CODE, X.BRANCHIND")
            .arg(kRunningBalances, s_.table(tables::CUPARTYMST), s_.table(tables::CUPARA), s_.table(tables::BRANCHMST),
                 s_.table(tables::STATEMST), s_.table(tables::CUPARTYMST_FIXES));
    const QString days =
        QStringLiteral(
            "SELECT E.BRANCHIND, E.CODE, D.DT, R.BALANCE AS BAL, %4 AS RUNBAL, "
            "CASE WHEN R.PARTY_CODE IS NOT NULL THEN 0 END AS SECVALUE, E.CLIENT_STATECD, E.DEALING_STATECD, "
            "E.UT_STATE, E.IRATE, E.ISLAB, E.ISLABRATE, E.IFIXES "
            "FROM (%1) E CROSS JOIN %2 D LEFT JOIN %3 R ON R.PARTY_CODE = E.CODE AND R.BDATE = D.DT")
            .arg(clients, kDays, kRunningBalances,
                 d.roundSql(QStringLiteral("SUM(R.BALANCE) OVER (PARTITION BY E.CODE ORDER BY D.DT)"), 2));
    const db::Params dayParams{r.rate, r.rate, r.from, r.to, r.exchange, r.exchange};
    const QString columns = QStringLiteral(
        "BRANCHIND, CODE, DT, BAL, RUNBAL, SECVALUE, CLIENT_STATECD, DEALING_STATECD, UT_STATE, IRATE, ISLAB, "
        "ISLABRATE, IFIXES");
    const Charged charged = interestColumns(r);
    if (!r.collateral) {
        // The interest follows from the row alone: the big table is written once.
        db::Params params = charged.params;
        params.append(dayParams);
        c.execute(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %2, %4 FROM (%5) w")
                      .arg(kDetail, columns, charged.columns.join(QStringLiteral(", ")),
                           charged.values.join(QStringLiteral(", ")), days),
                  params);
        d.analyzeWorkTable(c, kDetail);
        return;
    }
    c.execute(QStringLiteral("INSERT INTO %1 (%2) %3").arg(kDetail, columns, days), dayParams);
    d.analyzeWorkTable(c, kDetail);
    collateral(r);
    QStringList sets;
    for (qsizetype k = 0; k < charged.columns.size(); ++k)
        sets << charged.columns[k] + QStringLiteral(" = ") + charged.values[k];
    c.execute(QStringLiteral("UPDATE %1 SET %2").arg(kDetail, sets.join(QStringLiteral(", "))), charged.params);
}

// The day's interest rounded as stored, and each tax from that rounded
// interest, over the work row's columns. A year of 365 days, leap years too.
InterestCalculation::Charged InterestCalculation::interestColumns(const InterestRequest& r) const {
    const db::Dialect& d = s_.db().dialect();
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
    Charged out;
    out.columns << QStringLiteral("INTT");
    out.values << intt;
    if (r.taxes) {
        const auto tax = [&](const QString& column, double rate, const QString& when) {
            const QString value =
                d.roundSql(d.decimalSql(QStringLiteral("%1 * CAST(? AS NUMERIC) / 100.0").arg(intt)), 2);
            out.columns << column;
            out.values << (when.isEmpty() ? value : QStringLiteral("CASE WHEN %1 THEN %2 END").arg(when, value));
            out.params.add(rate);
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
    return out;
}

}  // namespace velto::accounts
