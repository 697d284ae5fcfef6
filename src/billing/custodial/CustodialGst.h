#pragma once

#include "CustodialDay.h"
#include "CustodialRow.h"
#include "billing/RateBook.h"

#include <QHash>

namespace velto::billing {

// What the GST step of a day reads beside the rows.
struct GstInputs {
    QDate day;
    QString exchange;
    CustodialMethod method;
    QString defaultState;                 // CUPARA.DEF_STCODE
    QHash<QString, QString> branchState;  // BRANCHMST: code -> STCODE (empty when none)
    QHash<QString, QString> stateUt;      // STATEMST: STATEID -> UT ("N" when empty)
    QHash<QString, RateBook> rates;       // by exchange: the run's, and under the second method "NSE" and "BSE"
    bool noStamp = false;                 // a firm that charges its custodial clients no stamp duty
};

// Every row's statutory charges from the tax master and the GST on them
// and on the brokerage, at the fixed 9/9/18/9 per cent, the brokerage net
// of what an inclusive rate holds. Nothing is left half-done: a row whose
// branch or dealing state the masters lack refuses the whole step, naming
// the client and the code (the answer; empty when every row was worked).
QString workOutGst(QList<CustodialRow>& rows, const QHash<QString, CustodialClient>& clients, const GstInputs& in);

// The branches' states and the states' union-territory flags, read once.
void readGstMasters(const Session& s, GstInputs& in);

}  // namespace velto::billing
