#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The lines of the trade files other systems take in, one comma-separated
// line per trade in the exchange's layout (format::layoutLine). Nothing is
// quoted or escaped: a comma inside a stored value shifts the later fields,
// as the takers expect.
namespace velto::trades {

// The columns of a trade row the layouts read; an empty optional is NULL.
struct ExportedTrade {
    QString tradeNo, instrumentType, symbol, optionType, userId, orgClientId, clientCode, tmId, tradeTime, orderNo,
        orderTime, ctclId;
    QDate expiryDate, tradeDate;
    std::optional<double> strikePrice, units, quantity, tradePrice;
};

enum class TradeFileLayout {
    NseBseUse,  // 28 fields, the exchange's own numbers and upper-case months
    McxFtp,     // 32 fields
    McxPlain,   // 26 fields, no order date-time and no CTCL id
};

// The line of `trade` without its CR LF. `clientCode` puts CLIENTCODE in
// the client field, else ORGCLIENTID. `contracts` is the MCX layouts'
// contract count (mcxContracts); the NSE layout reads UNIT instead.
QString tradeFileLine(TradeFileLayout layout, const ExportedTrade& trade, bool clientCode, qint32 contracts = 0);

// An MCX trade's signed number of contracts: TRN_QTY as a whole number
// (halves to even), over the lot, again to the nearest whole (halves to
// even): 2500 over 1000 is 2, 3500 over 1000 is 4. `lot` must not be 0.
qint32 mcxContracts(double quantity, double lot);

}  // namespace velto::trades
