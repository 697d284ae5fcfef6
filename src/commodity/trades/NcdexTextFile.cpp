#include "NcdexLineReaders.h"

namespace velto::commodity {

using trades::LineLayout;

// Fields as the exchange numbers them from 1: trade number 1, status 2,
// instrument 3, symbol 4, expiry 5, user id 12, side 14 ("1" buys), contracts
// 15 (halves to the even), price 16, client 18, member 19, a date 21, the
// trade's date 22, its time 23 (from the 13th character), order number 24.
LineLayout NcdexTextFile::layout(Kind kind) {
    LineLayout l;
    l.procedure = kind == Kind::Text ? QStringLiteral("NcdeximportTXT") : QStringLiteral("NEAT_NCDEX_IMP");
    l.fieldsRead = 15;
    l.dateField = kind == Kind::Text ? 20 : 21;
    l.tradeDateField = 21;
    l.dateForm = files::DateForm::DdMonYyyySpaced;
    l.tradeNo = 0;
    l.status = 1;
    l.instrumentType = 2;
    l.instrumentsTaken = {QStringLiteral("FUTCOM")};
    l.instrumentsExact = true;
    l.symbol = 3;
    l.expiry = 4;
    l.strike = -1;
    l.optionType = -1;
    l.userId = 11;
    l.buySell = 13;
    l.quantity = 14;
    l.quantityRule = trades::NumberRule::NumberOrBlank;
    l.price = 15;
    l.client = 17;
    l.tmId = 18;
    l.tradeTime = 22;
    l.orderNo = 23;
    l.finishTrade = [](trades::StagedTrade& t, const QStringList&) -> std::optional<files::Failure> {
        t.strikePrice = 0;
        t.optionType = QStringLiteral("FF");
        t.tradeStatus = t.tradeStatus.trimmed();
        // The exchange's code stands until the mapping replaces it.
        t.clientCode = t.orgClientId;
        // The file's contracts are its quantity; the mapping counts them by the lot.
        t.units.reset();
        // A trade without an order number is known again by order number 0.
        if (t.orderNo.isEmpty())
            t.orderNo = QStringLiteral("0");
        return std::nullopt;
    };
    // A trade is known by its number, order number and signed quantity; the
    // exchange's files keep no client list.
    l.policy.key = trades::DuplicateKey::TradeOrderQuantity;
    l.policy.filterA = true;
    l.policy.filterAStripsZeros = false;
    return l;
}

NcdexTextFile::NcdexTextFile(Kind kind, QString userFilter)
    : CommodityLineReader(layout(kind), variant(), 24, std::move(userFilter)) {}

CommodityVariant NcdexTextFile::variant() {
    CommodityVariant v;
    v.own = trades::OwnTest::TmId;
    v.carried = {QStringLiteral("UNIT"), QStringLiteral("TMID"), QStringLiteral("BUYSELLIND")};
    v.sizing = trades::StagedTradeValidator::Sizing::ContractsFromUnits;
    v.asksForFile = true;
    return v;
}

}  // namespace velto::commodity
