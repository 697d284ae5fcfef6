#pragma once

#include "BatchPlan.h"

namespace velto {
struct Session;
}

namespace velto::batch {

class BatchEngines;

// The batch screen before any settings apply: the standard screen ticks
// every step but "Delete Only", "New Brok/Bill System", "Advance Brok
// Process" and "OPTMTM Posting"; the customer screen ticks every step.
BatchPlan initialPlan(BatchVariant variant);

// What the batch screen proposes for `exchange` and `date` over what it
// shows (`shown`, its exchange, date and variant replaced): the steps from
// the exchange's settings row (the standard screen only), each import's file
// of the day, the posting, previous, reversal and last contract-note dates
// and the client-code basis. What the settings or the parameters cannot
// name keeps what `shown` holds, with a note; an exchange without a settings
// row still gets its dates and basis.
BatchPlan proposeOver(Session& session, BatchPlan shown, const QString& exchange, const QDate& date,
                      BatchVariant variant);

// The proposal over the screen's initial state.
BatchPlan proposeBatchDay(Session& session, const QString& exchange, QDate date, BatchVariant variant);

// Unticks the steps this version has no engine for, each with a note, so
// that a run of the proposed day does not stop on them.
void untickUnavailable(BatchPlan& plan, const BatchEngines& engines);

}  // namespace velto::batch
