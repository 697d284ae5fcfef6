/*
 * Adds up debits less credits in whole paise per entry key and exchange, from the handed lines in
 * memory and from the staged lines in the database. Both go into one map before anything is
 * judged, so an entry may be partly handed and partly staged and need balance only as a whole. An
 * entry with a remainder in an exchange is thrown as UnbalancedEntry, together with its lines,
 * differences and staged totals.
 */
#include "LedgerBalance.h"

#include "LedgerStage.h"
#include "Rounding.h"
#include "platform/db/Dialect.h"

#include <cmath>

namespace velto {

namespace {

// The sign is kept: a difference of -1250 paise reads as debits exceeding credits by -12.50, which
// means that the credits are larger.
QString describe(const QString& key, const QMap<QString, qint64>& differences) {
    QStringList out;
    for (auto it = differences.cbegin(); it != differences.cend(); ++it)
        out << QStringLiteral("%1 debits exceed credits by %2").arg(it.key()).arg(double(it.value()) / 100, 0, 'f', 2);
    return QStringLiteral("The posting %1 does not balance: %2.").arg(key, out.join(QStringLiteral("; ")));
}

// Debits less credits in paise of the handed lines, per entry and exchange.
QHash<QString, QMap<QString, qint64>> handedDifferences(const QList<LedgerEntry>& entries) {
    QHash<QString, QMap<QString, qint64>> out;
    for (const LedgerEntry& e : entries) {
        if (e.kind != EntryKind::Balanced)
            continue;
        auto& sums = out[e.key];
        // Each side is rounded to paise before the subtraction, so the sums are of whole numbers
        // and a balanced exchange comes to exactly 0.
        for (const LedgerLine& l : e.lines)
            sums[l.exchange] += paise(l.debit) - paise(l.credit);
        // Stock lines go into the same sums as ledger lines, so a ledger debit may be balanced by
        // a stock credit of the same exchange.
        for (const StockLine& l : e.stock)
            sums[l.exchange] += paise(l.debit) - paise(l.credit);
    }
    return out;
}

// The staged debits and credits of a refused entry, for its message.
QMap<QString, UnbalancedEntry::Totals> stagedTotals(db::Connection& c, const QString& sums, const QString& key) {
    QMap<QString, UnbalancedEntry::Totals> totals;
    // With nothing staged there is no statement to complete, and the totals stay empty.
    if (sums.isEmpty())
        return totals;
    auto q = c.query(sums + QStringLiteral("WHERE ENTRYKEY = ? GROUP BY ENTRYKEY, EXCHANGE"), {key});
    while (q.next()) {
        auto& sum = totals[q.text(1)];
        sum.debits += std::llround(q.number(2));
        sum.credits += std::llround(q.number(3));
    }
    return totals;
}

}  // namespace

// The base class is built first, so the message is made from the key and differences before the
// members take them over.
UnbalancedEntry::UnbalancedEntry(QString key, QList<LedgerLine> lines, QList<StockLine> stock,
                                 QMap<QString, qint64> differences, QMap<QString, Totals> totals)
    : std::runtime_error(describe(key, differences).toStdString()),
      key_(std::move(key)),
      lines_(std::move(lines)),
      stock_(std::move(stock)),
      differences_(std::move(differences)),
      totals_(std::move(totals)) {}

void posting::checkBalances(db::Connection& c, const QList<LedgerEntry>& entries,
                            const QHash<QString, qsizetype>& byKey, bool ledgerStaged, bool stockStaged) {
    QHash<QString, QMap<QString, qint64>> out = handedDifferences(entries);
    QString sums;
    if (ledgerStaged || stockStaged) {
        // A staged line the books cannot take is reported ahead of any difference.
        refuseStagedLines(c, ledgerStaged, stockStaged);
        sums = stagedSums(c.dialect(), ledgerStaged, stockStaged);
        // Only what is out comes back: a journal of a margin day holds an
        // entry for each of a hundred thousand clients.
        auto q = c.query(sums + QStringLiteral("GROUP BY ENTRYKEY, EXCHANGE HAVING SUM(D) <> SUM(C)"));
        // A handed remainder of 500 and a staged one of -500 meet here and give 0. A staged group
        // that balances by itself does not come back, and leaves the handed remainder as it is.
        while (q.next())
            out[q.text(0)][q.text(1)] += std::llround(q.number(2)) - std::llround(q.number(3));
    }
    // The hash keeps no order, so which of several unbalanced entries is thrown is not fixed.
    for (auto it = out.cbegin(); it != out.cend(); ++it) {
        QMap<QString, qint64> differences;
        for (auto sum = it->cbegin(); sum != it->cend(); ++sum)
            if (sum.value() != 0)
                differences.insert(sum.key(), sum.value());
        if (differences.isEmpty())
            continue;
        // An entry that exists only as staged lines has no index here, and is reported without
        // handed lines or stock.
        const auto known = byKey.constFind(it.key());
        QList<LedgerLine> lines = known == byKey.cend() ? QList<LedgerLine>() : entries[*known].lines;
        if (ledgerStaged)
            lines << stagedLines(c, it.key());
        throw UnbalancedEntry(it.key(), lines, known == byKey.cend() ? QList<StockLine>() : entries[*known].stock,
                              differences, stagedTotals(c, sums, it.key()));
    }
}

}  // namespace velto
