/*
 * Lists bank accounts with their client's name through one query whose filters are added only when
 * given. The inner join leaves out accounts without a client in CUPARTYMST.
 */
#include "BankAccountSearch.h"

#include "LikePattern.h"

namespace velto {

QList<BankAccountRow> searchBankAccounts(const Session& s, const QString& accountPrefix, const QString& clientCode) {
    // The condition that is true for every row lets each filter start with AND, whichever of them
    // is present.
    QString sql = QStringLiteral(
                      "SELECT B.BANKACNO, B.BANKNAME, B.CLIENTCODE, P.PAR_NAME FROM %1 B "
                      "JOIN %2 P ON P.PAR_CODE = B.CLIENTCODE WHERE 1 = 1")
                      .arg(s.table(tables::BANKDETAILS), s.table(tables::CUPARTYMST));
    // Values are added in the order of their question marks.
    db::Params params;
    if (!accountPrefix.isEmpty()) {
        sql += QStringLiteral(" AND B.BANKACNO LIKE ? ESCAPE '\\'");
        params.add(beginsWith(accountPrefix));
    }
    if (!clientCode.isEmpty()) {
        sql += QStringLiteral(" AND B.CLIENTCODE = ?");
        params.add(clientCode);
    }
    sql += QStringLiteral(" ORDER BY B.CLIENTCODE, B.BANKACNO");
    QList<BankAccountRow> rows;
    auto q = s.db().query(sql, params);
    while (q.next())
        rows.append({q.text(0), q.text(1), q.text(2), q.text(3)});
    return rows;
}

}  // namespace velto
