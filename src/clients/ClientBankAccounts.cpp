#include "ClientBankAccounts.h"

namespace velto::clients {

void ClientBankAccounts::bankUpd(const BankAccount& a) {
    if (a.accountNo.isEmpty())
        return;
    auto& c = s_.db();
    const QString table = s_.table(tables::BANKDETAILS);
    // Older versions added a second row when the type changed; the bank
    // account screen keeps one per client and account, and so does this.
    if (c.execute(QStringLiteral("UPDATE %1 SET BANKNAME = ?, BANKADD1 = ?, BANKADD2 = ?, MICRNO = ?, IFSC = ?, "
                                 "AC_TYPE = CASE WHEN AC_TYPE IS NULL THEN AC_TYPE ELSE ? END "
                                 "WHERE CLIENTCODE = ? AND BANKACNO = ?")
                      .arg(table),
                  {a.bankName, a.address1, a.address2, a.micr, a.ifsc, a.type, a.clientCode, a.accountNo}) > 0)
        return;
    c.execute(
        QStringLiteral("INSERT INTO %1 (CLIENTCODE, BANKACNO, BANKNAME, BANKADD1, BANKADD2, AC_TYPE, MICRNO, IFSC) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(table),
        {a.clientCode, a.accountNo, a.bankName, a.address1, a.address2, a.type, a.micr, a.ifsc});
}

void ClientBankAccounts::removeClient(const QString& clientCode) {
    s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE CLIENTCODE = ?").arg(s_.table(tables::BANKDETAILS)),
                    {clientCode});
}

}  // namespace velto::clients
