/*
 * Reads the voucher change log: one query lists the changes of a date range, the other finds the
 * earliest voucher date.
 */
#include "VoucherFieldLog.h"

namespace velto::accounts {

QList<VoucherLogRow> voucherLogRows(const Session& s, const VoucherLogRequest& r) {
    if (!r.from.isValid() || !r.to.isValid())
        return {};
    // A placeholder can stand for a value but not for a column, so the column name is put into the
    // text; it is one of two literals and never request input.
    const QString range = r.byChangeDate ? QStringLiteral("CHNGDATE") : QStringLiteral("VOUDATE");
    QString sql = QStringLiteral(
                      "SELECT EXCHANGE, VOUDATE, VOUNO, CHNGFIELD, CHNGITEM, CHNGTO, CHNGDATE, CHNGTIME, "
                      "LOGIN_USERID, ORIGINAL_DATA FROM %1 WHERE %2 >= ? AND %2 <= ?")
                      .arg(s.table(tables::VOU_LOG), range);
    db::Params params{r.from, r.to};
    if (!r.voucherNo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND VOUNO = ?");
        params.add(r.voucherNo.trimmed().toUpper());
    }
    sql += r.byChangeDate ? QStringLiteral(" ORDER BY VOUDATE, CHNGDATE, CHNGTIME")
                          : QStringLiteral(" ORDER BY CHNGDATE, CHNGTIME");
    QList<VoucherLogRow> rows;
    auto q = s.db().query(sql, params);
    while (q.next())
        rows.append({q.text(0), q.date(1), q.text(2), q.text(3), q.text(4), q.text(5), q.date(6), q.text(7), q.text(8),
                     q.text(9)});
    return rows;
}

QDate firstLoggedVoucherDate(const Session& s) {
    // MIN over an empty table still returns one row, holding null, so there is a row to read even
    // then.
    return s.db().singleRow(QStringLiteral("SELECT MIN(VOUDATE) FROM %1").arg(s.table(tables::VOU_LOG))).date(0);
}

}  // namespace velto::accounts
