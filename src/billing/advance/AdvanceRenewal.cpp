/*
 * Builds the scheme that follows one that ended or ran out, and the voucher by which the client
 * pays for it. The two successor functions copy the old scheme and set dates only, so the copy
 * still holds the old voucher number. stageRenewals then numbers the list and stages the entries
 * in the caller's journal; it inserts no scheme rows, and the list is fit to be stored only after
 * it has run.
 */
#include "AdvanceRenewal.h"

#include "common/Counters.h"
#include "common/VoucherNumbers.h"

#include <QMap>

namespace velto::billing {

namespace {
const QString kJournal = QStringLiteral("JV");
}

// The new end is counted from the old end, so a 30-day scheme that ended on 31 March is followed
// by one from 1 April to 30 April.
AdvanceScheme successorAtEnd(const AdvanceScheme& old) {
    AdvanceScheme next = old;
    // From the day after the old end, never on it: a successor that began
    // on the old scheme's last day would count that day's transfer and
    // forfeiture against the new advance.
    next.start = old.end.addDays(1);
    next.end = old.afterPeriod(old.end);
    next.bankVoucherDate = old.bankVoucherDate.isValid() ? old.afterPeriod(old.bankVoucherDate) : QDate();
    next.jvDate = next.start;
    return next;
}

// Here the period is counted from the new start: used up on 10 May, a 30-day scheme renews from 11
// May to 10 June.
AdvanceScheme successorUsedUp(const AdvanceScheme& old, const QDate& day) {
    AdvanceScheme next = old;
    next.start = day.addDays(1);
    next.end = old.afterPeriod(next.start);
    next.bankVoucherDate = next.start;
    next.jvDate = next.start;
    return next;
}

void stageRenewals(const Session& s, LedgerJournal& journal, QList<AdvanceScheme>& successors,
                   const AdvanceNarrations& narrations) {
    if (successors.isEmpty())
        return;
    std::stable_sort(successors.begin(), successors.end(),
                     [](const AdvanceScheme& a, const AdvanceScheme& b) { return a.client < b.client; });
    QMap<QDate, int> perDay;
    for (const AdvanceScheme& a : successors)
        ++perDay[a.start];
    // Holds the next unused number of each start date: if three successors start on 1 April and
    // the draw answers 41, they take 41, 42 and 43.
    QMap<QDate, int> next;
    for (auto it = perDay.cbegin(); it != perDay.cend(); ++it)
        next.insert(it.key(), NextBillNos(s, kJournal, it.key(), it.value()));
    const QDateTime now = s.db().serverNow();
    for (AdvanceScheme& a : successors) {
        a.jvNo = journalNumberText(kJournal, next[a.start]++, a.start);
        a.jvDate = a.start;
        const auto line = [&](const QString& account, const QString& narration, double debit, double credit) {
            LedgerLine l =
                advanceLine(s, a.exchange, a.jvNo, a.start, QStringLiteral("V"), account, narration, debit, credit);
            l.secondBillNo = a.jvNo;
            l.settlement = QStringLiteral("N");
            l.changeDate = now.date();
            l.changeTime = now.time().toString(QStringLiteral("HH:mm:ss"));
            l.machineIp = s.vars.machineIp;
            return l;
        };
        LedgerEntry e;
        e.key = QStringLiteral("R|%1|%2").arg(a.jvNo, a.start.toString(Qt::ISODate));
        e.date = a.start;
        e.lines = {line(a.link, narrations.renewalCredit, 0, a.amount),
                   line(a.client, narrations.renewalDebit, a.amount, 0)};
        e.voucher = advanceVoucher(s, a.jvNo);
        journal.add(std::move(e));
    }
}

}  // namespace velto::billing
