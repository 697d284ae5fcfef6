#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velto::contracts {

// A numbering of contract notes: every eligible client of each trading day
// of [from, to] on one exchange that has no note yet.
struct NumberingRequest {
    QString exchange;
    QDate from, to;
    QString branch;                 // empty: every branch
    QString clientFrom, clientTo;   // empty first code: every client; a first code without a last: none
    bool includeClosedOut = false;  // "Include CL Transactions"
    bool custodial = false;         // "Custodian Trades": the custodial book into the custodial register
};

struct NumberedDay {
    QDate day;
    qint64 notes = 0;
    qint64 firstSerial = 0, lastSerial = 0;  // 0 when the day gave no note
};

struct NumberingResult : RunResult {
    QList<NumberedDay> days;
};

// Gives each client his note's number for the day, without gaps or
// repeats however many workstations number at once: a run is one
// transaction that first takes the register's lock (the pre-printed
// numbering takes the same), so runs of every exchange queue one behind the
// other and a failed run leaves nothing.
class ContractNumbering {
public:
    explicit ContractNumbering(Session& s) : s_(s) {}
    NumberingResult run(const NumberingRequest& request);

private:
    // The latest trading day before the first day that needed notes, when
    // the register holds none of it.
    QDate unnumberedPreviousDay(const NumberingRequest& request, const QDate& serialStart);
    QList<QDate> tradingDays(const NumberingRequest& request);
    NumberedDay numberDay(const NumberingRequest& request, const QDate& day, const QDate& serialStart);
    // The trades that need a note: of the exchange, neither brought nor
    // carried forward, closed-out ones only when asked, of a client who gets
    // notes; their values in `params`.
    QString eligibleTrades(const NumberingRequest& request, db::Params& params) const;
    // The first part of eligibleTrades: the trades of the exchange a note
    // prints, whoever their client.
    QString numberedTrades(const NumberingRequest& request, db::Params& params) const;
    // The second: whether the client whose code `code` names gets notes.
    QString eligibleClients(const NumberingRequest& request, const QString& code, db::Params& params) const;

    Session& s_;
};

}  // namespace velto::contracts
