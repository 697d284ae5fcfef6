#pragma once

#include "PositionQuery.h"
#include "TradeSelection.h"

#include <QDate>
#include <QString>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// The dates of the commodity net position: as on a day, over a range, or
// over a range with the ledger's charges ("Date Range(New)").
enum class CommodityDates { AsOn, Range, RangeWithCharges };

// The choices of the commodity "Net Position" window. The report options
// keep each other in step as the boxes do, through the setters.
struct CommodityNetPositionRequest {
    QString exchange;  // or "All"
    CommodityDates dates = CommodityDates::AsOn;
    QDate dateFrom, dateTo;  // the as-on day is dateFrom
    QDate closingDate;       // "Clos. Price Date"
    QDate expiry;            // "Expiry Date": that expiry alone where given
    QString branch, clientFrom, clientTo, group, contract, userId, symbol;
    bool includeBfCf = false;    // "Include BF/CF"
    bool includeClosed = false;  // "Include CL Trxn."
    bool openOnly = false;       // "Open Position Only"
    bool zeroOnly = false;       // "Zero Position Only"
    bool firstBf = false;        // "1st BF": the brought-forward trades of Date From as a part of their own
    bool lastCf = false;         // "Last CF": the carried-forward trades of Date To likewise
    bool showExchange = false;   // "Show Exchange": the member's own account stays in
    bool marketRate = false;     // "Mkt Rate Basis": values at the trade price, without brokerage
    bool clientTotals = true;    // "Show Client Totals"

    // As on a day there is no last day and nothing carried apart.
    void chooseDates(CommodityDates chosen);
    void setOpenOnly(bool on);
    void setZeroOnly(bool on);
    // A part of its own takes the carried trades out of the main part.
    void setFirstBf(bool on);
    void setLastCf(bool on);
    void setIncludeBfCf(bool on);

    // Why the request cannot run (title "Validate"), or nothing.
    QString refusal() const;
};

// The trades of the request's dates, as on a day or over the range, with
// the carried ("BF", "CF") and closing ("CL") trades where it includes them.
TradeSelection& periodOf(TradeSelection& trades, const CommodityNetPositionRequest& request);

// Per client and contract: bought and sold quantities and values, the net
// position with its average and closing rate, MTM, brokerage, its service
// tax, turnover, stamp duty, the transaction fee and the exposure, with the
// exchange's name and address lines. The brought- and carried-forward parts
// come as rows of their own where their prices or fee rates differ. Ordered
// by client.
PositionQuery commodityNetPosition(const Session& session, const CommodityNetPositionRequest& request);

// Per client and contract the trades of the range, with strike, futures and
// short-option exposure, and the client's charges of the range as the ledger
// holds them, repeated on each of his rows. One exchange only.
PositionQuery commodityNetPositionRange(const Session& session, const CommodityNetPositionRequest& request);

// The query of the request's dates.
PositionQuery commodityNetPositionOf(const Session& session, const CommodityNetPositionRequest& request);

}  // namespace velto::reports::positions
