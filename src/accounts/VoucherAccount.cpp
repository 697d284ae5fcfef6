/*
 * Looks up what the entry grid needs about an account: its master data, its registered bank
 * accounts and its ledger balance, and separately the bank name of one account number. A code
 * missing from the party master ends the lookup before the other queries run.
 */
#include "VoucherAccount.h"

#include "common/Ledger.h"

namespace velto::accounts {

namespace {

// Open-ended ranges end on 31-12-2050, as every older date range of the books does.
const QDate kOpenEnded(2050, 12, 31);

}  // namespace

std::optional<LineAccount> lineAccount(const Session& s, const QString& code, const QString& exchange,
                                       const QDate& asOn) {
    const auto party = s.db().queryRow(
        QStringLiteral("SELECT p.PAR_NAME, p.BANKACNO1, p.BANKNAME1, p.INTRODATE, (SELECT MAX(VOU_VS_OPEN) FROM %2) "
                       "FROM %1 p WHERE p.PAR_CODE = ?")
            .arg(s.table(tables::CUPARTYMST), s.table(tables::CUPARA)),
        {code});
    if (!party)
        return std::nullopt;
    LineAccount a;
    a.name = party->text(0);
    a.primaryAccountNo = party->text(1);
    a.primaryBankName = party->text(2);
    const QDate introduced = party->date(3), opening = party->date(4);
    // The comparison is strict, so an account introduced on the opening date itself is not new. If
    // either date is missing the flag stays false.
    a.newAccount = introduced.isValid() && opening.isValid() && opening < introduced;
    auto accounts = s.db().query(
        QStringLiteral("SELECT BANKACNO FROM %1 WHERE CLIENTCODE = ?").arg(s.table(tables::BANKDETAILS)), {code});
    while (accounts.next())
        a.bankAccounts << accounts.text(0);
    // Without a date the far end of the open range is used, so later-dated lines count as well.
    const QString day = (asOn.isValid() ? asOn : kOpenEnded).toString(QStringLiteral("dd-MM-yyyy"));
    a.balance = GetLedgerBalance(s, code, exchange.isEmpty() ? QStringLiteral("All") : exchange, day, day);
    return a;
}

std::optional<QString> clientsBankName(const Session& s, const QString& code, const QString& accountNo) {
    const auto row = s.db().queryRow(QStringLiteral("SELECT BANKNAME FROM %1 WHERE CLIENTCODE = ? AND BANKACNO = ?")
                                         .arg(s.table(tables::BANKDETAILS)),
                                     {code, accountNo});
    if (!row)
        return std::nullopt;
    return row->text(0);
}

}  // namespace velto::accounts
