#pragma once

#include <QString>

namespace velto::trades {

// The exchange a trade was done on, over the columns of alias `a` ("" for
// none). From the clearing start date on, the transfer books a trade with
// the clearing house in EXCHANGE and the exchange it was traded on in
// EXCH_NEW; before it, and in the rows no such transfer wrote, EXCHANGE is
// that exchange itself. A position merged into another exchange (FILETYPE
// "CL") stands on the exchange it was merged into: its EXCH_NEW names the
// one it came from. What a trading exchange's file or screen selects, it
// selects by this.
QString tradingExchangeSql(const QString& a = {});

}  // namespace velto::trades
