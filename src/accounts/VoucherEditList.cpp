/*
 * Builds one SELECT for the pick list and turns its rows into strings ready for display. The
 * request picks one of three shapes: unreleased lines from the voucher file, released lines of one
 * type from the ledger, or released lines of every type as a union of two selects. Each shape
 * keeps the same column order, so a single reading loop serves them all, and each adds its
 * parameters in the order of its placeholders.
 */
#include "VoucherEditList.h"

#include "common/LikePattern.h"

namespace velto::accounts {

namespace {

// A null amount stays an empty cell, while a stored zero shows as "0.00".
QString amountText(const db::Query& q, int column) {
    return q.isNull(column) ? QString() : QString::number(q.number(column), 'f', 2);
}

}  // namespace

QList<EditListLine> voucherEditList(const Session& s, const EditListRequest& r) {
    const QString vouchers = s.table(tables::VOUFILE), ledger = s.table(tables::PARTYTRN),
                  accounts = s.table(tables::CUPARTYMST);
    QString sql;
    db::Params params;
    if (r.unpostedOnly) {
        // The null test on STATUS is needed: for a null, STATUS <> 'Cancel' is not true, and the
        // line would drop out.
        sql = QStringLiteral(
                  "SELECT p.PAR_NAME, v.NARR, v.VOUNO, v.CHQNO, v.DEBIT, v.CREDIT, v.CONTROLNO FROM %1 v "
                  "JOIN %2 p ON p.PAR_CODE = v.CLIENTCODE WHERE v.VOUDATE = ? AND v.VOUNO = 'UnPosted' "
                  "AND v.EXCHANGE = ? AND (v.STATUS IS NULL OR v.STATUS <> 'Cancel')")
                  .arg(vouchers, accounts);
        params = {r.date, r.exchange};
        if (!r.type.isEmpty()) {
            sql += QStringLiteral(" AND v.VOUTYPE = ?");
            params.add(r.type);
        }
    } else {
        const QString released = QStringLiteral(
                                     "SELECT p.PAR_NAME, t.NARR, t.BILLNO, t.CHQNO, t.DEBIT, t.CREDIT, "
                                     "t.CONTROLNO FROM %1 t JOIN %2 p ON p.PAR_CODE = t.PARTY_CD "
                                     "WHERE t.WDATE = ? AND t.EXCHANGE = ?")
                                     .arg(ledger, accounts);
        // A bank or cash voucher's own bank or cash line is not one to pick.
        const QString notOwnLine =
            QStringLiteral(
                " AND NOT EXISTS (SELECT 1 FROM %1 v WHERE v.BANKCASHCD = t.PARTY_CD AND v.VOUNO = "
                "t.BILLNO AND v.VOUDATE = t.WDATE AND v.EXCHANGE = ?)")
                .arg(vouchers);
        if (!r.type.isEmpty()) {
            sql = released + QStringLiteral(" AND t.BILLNO LIKE ? ESCAPE '\\' AND t.TRN_TYPE = 'V'");
            params = {r.date, r.exchange, beginsWith(r.type)};
            if (!r.number.trimmed().isEmpty()) {
                sql += QStringLiteral(" AND t.BILLNO = ?");
                params.add(r.number.trimmed());
            }
            if (r.type != QLatin1String("JV")) {
                // The condition holds a placeholder for the exchange, so text and parameter must
                // be added together and after those of the number.
                sql += notOwnLine;
                params.add(r.exchange);
            }
        } else {
            sql = released + QStringLiteral(" AND t.BILLNO NOT LIKE 'JV%' AND t.TRN_TYPE = 'V'") + notOwnLine +
                  QStringLiteral(" UNION ALL ") + released + QStringLiteral(" AND t.BILLNO LIKE 'JV%'");
            // Placeholders are filled by position: date and exchange of the first select, the
            // exchange inside notOwnLine, then date and exchange of the journal half.
            params = {r.date, r.exchange, r.exchange, r.date, r.exchange};
        }
    }
    auto q = s.db().query(sql, params);
    QList<EditListLine> lines;
    while (q.next())
        lines.append({q.text(0), q.text(1), q.text(2), q.isNull(3) ? QString() : q.text(3), amountText(q, 4),
                      amountText(q, 5), q.number(6)});
    return lines;
}

}  // namespace velto::accounts
