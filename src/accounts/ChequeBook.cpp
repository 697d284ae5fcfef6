#include "ChequeBook.h"

namespace velto::accounts {

int ChequeBook::nextFree(int after) const {
    return int(s_.db()
                   .scalar(QStringLiteral("SELECT MIN(CHQNO) FROM %1 WHERE BANKCODE = ? AND ISSDATE IS NULL "
                                          "AND NAME IS NULL AND CHQDETAIL IS NULL AND CHQNO > ?")
                               .arg(s_.table(tables::CHEQUEFILE)),
                           {bank_, after})
                   .toLongLong());
}

void ChequeBook::issue(int cheque, const QDate& date, double amount, const QString& payee,
                       const QString& detail) const {
    s_.db().execute(QStringLiteral("UPDATE %1 SET ISSDATE = ?, CHQAMOUNT = ?, NAME = ?, CHQDETAIL = ? "
                                   "WHERE BANKCODE = ? AND CHQNO = ?")
                        .arg(s_.table(tables::CHEQUEFILE)),
                    {date, amount, payee, detail, bank_, cheque});
}

}  // namespace velto::accounts
