#pragma once

#include "platform/db/Values.h"

#include <QString>
#include <QStringList>

// The kinds of ledger entries a ledger can be narrowed to, told by the bill
// number and TRN_TYPE of a line: the client ledger's "Selection" and the
// report codes of the printed financial ledger.
namespace velto::accounts {

// The client ledger's choices, in the order it lists them.
QStringList entryKindLabels();
// The printed ledger's code of a choice ("Daily MTM Bills" -> "MTM"); "ALL" for the rest.
QString reportCodeOf(const QString& label);

enum class LedgerSide { Local, Sibling };

// The condition on the lines `p` of a client-ledger choice, bound values
// added to `params`; empty for none.
QString labelCondition(const QString& label, LedgerSide side, db::Params& params);
// The condition of a printed ledger's report code; empty for none.
QString reportCodeCondition(const QString& code, db::Params& params);

// Whether the drill-down opens a line's voucher or bill: released vouchers
// and the bills of the futures and options bill runs.
bool opensDocument(const QString& billNo, const QString& trnType);

}  // namespace velto::accounts
