#include "ClientDays.h"
#include "InterestCalculation.h"
#include "InterestWorkTables.h"
#include "common/Parameters.h"
#include "common/SettingsRows.h"
#include "common/TaxRates.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

namespace velto::accounts {

using namespace interest;

// Every client with a balance row in the cycle, on every calendar day of it
// (weekends and holidays too), with the day's balance row, the running
// balance, the GST states and the client's rates of the posting exchange.
// A client's balance changes on a few days of the year: the interest and
// its taxes are worked out once for each span between his movements, and
// the year of client-days copies them, a range join of spans and days.
void InterestCalculation::dailyInterest(const InterestRequest& r, ClientDayRows dayRows) {
    db::Connection& c = s_.db();
    c.execute(QStringLiteral("DELETE FROM %1").arg(kDays));
    c.execute(QStringLiteral("DELETE FROM %1").arg(kSpans));
    if (dayRows == ClientDayRows::Written) {
        c.execute(QStringLiteral("DELETE FROM %1").arg(kDetail));
        c.execute(QStringLiteral("DELETE FROM %1").arg(kUnwrittenDays));
    } else {
        markClientDaysLeftToSpans(c);
    }
    {
        loader::TableWriter days(c, loader::TableName{{}, kDays}, {QStringLiteral("DT")});
        for (QDate day = r.from; day <= r.to; day = day.addDays(1)) {
            days.day(day);
            days.endRow();
        }
        days.finish();
    }
    c.dialect().analyzeWorkTable(c, kDays);
    // Each client's states and rates worked out once, before his days: the
    // masters are read per client, not per client-day (and a master holding
    // a code twice cannot double his days).
    const QString clients =
        QStringLiteral(
            "SELECT X.CODE, MAX(M.BRANCHIND) AS BRANCHIND, X.FIRSTDAY, "
            "MAX(COALESCE(M.GSTSTATECODE, P.DEF_STCODE)) AS CLIENT_STATECD, "
            "MAX(COALESCE(B.STCODE, P.DEF_STCODE)) AS DEALING_STATECD, "
            "MAX(CASE WHEN ST.STATEID IS NOT NULL THEN COALESCE(ST.UT, 'N') END) AS UT_STATE, "
            "MAX(COALESCE(F.INTMIN, ?)) AS IRATE, MAX(COALESCE(F.INTAMT, 0)) AS ISLAB, "
            "MAX(COALESCE(F.INTAMTPER, ?)) AS ISLABRATE, MAX(CASE WHEN F.PARTY_CD IS NOT NULL THEN 'Y' END) AS IFIXES "
            "FROM (SELECT PARTY_CODE AS CODE, MIN(BDATE) AS FIRSTDAY FROM %1 WHERE BDATE BETWEEN ? AND ? "
            "GROUP BY PARTY_CODE) X "
            "JOIN %2 M ON M.PAR_CODE = X.CODE LEFT JOIN %3 P ON P.EXCHANGE = ? "
            "LEFT JOIN %4 B ON B.CODE = M.BRANCHIND LEFT JOIN %5 ST ON ST.STATEID = M.GSTSTATECODE "
            "LEFT JOIN %6 F ON F.PARTY_CD = X.CODE AND F.EXCHANGE = ? GROUP BY X.CODE, X.FIRSTDAY")
            .arg(kRunningBalances, s_.table(tables::CUPARTYMST), s_.table(tables::CUPARA), s_.table(tables::BRANCHMST),
                 s_.table(tables::STATEMST), settingsJoinSql(s_));
    const db::Params clientParams{r.rate, r.rate, r.from, r.to, r.exchange, r.exchange};
    const QString masters = QStringLiteral(
        "E.CLIENT_STATECD, E.DEALING_STATECD, E.UT_STATE, E.IRATE, E.ISLAB, "
        "E.ISLABRATE, E.IFIXES");
    // Each balance row holds until the client's next one, within the cycle:
    // the last, and one followed only after Date To, until the day after
    // Date To. A client first moving after Date From has no balance before,
    // a span of its own.
    QString start = QStringLiteral("R.BDATE"), bal = QStringLiteral("R.BALANCE"), secValue = QStringLiteral("0");
    QString until = QStringLiteral("CASE WHEN R.UNTIL IS NULL OR R.UNTIL > ? THEN ? ELSE R.UNTIL END");
    QString columns = QStringLiteral(
        "BRANCHIND, CODE, BAL, RUNBAL, SECVALUE, CLIENT_STATECD, DEALING_STATECD, UT_STATE, IRATE, ISLAB, ISLABRATE, "
        "IFIXES");
    QString offsets, offsetJoin, noOffsets;
    if (r.collateral) {
        // A span with a balance is cut where the client's collateral
        // changes, each piece offset by its own, the movement's balance on
        // the first; a span without one, and a client without collateral,
        // stays whole and takes none.
        collateralValues(r);
        const QString held = QStringLiteral("COALESCE(R.RUNBAL, 0) <> 0");
        start = QStringLiteral("CASE WHEN G.BDATE > R.BDATE THEN G.BDATE ELSE R.BDATE END");
        until = QStringLiteral(
                    "CASE WHEN G.CODE IS NULL THEN %1 WHEN R.UNTIL IS NULL OR G.UNTIL < R.UNTIL THEN G.UNTIL "
                    "ELSE R.UNTIL END")
                    .arg(until);
        bal = QStringLiteral("CASE WHEN G.BDATE > R.BDATE THEN NULL ELSE R.BALANCE END");
        secValue = QStringLiteral("COALESCE(G.SECVALUE, 0)");
        offsets = QStringLiteral(
                      ", CASE WHEN %1 THEN COALESCE(G.MARGIN, 0) END AS MARGIN, CASE WHEN %1 THEN "
                      "COALESCE(G.SECURITY, 0) END AS SECURITY")
                      .arg(held);
        offsetJoin = QStringLiteral(
                         " LEFT JOIN %1 G ON G.CODE = E.CODE AND %2 AND G.UNTIL > R.BDATE "
                         "AND (R.UNTIL IS NULL OR G.BDATE < R.UNTIL)")
                         .arg(kCollateral, held);
        noOffsets = QStringLiteral(", NULL, NULL");
        columns += QStringLiteral(", MARGIN, SECURITY");
    }
    const QString spans =
        QStringLiteral(
            "WITH E AS (%2) SELECT E.BRANCHIND, E.CODE, %4 AS BDATE, %5 AS UNTIL, %6 AS BAL, R.RUNBAL, "
            "%7 AS SECVALUE, %1%8 FROM E JOIN %3 R ON R.PARTY_CODE = E.CODE%9 "
            "UNION ALL SELECT E.BRANCHIND, E.CODE, ?, E.FIRSTDAY, NULL, NULL, NULL, %1%10 FROM E WHERE E.FIRSTDAY > ?")
            .arg(masters, clients, kRunningBalances, start, until, bal, secValue, offsets, offsetJoin)
            .arg(noOffsets);
    db::Params spanParams = clientParams;
    spanParams.add(r.to.addDays(1)).add(r.to.addDays(1)).add(r.from).add(r.from);
    const Charged charged = interestColumns(r, QStringLiteral("SECVALUE"));
    const QString chargedColumns = charged.columns.join(QStringLiteral(", "));
    db::Params params = charged.params;
    params.append(spanParams).add(r.to);
    c.execute(QStringLiteral("INSERT INTO %1 (%2, BDATE, UNTIL, %3) SELECT %2, BDATE, UNTIL, %4 FROM (%5) w "
                             "WHERE BDATE <= ?")
                  .arg(kSpans, columns, chargedColumns, charged.values.join(QStringLiteral(", ")), spans),
              params);
    learnWorkTable(s_, kSpans);
    if (dayRows == ClientDayRows::LeftToSpans)
        return;
    QStringList copied;
    for (const QString& column : charged.columns)
        copied << QStringLiteral("S.") + column;
    if (!r.collateral) {
        copySpansToDays(c, {charged.columns, copied, movementDaySecValue(), {}, {}});
    } else {
        // Every day with a balance takes its piece's offset; the others
        // only the movement's own on its day.
        copySpansToDays(c,
                        {charged.columns, copied,
                         QStringLiteral("CASE WHEN COALESCE(S.RUNBAL, 0) <> 0 OR D.DT = S.BDATE THEN S.SECVALUE END"),
                         QStringLiteral(", MARGIN, SECURITY"), QStringLiteral(", S.MARGIN, S.SECURITY")});
    }
    learnWorkTable(s_, kDetail);
}

QStringList InterestCalculation::Charged::assignments() const {
    QStringList out;
    for (qsizetype k = 0; k < columns.size(); ++k)
        out << columns[k] + QStringLiteral(" = ") + values[k];
    return out;
}

// The day's interest rounded as stored, and each tax from that rounded
// interest, over the work row's columns. A year of 365 days, leap years too.
InterestCalculation::Charged InterestCalculation::interestColumns(const InterestRequest& r,
                                                                  const QString& secValue) const {
    const db::Dialect& d = s_.db().dialect();
    const QString x = QStringLiteral("(COALESCE(RUNBAL, 0) + COALESCE(%1, 0))").arg(secValue);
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
