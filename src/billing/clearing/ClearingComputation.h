#pragma once

#include "ChargeWork.h"

namespace velto::billing::clearing {

// The clearing (transaction) charge of a period: each client's futures and
// options turnover of the currency book against his latest slab row, into
// the session's work table (one row per client with trades) and the grid.
struct ClearingShow {
    enum class Outcome {
        Done,
        NoWorkingDays,      // "Working Days is Zero Check Date Range"
        ChargesNotDefined,  // "Charges is not Defined", with `undefined`
    };
    Outcome outcome = Outcome::Done;
    int workingDays = 0;    // the distinct bill dates of the period, over every exchange
    QStringList undefined;  // billed clients of a "TM" branch without a slab row of the exchange
    QList<ChargeGridRow> rows;
    ChargeWork work;  // what now fills the work table (Done only)
};

// Computes the charges (showdata_QUT). A refusal leaves the work table as it
// was. The slab rows are the client's own of the exchange of the request, as
// the checks ask for them; of a client's rows, the latest date of
// transaction counts, and of rows tied on it the one stored last.
ClearingShow showClearingCharges(const Session& s, const ChargeRequest& request);

// The commodity back office's variant, which no window starts: its bills,
// trades of "TM" branch clients and physical deliveries (the registered COM
// sibling's COBILL, COTRNMAST with its PARTYMST, PHY_ENTRY) against the
// common owner's slab rows of the exchange; clients without one are left
// out. Throws std::runtime_error naming the sibling or the common table when
// either is missing.
ClearingShow showCommodityClearingCharges(const Session& s, const ChargeRequest& request);

}  // namespace velto::billing::clearing
