/*
 * Loads one exchange file's contracts into the contract table and then applies fixed corrections
 * for some exchanges. The constructor reads the contracts held into a hash; take decides against
 * that hash, line by line, whether to insert, note a refresh or leave the line; finish writes the
 * noted refreshes after the last line. The hash follows the inserts, so a recurring name is
 * recognised without another query. runContractEndSteps works on the table itself and expects the
 * inserts and refreshes to be there already.
 */
#include "ContractTableWriter.h"

#include "masters/ContractName.h"
#include "platform/db/Dialect.h"

namespace velto::masters {

namespace {

QString contractTable(const Session& s) { return s.table(tables::CUCONTRACTS); }

QVariant numberOrNull(const QVariant& stored) { return stored.isNull() ? QVariant() : QVariant(stored.toDouble()); }

// NULL equals only NULL: without the first test a NULL lot would read as 0 and match a stored 0,
// and its refresh would be skipped.
bool same(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.toDouble() == b.toDouble();
}

}  // namespace

ContractTableWriter::ContractTableWriter(const Session& s, QString exchange, QDate businessDate, bool refreshesHeld)
    : s_(s),
      exchange_(std::move(exchange)),
      businessDate_(businessDate),
      refreshesHeld_(refreshesHeld),
      limits_(s, tables::CUCONTRACTS) {
    auto q = s.db().query(
        QStringLiteral("SELECT CONTNAME, MKTLOT, COMULTIPLIER FROM %1 WHERE EXCHANGE = ?").arg(contractTable(s)),
        {exchange_});
    while (q.next())
        held_.insert(q.text(0), Held{numberOrNull(q.value(1)), numberOrNull(q.value(2))});
}

QString ContractTableWriter::take(const ContractLine& contract, bool write) {
    const auto held = held_.constFind(contract.name);
    const bool refresh = contract.kind == ContractLine::Kind::RefreshOnly || refreshesHeld_;
    // A refresh-only line counts as known even when the exchange lacks the contract; the next test
    // then drops it, so such a line never adds one.
    const bool known = held != held_.constEnd() || contract.kind == ContractLine::Kind::RefreshOnly;
    if (known && (held == held_.constEnd() || !refresh))
        return {};
    // A contract that expires on the business date itself is already too late to add; one expiring
    // the day after is added.
    if (!known && contract.expiry <= businessDate_)
        return {};
    std::optional<LotAndMultiplier> byPair;
    // The pair is looked up when the line leaves either figure unset, as NSE lines leave both. A
    // lot set to NULL from a blank field counts as given, so the pair's lot does not replace it.
    if (!contract.lot || !contract.multiplier) {
        byPair = lotAndMultiplierOf(contract.instrumentType, contract.symbol);
        if (!byPair) {
            // A symbol too long to store says that first.
            const QString misfit = limits_.misfit(QStringLiteral("SYMBOL"), contract.symbol);
            return misfit.isEmpty() ? unknownPairReason(contract.instrumentType, contract.symbol) : misfit;
        }
    }
    const Held values{limits_.stored(QStringLiteral("MKTLOT"), contract.lot ? *contract.lot : QVariant(byPair->lot)),
                      limits_.stored(QStringLiteral("COMULTIPLIER"),
                                     contract.multiplier ? *contract.multiplier : QVariant(byPair->multiplier))};
    if (known) {
        for (const auto& [column, value] : {std::pair{QStringLiteral("MKTLOT"), values.lot},
                                            std::pair{QStringLiteral("COMULTIPLIER"), values.multiplier}})
            if (const QString misfit = limits_.misfit(column, value); !misfit.isEmpty())
                return misfit;
        // The name keeps its first place in the order while its values are replaced: lots 1000 and
        // then 2000 for one name give a single update to 2000.
        if (!refreshes_.contains(contract.name))
            refreshOrder_ << contract.name;
        refreshes_.insert(contract.name, values);
        return {};
    }

    QList<std::pair<QString, QVariant>> columns{{QStringLiteral("EXCHANGE"), exchange_},
                                                {QStringLiteral("CONTNAME"), contract.name},
                                                {QStringLiteral("INSTRUMENT_TYPE"), contract.instrumentType},
                                                {QStringLiteral("SYMBOL"), contract.symbol},
                                                {QStringLiteral("EXPIRYDATE"), contract.expiry},
                                                {QStringLiteral("MKTLOT"), values.lot},
                                                {QStringLiteral("COMULTIPLIER"), values.multiplier}};
    columns += contract.columns;
    QStringList names;
    db::Params params;
    for (const auto& [column, value] : columns) {
        const QVariant stored = limits_.stored(column, value);
        // A misfit returns before the insert and before the name is held, so a later line of the
        // same name is tried afresh.
        if (const QString misfit = limits_.misfit(column, stored); !misfit.isEmpty())
            return misfit;
        names << column;
        params.add(stored);
    }
    if (write)
        s_.db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(contractTable(s_), names.join(QStringLiteral(", ")), db::placeholders(names.size())),
                        params);
    // Done even when nothing is written, so that a recurring name is treated the same while a file
    // is merely checked; the count rises too.
    held_.insert(contract.name, values);
    ++added_;
    return {};
}

