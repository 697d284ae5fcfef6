#include "CommodityLineReader.h"

namespace velto::commodity {

using trades::LineLayout;

// Fields as the exchange numbers them from 1: trade number 1, instrument 4,
// symbol 5, expiry 6 ("05FEB2012"), user id 14, side 15 ("1" buys, anything
// else sells), contracts 16 (a number, blank for 0, halves to the even),
// price 17, client 19, member 20, the trade's date and time 24 ("05 Jan 2012
// 10:15:20"), order number 25.
LineLayout mcximportCSV::layout() {
    LineLayout l;
    l.procedure = QStringLiteral("mcximportCSV");
    l.fieldsRead = 16;
    l.dateField = l.tradeTime = 23;
    l.dateForm = files::DateForm::DdMonYyyySpaced;
    l.tradeNo = 0;
    l.status = -1;
    l.instrumentType = 3;
    l.instrumentsTaken = {QStringLiteral("FUTCOM")};
    l.instrumentsExact = true;
    l.symbol = 4;
    l.expiry = 5;
    l.strike = -1;
    l.optionType = -1;
    l.userId = 13;
    l.buySell = 14;
    l.quantity = 15;
    l.quantityRule = trades::NumberRule::NumberOrBlank;
    l.price = 16;
    l.client = 18;
    l.tmId = 19;
    l.orderNo = 24;
    l.finishTrade = [](trades::StagedTrade& t, const QStringList&) -> std::optional<files::Failure> {
        t.strikePrice = 0;
        t.optionType = QStringLiteral("FF");
        t.tradeStatus = QStringLiteral("11");
        return std::nullopt;
    };
    l.policy.key = trades::DuplicateKey::TradeOrder;
    l.policy.filterA = l.policy.filterV = true;
    l.policy.filterAStripsZeros = false;
    return l;
}

mcximportCSV::mcximportCSV(QString userFilter)
    : CommodityLineReader(layout(), variant(), kTradeFields, std::move(userFilter)) {}

}  // namespace velto::commodity
