/*
 * Keeps a client's rows in BANKDETAILS for two users with different needs. bankUpd and
 * removeClient open no transaction and run within the caller's, while save and remove open their
 * own and lock per client. Both writers try an UPDATE first and insert only when it touches no
 * row. save and remove also keep the bank columns of the client's CUPARTYMST row in step with the
 * principal account.
 */
#include "ClientBankAccounts.h"

namespace velto::clients {

void ClientBankAccounts::bankUpd(const BankAccount& a) {
    if (a.accountNo.isEmpty())
        return;
    // The UPDATE leaves BANKADD3, STREAMTYPE and SLNO alone, so what the bank account screen
    // stored there, the principal mark included, survives a save of the client master.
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
    // Names no SLNO: an account added this way isn't marked principal here, even if the client's
    // own row names it. remove allows for that.
    c.execute(
        QStringLiteral("INSERT INTO %1 (CLIENTCODE, BANKACNO, BANKNAME, BANKADD1, BANKADD2, AC_TYPE, MICRNO, IFSC) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(table),
        {a.clientCode, a.accountNo, a.bankName, a.address1, a.address2, a.type, a.micr, a.ifsc});
}

// Touches BANKDETAILS only; the bank columns in the client's own row stay as they are.
void ClientBankAccounts::removeClient(const QString& clientCode) {
    s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE CLIENTCODE = ?").arg(s_.table(tables::BANKDETAILS)),
                    {clientCode});
}

std::optional<BankAccountEntry> ClientBankAccounts::find(const QString& clientCode, const QString& accountNo) const {
    const auto row = s_.db().queryRow(
        QStringLiteral("SELECT BANKNAME, BANKADD1, BANKADD2, BANKADD3, MICRNO, IFSC, STREAMTYPE, SLNO FROM %1 "
                       "WHERE CLIENTCODE = ? AND BANKACNO = ?")
            .arg(s_.table(tables::BANKDETAILS)),
        {clientCode, accountNo});
    if (!row)
        return std::nullopt;
    // Only SLNO 1 makes the account principal; NULL or another number doesn't. The NULL test comes
    // first, so the number is read only where there is one.
    return BankAccountEntry{
        clientCode,   accountNo,    row->text(0), row->text(1), row->text(2),
        row->text(3), row->text(4), row->text(5), row->text(6), !row->isNull(7) && row->integer(7) == 1};
}

ClientBankAccounts::Saved ClientBankAccounts::save(const BankAccountEntry& a) const {
    db::Connection& c = s_.db();
    const QString table = s_.table(tables::BANKDETAILS);
    // The mark is 1 or NULL, never 0, matching how find reads it and how other accounts are
    // unmarked below.
    const QVariant mark = a.principal ? QVariant(1) : QVariant();
    db::Transaction transaction(c);
    // The lock name holds the client's code, so saves and removals for one client wait for each
    // other while other clients go on. Moving the mark touches several of his rows, which two
    // savers must not interleave.
    c.lock(table + QLatin1Char(':') + a.clientCode);
    Saved saved = Saved::Updated;
    if (c.execute(QStringLiteral("UPDATE %1 SET BANKNAME = ?, BANKADD1 = ?, BANKADD2 = ?, BANKADD3 = ?, MICRNO = ?, "
                                 "IFSC = ?, STREAMTYPE = ?, SLNO = ? WHERE CLIENTCODE = ? AND BANKACNO = ?")
                      .arg(table),
                  {a.bankName, a.address1, a.address2, a.address3, a.micr, a.ifsc, a.streamType, mark, a.clientCode,
                   a.accountNo}) == 0) {
        c.execute(
            QStringLiteral("INSERT INTO %1 (CLIENTCODE, BANKACNO, BANKNAME, BANKADD1, BANKADD2, BANKADD3, MICRNO, "
                           "IFSC, STREAMTYPE, SLNO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(table),
            {a.clientCode, a.accountNo, a.bankName, a.address1, a.address2, a.address3, a.micr, a.ifsc, a.streamType,
             mark});
        saved = Saved::Inserted;
    }
    // If account A has the mark and B is saved as principal, B already carries 1 from the write
    // above, the client's row now takes B's details, and A's mark goes to NULL. The "<>" spares
    // the account just saved.
    if (a.principal) {
        c.execute(
            QStringLiteral("UPDATE %1 SET BANKACNO1 = ?, BANKNAME1 = ?, BANKADD11 = ?, BANKADD12 = ?, MICRNO = ?, "
                           "IFSC = ? WHERE PAR_CODE = ?")
                .arg(s_.table(tables::CUPARTYMST)),
            {a.accountNo, a.bankName, a.address1, a.address2, a.micr, a.ifsc, a.clientCode});
        c.execute(QStringLiteral("UPDATE %1 SET SLNO = NULL WHERE CLIENTCODE = ? AND BANKACNO <> ?").arg(table),
                  {a.clientCode, a.accountNo});
    }
    transaction.commit();
    return saved;
}

bool ClientBankAccounts::remove(const QString& clientCode, const QString& accountNo) const {
    db::Connection& c = s_.db();
    const QString table = s_.table(tables::BANKDETAILS);
    db::Transaction transaction(c);
    c.lock(table + QLatin1Char(':') + clientCode);
    // Read under the lock and before the DELETE, since the row's mark is gone afterwards.
    // Returning early leaves nothing to undo, as nothing has been written yet.
    const auto stored = find(clientCode, accountNo);
    if (!stored)
        return false;
    // Catches an account the client's row names although it has no mark, such as one added by
    // bankUpd.
    const bool named = c.exists(
        QStringLiteral("SELECT 1 FROM %1 WHERE PAR_CODE = ? AND BANKACNO1 = ?").arg(s_.table(tables::CUPARTYMST)),
        {clientCode, accountNo});
    c.execute(QStringLiteral("DELETE FROM %1 WHERE CLIENTCODE = ? AND BANKACNO = ?").arg(table),
              {clientCode, accountNo});
    if (stored->principal || named)
        c.execute(QStringLiteral("UPDATE %1 SET BANKACNO1 = NULL, BANKNAME1 = NULL, BANKADD11 = NULL, "
                                 "BANKADD12 = NULL, MICRNO = NULL, IFSC = NULL WHERE PAR_CODE = ?")
                      .arg(s_.table(tables::CUPARTYMST)),
                  {clientCode});
    transaction.commit();
    return true;
}

}  // namespace velto::clients
