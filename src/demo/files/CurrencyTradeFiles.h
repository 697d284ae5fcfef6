#pragma once

#include "NseTradeFile.h"

namespace velto::demo {

// The day's trade of the NSE file as the other currency segments write it,
// each line without its line end. The exchanges' two-sided files carry the
// member's own side only: the other side's member, user, order and client
// are blank, as for a trade with a member who is not ours.

// MCX-SX's exchange file: 35 comma-separated fields, no heading; the expiry
// as "28MAR2012", the trade's and order's stamps as "26 Mar 2012 10:15:01".
QByteArray mcxTradeLine(const NseTradeLine& trade);

// The Greek front end's MCX-SX file: 26 fields, the expiry without blanks
// (its loader column holds ten characters), the stamp of the trade as field
// 22. The front end ends its file with a line of the trades' count.
QByteArray mcxGreekTradeLine(const NseTradeLine& trade);
QByteArray mcxGreekTrailer(qint64 trades);

// USE's two-sided exchange file: 47 fields; the product code "CURFUT" (or
// "CUROPT"), the expiry as "28 MAR 2012".
QByteArray useTradeLine(const NseTradeLine& trade);

// BSE's two-sided exchange file: 45 fields; the expiry as "28-Mar-2012",
// the order's stamp last.
QByteArray bseTradeLine(const NseTradeLine& trade);

}  // namespace velto::demo
