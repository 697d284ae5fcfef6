/*
 * Refuses postings to and removals from locked dates before the caller writes anything. Handed
 * lines are judged one by one in memory; staged and stored rows are judged by the earliest date of
 * each exchange, which the database supplies. Opening lines get a second test, whether they would
 * change the stored figure, since an unchanged one may pass on a locked date. Nothing is written
 * here: a call either returns or throws, and it returns at once when there are no locks.
 */
#include "LedgerLocks.h"

#include "LedgerStage.h"
#include "Rounding.h"
#include "platform/db/Dialect.h"

namespace velto::posting {

namespace {

// An account's opening lines of an exchange and day, bound in that order
// with its narration, which matches in any letter case; as the door
// replaces them.
const char* const kStoredOpening =
    "p.TRN_TYPE = 'O' AND p.PARTY_CD = %1.PARTY_CD AND p.EXCHANGE = %1.EXCHANGE AND p.WDATE = %1.WDATE AND "
    "UPPER(p.NARR) = UPPER(%1.NARR)";

// Keeps a reference to the locks, which must therefore outlive it.
class Refusal {
public:
    Refusal(const DataLocks& locks, LockRule rule) : locks_(locks), rule_(rule) {}

    // The last locked day is itself locked: with 31 May as that day, 31 May is refused and 1 June
    // passes. If either date is invalid, the answer is not locked.
    bool locked(const QString& exchange, const QDate& date) const {
        const QDate last = locks_.lastLocked(exchange, rule_);
        return date.isValid() && last.isValid() && date <= last;
    }
    void line(const QString& exchange, const QDate& date) const {
        if (locked(exchange, date))
            throw DateLocked(exchange, date);
    }
    // Each exchange's earliest date, as `sql` gives them (EXCHANGE, MIN(WDATE)).
    void earliest(db::Connection& c, const QString& sql, const db::Params& params = {}) const {
        // The earliest date is enough, because a lock covers every day up to its last: if the
        // minimum lies after it, so do the exchange's other dates. A group without any date has a
        // null minimum and is passed over.
        for (auto q = c.query(sql, params); q.next();)
            if (!q.isNull(1))
                line(q.text(0), q.date(1));
    }

private:
    const DataLocks& locks_;
    LockRule rule_;
};

// Whether an opening line of a locked date would change what the books hold
// for the account: its stored opening lines' sides, nothing when there are none.
bool changesOpening(db::Connection& c, const QString& ledger, const LedgerEntry& e, const LedgerLine& l) {
    // The sums give one row even when nothing is stored, with 0 on both sides. Several stored
    // lines count together: debits of 60.00 and 40.00 equal a new debit of 100.00.
    const db::Row stored =
        c.singleRow(QStringLiteral("SELECT COALESCE(SUM(DEBIT), 0), COALESCE(SUM(CREDIT), 0) FROM %1 p WHERE "
                                   "p.TRN_TYPE = 'O' AND p.PARTY_CD = ? AND p.EXCHANGE = ? AND p.WDATE = ? AND "
                                   "UPPER(p.NARR) = UPPER(?)")
                        .arg(ledger),
                    {l.account, l.exchange, e.date, l.narration});
    // Compared in paise, so that a trace left by adding doubles is not taken for a change.
    return paise(stored.number(0)) != paise(l.debit) || paise(stored.number(1)) != paise(l.credit);
}

}  // namespace

void refuseLockedLines(const Session& s, const DataLocks& locks, LockRule rule, const QList<LedgerEntry>& entries,
                       bool ledgerStaged, bool stockStaged) {
    if (!locks.any())
        return;
    const Refusal refuse(locks, rule);
    auto& c = s.db();
    const QString ledger = s.table(tables::PARTYTRN);
    for (const LedgerEntry& e : entries) {
        // The date is tested first, so the stored figures are queried only for opening lines on a
        // locked date.
        for (const LedgerLine& l : e.lines)
            if (refuse.locked(l.exchange, e.date) &&
                (e.kind != EntryKind::OpeningBalance || changesOpening(c, ledger, e, l)))
                throw DateLocked(l.exchange, e.date);
        // A stock line may carry a date of its own; without one it is judged by the entry's date.
        for (const StockLine& l : e.stock)
            refuse.line(l.exchange, l.date.isValid() ? l.date : e.date);
    }
    if (ledgerStaged) {
        // Staged opening lines are held back from this test by date alone and compared with the
        // books below.
        refuse.earliest(
            c,
            QStringLiteral("SELECT EXCHANGE, MIN(WDATE) FROM %1 WHERE LINEKIND <> 'O' GROUP BY EXCHANGE").arg(kStage));
        const db::Dialect& d = c.dialect();
        // The condition that one side of a staged opening line differs from the stored lines, both
        // in whole paise. A sum over no rows is null and becomes 0, so a staged 12.50 is compared
        // as 1250 with 0 and counts as a change, while a staged 0 does not.
        const auto differs = [&](const char* side) {
            return QStringLiteral("%1 <> COALESCE((SELECT %2 FROM %3 p WHERE %4), 0)")
                .arg(d.roundSql(QStringLiteral("COALESCE(o.%1, 0) * 100").arg(QLatin1String(side)), 0),
                     d.roundSql(QStringLiteral("SUM(p.%1) * 100").arg(QLatin1String(side)), 0), ledger,
                     QString::fromLatin1(kStoredOpening).arg(QStringLiteral("o")));
        };
        // A difference on either side is enough, since the same net figure may stand on other
        // sides.
        refuse.earliest(c, QStringLiteral("SELECT o.EXCHANGE, MIN(o.WDATE) FROM %1 o WHERE o.LINEKIND = 'O' AND "
                                          "(%2 OR %3) GROUP BY o.EXCHANGE")
                               .arg(kStage, differs("DEBIT"), differs("CREDIT")));
    }
    if (stockStaged)
        refuse.earliest(c, QStringLiteral("SELECT EXCHANGE, MIN(WDATE) FROM %1 GROUP BY EXCHANGE").arg(kStockStage));
}

void refuseLockedRemoval(const Session& s, const DataLocks& locks, LockRule rule, const BookRows& rows,
                         EntryKind kind) {
    if (!locks.any())
        return;
    const Refusal refuse(locks, rule);
    auto& c = s.db();
    // An empty condition means that no rows of this table are to go, so it is not queried. The
    // brackets keep an OR in the caller's condition from escaping the part added after it.
    if (!rows.ledger.isEmpty())
        refuse.earliest(c,
                        QStringLiteral("SELECT EXCHANGE, MIN(WDATE) FROM %1 WHERE (%2)%3 GROUP BY EXCHANGE")
                            .arg(s.table(tables::PARTYTRN), rows.ledger,
                                 kind == EntryKind::OpeningBalance
                                     ? QStringLiteral(" AND (COALESCE(DEBIT, 0) <> 0 OR COALESCE(CREDIT, 0) <> 0)")
                                     : QString()),
                        rows.ledgerParams);
    if (!rows.stock.isEmpty())
        refuse.earliest(c,
                        QStringLiteral("SELECT EXCHANGE, MIN(WDATE) FROM %1 WHERE (%2) GROUP BY EXCHANGE")
                            .arg(s.table(tables::CUSTOCKTRN), rows.stock),
                        rows.stockParams);
}

}  // namespace velto::posting
