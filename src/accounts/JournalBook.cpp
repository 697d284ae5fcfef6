#include "JournalBook.h"

#include "Balances.h"
#include "common/LedgerAmounts.h"
#include "common/LikePattern.h"

#include <QLocale>

namespace velto::accounts {

namespace {

report::RowSource oldFormat(const Session& s, const JournalBookRequest& r) {
    return report::RowSource(
        {QStringLiteral("WDATE"), QStringLiteral("PARTY_CD"), QStringLiteral("PAR_NAME"), QStringLiteral("CLIENTCODE"),
         QStringLiteral("NARR"), QStringLiteral("DEBIT"), QStringLiteral("CREDIT"), QStringLiteral("BILLNO"),
         QStringLiteral("CHQNO"), QStringLiteral("repord")},
        [&s, r](const report::RowSource::Sink& sink) {
            const db::ReadSnapshot moment(s.db(), ledgerOwners(s));
            // A ledger line is listed once, however many lines its voucher
            // holds for the account under its control number.
            db::Params params{QStringLiteral("V"), r.from, r.to.addDays(1), beginsWith(QStringLiteral("JV")),
                              r.exchange};
            QString sql = QStringLiteral(
                              "SELECT p.WDATE, p.PARTY_CD, m.PAR_NAME, p.NARR, %1 AS DR_P, %2 AS CR_P, p.BILLNO, "
                              "p.CHQNO FROM %3 p JOIN %4 m ON m.PAR_CODE = p.PARTY_CD WHERE p.TRN_TYPE = ? "
                              "AND p.WDATE >= ? AND p.WDATE < ? AND p.BILLNO LIKE ? ESCAPE '\\' AND p.EXCHANGE = ? "
                              "AND EXISTS (SELECT 1 FROM %5 v WHERE v.CLIENTCODE = p.PARTY_CD AND v.VOUNO = p.BILLNO "
                              "AND v.CONTROLNO = p.CONTROLNO AND v.VOUDATE = p.WDATE)")
                              .arg(paiseSql(s.db().dialect(), QStringLiteral("p.DEBIT")),
                                   paiseSql(s.db().dialect(), QStringLiteral("p.CREDIT")), s.table(tables::PARTYTRN),
                                   s.table(tables::CUPARTYMST), s.table(tables::VOUFILE));
            if (!r.voucherNo.isEmpty()) {
                sql += QStringLiteral(" AND p.BILLNO = ?");
                params.add(r.voucherNo);
            }
            sql += r.byDate ? QStringLiteral(" ORDER BY p.WDATE, p.BILLNO, p.ROW_ID")
                            : QStringLiteral(" ORDER BY p.PARTY_CD, p.BILLNO, p.ROW_ID");
            auto q = s.db().query(sql, params);
            while (q.next())
                sink({q.date(0), q.text(1), q.text(2), q.text(1), q.text(3), Paise{q.integer(4)}.amount(),
                      Paise{q.integer(5)}.amount(), q.text(6), q.text(7),
                      r.byDate ? QVariant(q.date(0)) : QVariant(q.text(1))});
        });
}

report::RowSource newFormat(const Session& s, const JournalBookRequest& r) {
    return report::RowSource(
        {QStringLiteral("EXCH"), QStringLiteral("WDATE"), QStringLiteral("PARTY_CD"), QStringLiteral("PAR_NAME"),
         QStringLiteral("CLIENTCODE"), QStringLiteral("NARR"), QStringLiteral("DEBIT"), QStringLiteral("CREDIT"),
         QStringLiteral("BILLNO"), QStringLiteral("CHQNO"), QStringLiteral("VOU")},
        [&s, r](const report::RowSource::Sink& sink) {
            const db::ReadSnapshot moment(s.db(), ledgerOwners(s));
            db::Params params{r.from, r.to.addDays(1), beginsWith(QStringLiteral("JV")), QStringLiteral("Cancel")};
            QString sql =
                QStringLiteral(
                    "SELECT v.VOUDATE, v.CLIENTCODE, m.PAR_NAME, v.NARR, %1 AS DR_P, %2 AS CR_P, v.VOUNO, "
                    "v.CHQNO FROM %3 v JOIN %4 m ON m.PAR_CODE = v.CLIENTCODE WHERE v.VOUDATE >= ? "
                    "AND v.VOUDATE < ? AND v.VOUNO LIKE ? ESCAPE '\\' AND (v.STATUS IS NULL OR v.STATUS <> ?)")
                    .arg(paiseSql(s.db().dialect(), QStringLiteral("v.DEBIT")),
                         paiseSql(s.db().dialect(), QStringLiteral("v.CREDIT")), s.table(tables::VOUFILE),
                         s.table(tables::CUPARTYMST));
            if (r.exchange != QLatin1String("ALL")) {
                sql += QStringLiteral(" AND v.EXCHANGE = ?");
                params.add(r.exchange);
            }
            if (!r.voucherNo.isEmpty()) {
                sql += QStringLiteral(" AND v.VOUNO = ?");
                params.add(r.voucherNo);
            }
            auto q = s.db().query(sql + QStringLiteral(" ORDER BY v.VOUDATE, v.VOUNO, v.ROW_ID"), params);
            while (q.next()) {
                const QDate date = q.date(0);
                sink({r.exchange, date, q.text(1), q.text(2), q.text(1), q.text(3), Paise{q.integer(4)}.amount(),
                      Paise{q.integer(5)}.amount(), q.text(6), q.text(7), date.toString(QStringLiteral("yyyyMMdd"))});
            }
        });
}

}  // namespace

report::RowSource journalBook(const Session& s, const JournalBookRequest& r) {
    return r.newFormat ? newFormat(s, r) : oldFormat(s, r);
}

QString journalBookPeriod(const QDate& from, const QDate& to) {
    const QLocale english(QLocale::English);
    const QString pattern = QStringLiteral("dd-MMM-yyyy");
    return english.toString(from, pattern) + QStringLiteral(" To ") + english.toString(to, pattern);
}

}  // namespace velto::accounts
