#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::margin::penalty {

// The day's GST penalty postings of an exchange and file type.
struct PenaltyDay {
    QString exchange;
    QDate tradeDate;
    int fileType = 1;
};

// A client penalty line as "Show" lists it, and the code "Save" gives it.
struct PenaltyEditRow {
    QString code;  // as shown, then as edited
    QString narration, billNo;
    double debit = 0, credit = 0;
    double controlNo = 0;
    QString storedCode;  // PARTY_CD as stored
};

// The client penalty lines of GST postings: one per record and client. With
// `addExPrefix` unticked every code is shown with "EX" before it, as the
// screen always did for members who re-code their clients.
QList<PenaltyEditRow> showPenaltyLines(const Session& s, const PenaltyDay& day, bool addExPrefix);

// Writes the grid's codes back, in one transaction: each record's penalty
// lines and the day's PENALTY_TB rows of the stored code. Refused, changing
// nothing, for a code the client master lacks or a line on a locked date.
RunResult savePenaltyCodes(Session& s, const PenaltyDay& day, const QList<PenaltyEditRow>& rows);

}  // namespace velto::margin::penalty
