#pragma once

#include "Session.h"

#include <QDate>

namespace velto {

// Numbers of the journal entries the door posts at once (their voucher
// copies carry the number from the start, never "UnPosted").

// "JV3-1604": the voucher type, the running number of the type on the day,
// "-", and the day and month of the day.
QString journalNumberText(const QString& voucherType, int number, const QDate& day);

// The next journal number of the server's day `serverDay`: "JV", the next
// bill number of type "JV" of that day, "-", its day and month. Drawn
// inside the caller's transaction, so a rollback gives the number back.
QString NextJournalNumber(const Session& s, const QDate& serverDay);

}  // namespace velto
