#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::billing {

// Undoes one exchange's day of advance brokerage, inside the caller's open
// transaction, so that the day can be posted again with the same result:
// the day's transfers and forfeitures leave the voucher file and the
// ledger, the schemes that day renewed go with their vouchers, a scheme
// that day cut short gets its former end back, and the last day posted
// becomes the day before. A scheme entered by hand that merely looks like
// a renewal stays: a renewal's voucher lines carry TRN_FLAG "V".
void deleteAdvanceDay(const Session& s, db::Transaction& transaction, const QString& exchange, const QDate& day);

}  // namespace velto::billing
