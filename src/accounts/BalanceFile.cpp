#include "BalanceFile.h"

#include "common/LedgerAmounts.h"
#include "schema/Tables.h"

namespace velto::accounts {

namespace {

// Each account's debits and credits of a day and exchange, from the ledger's
// lines dated from the first bound date up to (not including) the second.
QString dayMovements(const Session& s) {
    return QStringLiteral(
               "SELECT PARTY_CD, WDATE, EXCHANGE, %2 / 100.0, %3 / 100.0 FROM %1 "
               "WHERE PARTY_CD IS NOT NULL AND WDATE >= ? AND WDATE < ? GROUP BY PARTY_CD, WDATE, EXCHANGE")
        .arg(s.table(tables::PARTYTRN), sumPaiseSql(paiseSql(s.db().dialect(), QStringLiteral("DEBIT"))),
             sumPaiseSql(paiseSql(s.db().dialect(), QStringLiteral("CREDIT"))));
}

}  // namespace

qint64 refreshBalanceFile(const Session& s, const QDate& from, const QDate& to) {
    db::Connection& c = s.db();
    db::Transaction t(c);
    // Two refreshes of one company queue rather than write the same days twice.
    c.lock(QStringLiteral("balancefile"));
    const QString records = s.table(tables::BALANCEFILE);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE BDATE >= ? AND BDATE < ?").arg(records), {from, to.addDays(1)});
    const QString movements = dayMovements(s);
    const qint64 written = c.execute(
        QStringLiteral("INSERT INTO %1 (PARTY_CODE, BDATE, EXCHANGE, DEBIT, CREDIT) %2").arg(records, movements),
        {from, to.addDays(1)});
    t.commit();
    return written;
}

}  // namespace velto::accounts
