/*
 * Looks up free cheques in CHEQUEFILE and marks cheques issued there, with one statement for each
 * call.
 */
#include "ChequeBook.h"

#include <QMap>

namespace velto::accounts {

// MIN over no rows is null, which converts to 0.
int ChequeBook::nextFree(int after) const {
    return int(s_.db()
                   .scalar(QStringLiteral("SELECT MIN(CHQNO) FROM %1 WHERE BANKCODE = ? AND ISSDATE IS NULL "
                                          "AND NAME IS NULL AND CHQDETAIL IS NULL AND CHQNO > ?")
                               .arg(s_.table(tables::CHEQUEFILE)),
                           {bank_, after})
                   .toLongLong());
}

void ChequeBook::issue(const QDate& date, const QList<Issued>& cheques) const {
    // Inserting an existing key replaces its entry, so the last line for a cheque wins and each
    // number gets one WHEN.
    QMap<int, Issued> last;
    for (const Issued& c : cheques)
        last.insert(c.cheque, c);
    if (last.isEmpty())
        return;
    QString amount, payee, detail;
    db::Params amounts, payees, details, numbers;
    // The CASE lists have no ELSE and would give null for an unlisted cheque; the IN list comes
    // from the same map, so no such row is updated.
    for (const Issued& c : last) {
        amount += QStringLiteral(" WHEN ? THEN CAST(? AS NUMERIC)");
        amounts.add(c.cheque).add(c.amount);
        payee += QStringLiteral(" WHEN ? THEN ?");
        payees.add(c.cheque).add(c.payee);
        detail += QStringLiteral(" WHEN ? THEN ?");
        details.add(c.cheque).add(c.detail);
        numbers.add(c.cheque);
    }
    // Parameters follow the statement's text: date, amounts, payees, details, bank, numbers.
    db::Params params{date};
    params.append(amounts).append(payees).append(details).add(bank_).append(numbers);
    s_.db().execute(QStringLiteral("UPDATE %1 SET ISSDATE = ?, CHQAMOUNT = CASE CHQNO%2 END, NAME = CASE CHQNO%3 END, "
                                   "CHQDETAIL = CASE CHQNO%4 END WHERE BANKCODE = ? AND CHQNO IN (%5)")
                        .arg(s_.table(tables::CHEQUEFILE), amount, payee, detail, db::placeholders(last.size())),
                    params);
}

}  // namespace velto::accounts
