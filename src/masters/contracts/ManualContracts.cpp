/*
 * Adds, deletes and looks up contracts one request at a time, apart from the file imports. Adding
 * and deleting follow the same order: open a transaction, lock the contract table, check, write,
 * commit. A check that rules the change out returns before the commit with nothing written. The
 * lock comes before the check so that the answer still holds when the write is made.
 */
#include "ManualContracts.h"

#include "common/ColumnLimits.h"
#include "masters/ContractName.h"
#include "platform/files/Files.h"

namespace velto::masters {

namespace {

QString contractTable(const Session& s) { return s.table(tables::CUCONTRACTS); }

// The lot is typed here; the multiplier follows the pair, 1 for a symbol
// that is no pair this program knows.
double multiplierOf(const ManualContract& contract) {
    const std::optional<LotAndMultiplier> byPair = lotAndMultiplierOf(contract.instrumentType, contract.symbol);
    return byPair ? byPair->multiplier : 1;
}

}  // namespace

ContractSaved saveContract(const Session& s, const ManualContract& typed) {
    // The name is built from the trimmed symbol: a trailing blank checked as
    // typed would pass the duplicate check and add a second contract under
    // the same name.
    ManualContract contract = typed;
    contract.symbol = files::trimmedText(typed.symbol);
    const ColumnLimits limits(s, tables::CUCONTRACTS);
    const QVariant lot = limits.stored(QStringLiteral("MKTLOT"), contract.lot);
    // The lot is checked before the transaction opens, so one that does not fit throws with no
    // lock taken and nothing written.
    if (const QString misfit = limits.misfit(QStringLiteral("MKTLOT"), lot); !misfit.isEmpty())
        throw db::DbError(QStringLiteral("ORA-01438"), misfit);
    db::Connection& c = s.db();
    db::Transaction transaction(c);
    // Two savers of the same contract take turns here; with the lock after the check, both could
    // find no row and both insert.
    c.lock(QStringLiteral("CUCONTRACTS"));
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE INSTRUMENT_TYPE = ? AND SYMBOL = ? AND EXCHANGE = ? "
                                "AND EXPIRYDATE = ?")
                     .arg(contractTable(s)),
                 {contract.instrumentType, contract.symbol, contract.exchange, contract.expiry}))
        return ContractSaved::Exists;
    c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, COMULTIPLIER, MKTLOT, "
                             "CONTNAME, STRIKEPRICE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(contractTable(s)),
              {contract.exchange, contract.instrumentType, contract.symbol, contract.expiry, multiplierOf(contract),
               lot, contractName(contract.instrumentType, contract.symbol, contract.expiry), 0});
    transaction.commit();
    return ContractSaved::Added;
}

ContractDeletion deleteContracts(const Session& s, const QString& exchange, const QString& symbol,
                                 const QDate& expiry) {
    db::Connection& c = s.db();
    db::Transaction transaction(c);
    c.lock(QStringLiteral("CUCONTRACTS"));
    ContractDeletion deletion;
    // A contract counts as used when a row of the same exchange, in either trade table or in the
    // daily prices, carries its name; the same name under another exchange does not hold it back.
    // DISTINCT lists a name once where the table has it twice.
    auto used = c.query(QStringLiteral("SELECT DISTINCT c.CONTNAME FROM %1 c WHERE c.EXCHANGE = ? AND c.SYMBOL = ? "
                                       "AND c.EXPIRYDATE = ? AND (EXISTS (SELECT 1 FROM %2 t WHERE t.EXCHANGE = "
                                       "c.EXCHANGE AND t.SECURITYNAME = c.CONTNAME) OR EXISTS (SELECT 1 FROM %3 t "
                                       "WHERE t.EXCHANGE = c.EXCHANGE AND t.SECURITYNAME = c.CONTNAME) OR EXISTS "
                                       "(SELECT 1 FROM %4 p WHERE p.EXCHANGE = c.EXCHANGE AND p.CONTNAME = "
                                       "c.CONTNAME)) ORDER BY c.CONTNAME")
                            .arg(contractTable(s), s.table(tables::CUTRNMAST), s.table(tables::CUCTRNMAST),
                                 s.table(tables::CUDAILYPRICE)),
                        {exchange, symbol, expiry});
    while (used.next())
        deletion.inUse << used.text(0);
    // One used contract keeps them all: of a future and two options with just the future traded,
    // inUse names the future and deleted stays 0.
    if (!deletion.inUse.isEmpty())
        return deletion;
    // Zero deleted with inUse empty means that no contract matched.
    deletion.deleted = c.execute(
        QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = ? AND SYMBOL = ? AND EXPIRYDATE = ?").arg(contractTable(s)),
        {exchange, symbol, expiry});
    transaction.commit();
    return deletion;
}

std::optional<ContractRow> findContract(const Session& s, const QString& exchange, const QString& name) {
    const auto row = s.db().queryRow(QStringLiteral("SELECT CONTNAME, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, MKTLOT, "
                                                    "COMULTIPLIER FROM %1 WHERE CONTNAME = ? AND EXCHANGE = ?")
                                         .arg(contractTable(s)),
                                     {name, exchange});
    if (!row)
        return std::nullopt;
    // Lot and multiplier stay variants, so a NULL in the table can be told from 0.
    return ContractRow{row->text(0), row->text(1), row->text(2), row->date(3), row->value(4), row->value(5)};
}

}  // namespace velto::masters