// The noted refreshes are written whatever `write` was passed to take. A name added by this same
// file is compared with the values it was inserted with.
void ContractTableWriter::finish() {
    for (const QString& name : std::as_const(refreshOrder_)) {
        const Held& fresh = refreshes_[name];
        const Held& stored = held_[name];
        if (same(fresh.lot, stored.lot) && same(fresh.multiplier, stored.multiplier))
            continue;
        s_.db().execute(QStringLiteral("UPDATE %1 SET COMULTIPLIER = ?, MKTLOT = ? WHERE EXCHANGE = ? AND CONTNAME = ?")
                            .arg(contractTable(s_)),
                        {fresh.multiplier, fresh.lot, exchange_, name});
        held_.insert(name, fresh);
    }
    refreshOrder_.clear();
    refreshes_.clear();
}

// The lot in each WHERE limits the change to rows that carry the USDINR lot; rows with another lot
// keep theirs.
void runContractEndSteps(const Session& s, const QString& exchange) {
    const QString table = contractTable(s);
    const LotAndMultiplier yen = knownPairLot(QStringLiteral("JPYINR"));
    const double perThousand = knownPairLot(QStringLiteral("USDINR")).lot;
    db::Connection& c = s.db();
    if (exchange == QLatin1String("NSE")) {
        // The cross pair is quoted in yen, whichever exchange trades it.
        c.execute(
            QStringLiteral("UPDATE %1 SET MKTLOT = ?, COMULTIPLIER = ? WHERE SYMBOL = ? AND MKTLOT = ?").arg(table),
            {yen.lot, yen.multiplier, QStringLiteral("USDJPY"), perThousand});
    } else if (exchange == QLatin1String("BSE")) {
        // Runs before the copy below, so that the JPYINR contracts reach NSE with the yen lot and
        // multiplier.
        c.execute(QStringLiteral("UPDATE %1 SET MKTLOT = ?, COMULTIPLIER = ? WHERE EXCHANGE = ? AND SYMBOL = ? "
                                 "AND MKTLOT = ?")
                      .arg(table),
                  {yen.lot, yen.multiplier, exchange, QStringLiteral("JPYINR"), perThousand});
        // BSE's trades settle through NSE's contracts: every contract only BSE
        // has is copied there, once even where BSE holds it twice.
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, CONTNAME, OPTIONTYPE, "
                                 "MKTLOT, MKTTYPE, COMULTIPLIER) "
                                 "SELECT ?, b.INSTRUMENT_TYPE, b.SYMBOL, b.EXPIRYDATE, b.CONTNAME, b.OPTIONTYPE, "
                                 "b.MKTLOT, b.MKTTYPE, b.COMULTIPLIER FROM %1 b WHERE b.EXCHANGE = ? "
                                 "AND b.%2 = (SELECT MIN(d.%2) FROM %1 d WHERE d.EXCHANGE = b.EXCHANGE "
                                 "AND d.CONTNAME = b.CONTNAME) "
                                 "AND NOT EXISTS (SELECT 1 FROM %1 n WHERE n.EXCHANGE = ? AND n.CONTNAME = b.CONTNAME)")
                      .arg(table, QLatin1String(db::kRowIdColumn)),
                  {QStringLiteral("NSE"), exchange, QStringLiteral("NSE")});
    }
}

}  // namespace velto::masters
