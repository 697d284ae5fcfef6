#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QDate>
#include <functional>

namespace velto {
class LedgerJournal;
}

namespace velto::billing {

// What an earlier bill run of the same bill type wrote for a day and
// exchange (for one client when given), removed so that the run replaces
// it and never adds to it: the bills, after their copy into the bill log,
// their ledger and stock-ledger lines, the trade summary of its
// instruments, the posted marks, the generated trades (BF and CF of a
// daily futures run, CL of a futures expiry, EX and AS of an option
// expiry) and the day-task mark (DLYMTM, or OPTDLY for both option runs). The day's
// brokerage transfer and the advance-brokerage and call-and-trade charges
// are the run's to remove through their own steps.
struct BillCancellation {
    QDate tradeDate;
    QString exchange;
    BillType type = BillType::DlyMtm;
    QString client;  // empty: every client
    // Told the run's step number before the statements it covers.
    std::function<void(int lineNo)> progress;

    // The ledger and stock-ledger lines go through the run's `journal`.
    void cancel(Session& s, LedgerJournal& journal) const;

    // The status row of a "Delete Only" run: one per exchange, day and
    // remark ("MTMBILL" for futures, "OPTBILL" for options).
    static void recordDeletion(Session& s, const QDate& tradeDate, const QString& exchange,
                               const QString& remark = QStringLiteral("MTMBILL"));
};

// Copies the bills `bills` (a condition on CUBILL aliased `b`) into the bill log with
// `status` ("ADD" for a built bill, "DELETE" for a cancelled one), the
// user, the server's date and time, the workstation and the version.
void logBills(Session& s, const SqlCondition& bills, const QString& status);

}  // namespace velto::billing
