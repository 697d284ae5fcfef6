#include "CommodityLineReader.h"

namespace velto::commodity {

using trades::LineLayout;

// As the comma-separated file from field 15 on, with the user id in field
// 13, the trade's time in field 25 and the order number in field 26. Older
// versions read its contracts by their leading number, letters after it
// ignored; a blank is still none.
LineLayout mcximportTXT::layout() {
    LineLayout l = mcximportCSV::layout();
    l.procedure = QStringLiteral("mcximportTXT");
    l.quantityRule = trades::NumberRule::NumberOrBlank;
    l.userId = 12;
    l.tradeTime = 24;
    l.orderNo = 25;
    return l;
}

// Its trades stay staged: a comma-separated run of the day books them.
mcximportTXT::mcximportTXT(QString userFilter) : CommodityLineReader(layout(), variant(), 26, std::move(userFilter)) {}

CommodityVariant mcximportTXT::variant() {
    CommodityVariant v;
    v.own = trades::OwnTest::TmId;
    v.carried.clear();
    v.transfers = false;
    v.asksForFile = true;
    return v;
}

}  // namespace velto::commodity
