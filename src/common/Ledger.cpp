/*
 * Checks the right to enter opening balances, posts one through the door into the books, and sums
 * an account's stored lines. Posting runs in a transaction of its own, so the line is committed
 * when the call returns. A balance is summed by the database in whole paise and becomes a double
 * only at the end.
 */
#include "Ledger.h"

#include "DateText.h"
#include "LedgerAmounts.h"
#include "LedgerPosting.h"

#include <algorithm>
#include <stdexcept>

namespace velto {

bool HasOpBalRight(const Session& s, const QString& groupDescription, const QString& userId) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE UPPER(USERID) = UPPER(?) AND GROUPDES = ?")
                             .arg(s.table(tables::OPBALUSERFILE)),
                         {userId, groupDescription});
}

void PostOpeningBalance(const Session& s, const QString& exchange, const QString& accountCode, double amount) {
    // The entry's date is derived from the start of the year, so an unloaded year stops the call
    // before a transaction is opened.
    if (!s.vars.finYrFrom.isValid())
        throw std::logic_error("The financial year of the company is not loaded.");
    LedgerLine line;
    line.account = accountCode;
    line.exchange = exchange;
    line.segment = exchange + QStringLiteral("-SX");
    line.narration = QStringLiteral("Op.Balance");
    line.billNo = QStringLiteral("OPN");
    line.tranType = QStringLiteral("O");
    // An amount of -250 gives debit 250 and credit 0, and 250 gives the reverse; 0 leaves both
    // sides at 0 and is still posted.
    line.debit = amount < 0 ? -amount : 0.0;
    line.credit = amount > 0 ? amount : 0.0;
    LedgerEntry entry;
    entry.key = QStringLiteral("Op.Balance/%1/%2").arg(accountCode, exchange);
    entry.date = s.vars.finYrFrom.addDays(-1);
    // This kind is left out of the balance check on handed lines, which a single one-sided line
    // would fail.
    entry.kind = EntryKind::OpeningBalance;
    entry.lines = {line};
    db::Transaction work(s.db());
    postLedgerEntry(s, work, entry);
    work.commit();
}

double GetLedgerBalance(const Session& s, const QString& accountCode, const QString& exchange,
                        const QString& fromDateText, const QString& toDateText) {
    // From 1 May to 31 May the end is 1 June. With a to date of 10 April the end is 1 May, so the
    // rows before the from date still count in full.
    const QDate from = ToDbDate(fromDateText);
    const QDate to = ToDbDate(toDateText);
    // The rows before the from date and those from it to the to date are,
    // together, the rows before the later of the from date and the day after
    // the to date.
    const QDate end = std::max(from, to.addDays(1));
    const bool allExchanges = exchange == QLatin1String("All");
    db::Params params{accountCode, end};
    if (!allExchanges)
        params.add(exchange);
    const QVariant sum = s.db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE PARTY_CD = ? AND WDATE < ?%3")
                                           .arg(balancePaiseSql(s.db().dialect()), s.table(tables::PARTYTRN),
                                                allExchanges ? QString() : QStringLiteral(" AND EXCHANGE = ?")),
                                       params);
    return Paise{sum.toLongLong()}.amount();
}

}  // namespace velto
