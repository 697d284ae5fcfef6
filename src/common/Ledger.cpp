#include "Ledger.h"

#include "Counters.h"
#include "DateText.h"
#include "Rounding.h"

#include <algorithm>
#include <stdexcept>

namespace velto {

bool HasOpBalRight(const Session& s, const QString& groupDescription, const QString& userId) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE UPPER(USERID) = UPPER(?) AND GROUPDES = ?")
                             .arg(s.table(tables::OPBALUSERFILE)),
                         {userId, groupDescription});
}

void PostOpeningBalance(const Session& s, const QString& exchange, const QString& accountCode, double amount) {
    if (!s.vars.finYrFrom.isValid())
        throw std::logic_error("The financial year of the company is not loaded.");
    auto& c = s.db();
    const QString table = s.table(tables::PARTYTRN);
    const double debit = amount < 0 ? roundDecimal(-amount, 2) : 0.0;
    const double credit = amount > 0 ? roundDecimal(amount, 2) : 0.0;
    db::Transaction work(c);
    // Two programs posting the same balance at once leave one row.
    c.lock(QStringLiteral("%1/Op.Balance/%2/%3").arg(table, accountCode, exchange));
    if (c.execute(QStringLiteral("UPDATE %1 SET DEBIT = ?, CREDIT = ? WHERE PARTY_CD = ? AND NARR = 'Op.Balance' "
                                 "AND EXCHANGE = ?")
                      .arg(table),
                  {debit, credit, accountCode, exchange}) == 0) {
        const QDate day = s.vars.finYrFrom.addDays(-1);
        c.execute(QStringLiteral("INSERT INTO %1 (WDATE, PARTY_CD, NARR, DEBIT, CREDIT, TRN_TYPE, VALUE_DATE, "
                                 "CONTROLNO, EXCHANGE, BILLNO, SEGMENT) "
                                 "VALUES (?, ?, 'Op.Balance', ?, ?, 'O', ?, ?, ?, 'OPN', ?)")
                      .arg(table),
                  {day, accountCode, debit, credit, day, NextSysDbSeq(s), exchange, exchange + QStringLiteral("-SX")});
    }
    work.commit();
}

double GetLedgerBalance(const Session& s, const QString& accountCode, const QString& exchange,
                        const QString& fromDateText, const QString& toDateText) {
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
    const QVariant sum = s.db().scalar(
        QStringLiteral("SELECT SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) FROM %1 WHERE PARTY_CD = ? AND WDATE < ?%2")
            .arg(s.table(tables::PARTYTRN),
                 allExchanges ? QString() : QStringLiteral(" AND EXCHANGE = ?")),
        params);
    return roundDecimal(sum.toDouble(), 2);
}

}  // namespace velto
