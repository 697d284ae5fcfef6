/*
 * Turns one trade into the comma-separated line of several clearing file layouts, each a fixed
 * number of fields filled by zero-based position, with unset fields left empty. Some layouts put
 * both sides of the trade on one line; others take a `sell` flag and write one side at a time.
 * `clearingTradeOf` brings an NSE trade into the common form, and `writeClearingFile` streams such
 * trades to a file in the first layout. Values are not quoted, so none may contain a comma.
 */
#include "ClearingTradeFile.h"

#include "LineSink.h"

#include <QList>

namespace velto::demo {

// The trade date is the first 11 characters of a midnight stamp, which leaves the time off.
QByteArray clearingTradeLine(const ClearingTradeLine& t) {
    QList<QByteArray> f(44);
    f[0] = t.tradeNo.toLatin1();
    f[1] = stamp(QDateTime(t.tradeDate, QTime(0, 0))).left(11);
    f[4] = t.instrumentType.toLatin1();
    f[5] = t.symbol.toLatin1();
    f[6] = expiryText(t.expiry);
    f[7] = t.strikePrice.toLatin1();
    f[8] = t.optionType.toLatin1();
    f[10] = t.buy.tmId.toLatin1();
    f[11] = t.sell.tmId.toLatin1();
    f[12] = QByteArray::number(t.price, 'f', 4);
    f[13] = stamp(t.tradeTime);
    f[14] = QByteArray::number(t.quantity);
    f[20] = t.buy.cpCode.toLatin1();
    f[22] = t.sell.cpCode.toLatin1();
    f[30] = t.buy.userId.toLatin1();
    f[31] = t.sell.userId.toLatin1();
    f[32] = t.buy.orderNo.toLatin1();
    f[33] = t.sell.orderNo.toLatin1();
    f[34] = t.buy.clientCode.toLatin1();
    f[35] = t.sell.clientCode.toLatin1();
    f[43] = stamp(t.orderTime);
    return f.join(',');
}

// Reworks the finished line of `clearingTradeLine` by splitting it at the commas, so a change of
// positions there carries over to here.
QByteArray trcmTradeLine(const ClearingTradeLine& trade, const QString& memberCode) {
    QList<QByteArray> f = clearingTradeLine(trade).split(',');
    f.resize(47);
    // The order time moves one place on, from 43 to 44; it must be copied before its old place is
    // emptied.
    f[44] = f[43];
    f[43] = {};
    f[45] = "BSE";
    f[46] = memberCode.toLatin1();
    return f.join(',');
}

// The place of each name is the index `nclTradeLine` fills: TradePrice is 16, BuyClientCode 38.
// Change both together, and keep 54 fields in each.
QByteArray nclTradeHeading() {
    return "TradeNo,TradeDate,ActType,MktType,Temp1,InstrumentType,Symbol,Temp2,ExpiryDate,StrikePrice,OptionType,"
           "CorpActValue,Temp3,Temp4,BuyTmId,SellTmId,TradePrice,TradeTime,TradeQty,TokenNo,BuyBranch,BuyCmCd,"
           "SellCmCd,SellBranch,BuyCustodian,BuySideConf,SellCustodian,SellSideConf,BCoverUncoverFlag,"
           "SCoverUncoverFlag,BuyOldCustodian,BuyOldCmCd,SellOldCustodian,SellOldCmCd,BuyUserId,SellUserId,"
           "BuyOrderNo,SellOrderNo,BuyClientCode,SellClientCode,BuyRemark,SellRemark,BuyPosition,SellPosition,"
           "BuyPropClient,SellPropClient,Temp5,Temp6,ControlFlag,TradeExcTime,Temp8,Temp9,Temp10,Temp11";
}

// `dateSeparator` replaces the spaces of the trade date only; the expiry and the trade time keep
// theirs. The order time is not carried in this layout.
QByteArray nclTradeLine(const ClearingTradeLine& t, char dateSeparator) {
    QList<QByteArray> f(54);
    f[0] = t.tradeNo.toLatin1();
    f[1] = stamp(QDateTime(t.tradeDate, QTime(0, 0))).left(11).replace(' ', dateSeparator);
    f[5] = t.instrumentType.toLatin1();
    f[6] = t.symbol.toLatin1();
    f[8] = expiryText(t.expiry);
    f[9] = t.strikePrice.toLatin1();
    f[10] = t.optionType.toLatin1();
    f[14] = t.buy.tmId.toLatin1();
    f[15] = t.sell.tmId.toLatin1();
    f[16] = QByteArray::number(t.price, 'f', 4);
    f[17] = stamp(t.tradeTime);
    f[18] = QByteArray::number(t.quantity);
    f[24] = t.buy.cpCode.toLatin1();
    f[26] = t.sell.cpCode.toLatin1();
    f[34] = t.buy.userId.toLatin1();
    f[35] = t.sell.userId.toLatin1();
    f[36] = t.buy.orderNo.toLatin1();
    f[37] = t.sell.orderNo.toLatin1();
    f[38] = t.buy.clientCode.toLatin1();
    f[39] = t.sell.clientCode.toLatin1();
    return f.join(',');
}

namespace {

// A heading of `count` fields, "F1" to "Fn", with the names a layout gives.
QByteArray heading(int count, std::initializer_list<std::pair<int, const char*>> names) {
    // Names are given by zero-based index, the fillers counted from 1: without its name, index 32
    // would read "F33". Each index must be below `count`.
    QList<QByteArray> f(count);
    for (int i = 0; i < count; ++i)
        f[i] = "F" + QByteArray::number(i + 1);
    for (const auto& [at, name] : names)
        f[at] = name;
    return f.join(',');
}

QByteArray yearFirst(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")).toLatin1(); }

// A type not listed passes through unchanged.
QByteArray nclInstrument(const QString& type) {
    return type == QLatin1String("FUTCUR")   ? "CDF"
           : type == QLatin1String("OPTCUR") ? "CDO"
           : type == QLatin1String("OPTIRC") ? "IRO"
           : type == QLatin1String("FUTIRC") ? "IRF"
                                             : type.toLatin1();
}

}  // namespace

QByteArray icclTradeHeading() { return heading(54, {{0, "TrdNo"}, {1, "TradeDate"}}); }

// Shares most positions with `nclTradeLine`, but not the formats: the date is in capitals, the
// expiry has dashes, the price two decimals, and an option type of "FF" becomes empty. It also
// carries the `ctclId` of both sides and the order time.
QByteArray icclTradeLine(const ClearingTradeLine& t) {
    QList<QByteArray> f(54);
    f[0] = t.tradeNo.toLatin1();
    f[1] = stamp(QDateTime(t.tradeDate, QTime(0, 0))).left(11).toUpper();
    f[2] = "11";
    f[5] = t.instrumentType.toLatin1();
    f[6] = t.symbol.toLatin1();
    f[8] = expiryText(t.expiry).replace(' ', '-');
    f[9] = t.strikePrice.toLatin1();
    f[10] = t.optionType == QLatin1String("FF") ? QByteArray() : t.optionType.toLatin1();
    f[14] = t.buy.tmId.toLatin1();
    f[15] = t.sell.tmId.toLatin1();
    f[16] = QByteArray::number(t.price, 'f', 2);
    f[17] = stamp(t.tradeTime);
    f[18] = QByteArray::number(t.quantity);
    f[20] = t.buy.ctclId.toLatin1();
    f[23] = t.sell.ctclId.toLatin1();
    f[24] = t.buy.cpCode.toLatin1();
    f[26] = t.sell.cpCode.toLatin1();
    f[34] = t.buy.userId.toLatin1();
    f[35] = t.sell.userId.toLatin1();
    f[36] = t.buy.orderNo.toLatin1();
    f[37] = t.sell.orderNo.toLatin1();
    f[38] = t.buy.clientCode.toLatin1();
    f[39] = t.sell.clientCode.toLatin1();
    f[50] = stamp(t.orderTime);
    f[52] = "BSE";
    return f.join(',');
}

QByteArray mseTradeHeading() { return heading(78, {{0, "TradeNo"}, {32, "TradeTime"}}); }

// One line holds one side, so a trade with both sides takes two calls, which repeat the trade
// number and differ in the side's fields.
QByteArray mseTradeLine(const ClearingTradeLine& t, bool sell) {
    const ClearingSide& side = sell ? t.sell : t.buy;
    QList<QByteArray> f(78);
    f[0] = t.tradeNo.toLatin1();
    f[1] = "11";
    f[2] = t.symbol.toLatin1();
    f[3] = t.instrumentType.toLatin1();
    f[4] = t.expiry.toString(QStringLiteral("dd-MM-yyyy")).toLatin1();
    f[5] = t.strikePrice.toLatin1();
    f[6] = t.optionType == QLatin1String("FF") ? QByteArray() : t.optionType.toLatin1();
    f[13] = side.userId.toLatin1();
    f[17] = sell ? "2" : "1";
    f[18] = QByteArray::number(t.quantity);
    f[19] = QByteArray::number(t.price, 'f', 4);
    // Follows from `cpCode`: "3" goes with a filled one, which field 26 then carries.
    f[20] = side.cpCode.isEmpty() ? "1" : "3";
    f[23] = side.clientCode.toLatin1();
    f[26] = side.cpCode.toLatin1();
    f[32] = stamp(t.tradeTime);
    f[36] = side.orderNo.toLatin1();
    f[40] = stamp(t.orderTime);
    f[41] = side.ctclId.toLatin1();
    f[54] = side.tmId.toLatin1();
    return f.join(',');
}

QByteArray nclFileHeading() { return heading(36, {{0, "TradDt"}, {1, "BizDt"}, {28, "UnqTradIdr"}}); }

// One side a line, as in `mseTradeLine`. Trade date and expiry are written year first, while the
// two times keep the common stamp.
QByteArray nclFileLine(const ClearingTradeLine& t, bool sell) {
    const ClearingSide& side = sell ? t.sell : t.buy;
    QList<QByteArray> f(36);
    f[0] = f[1] = yearFirst(t.tradeDate);
    f[7] = nclInstrument(t.instrumentType);
    f[10] = t.symbol.toLatin1();
    f[12] = yearFirst(t.expiry);
    f[14] = t.strikePrice.toLatin1();
    // Only "FF" turns into "XX"; an empty option type stays empty.
    f[15] = t.optionType == QLatin1String("FF") ? "XX" : t.optionType.toLatin1();
    f[18] = side.clientCode.toLatin1();
    f[24] = sell ? "S" : "B";
    f[25] = QByteArray::number(t.quantity);
    f[27] = QByteArray::number(t.price, 'f', 4);
    f[28] = t.tradeNo.toLatin1();
    f[31] = stamp(t.tradeTime);
    f[32] = side.orderNo.toLatin1();
    f[33] = stamp(t.orderTime);
    f[35] = side.ctclId.toLatin1();
    return f.join(',');
}

// Trade 42 of 27 March 2012 becomes "CD27031200000042". A number longer than eight digits is kept
// whole, making the text longer.
ClearingTradeLine clearingTradeOf(const NseTradeLine& trade) {
    ClearingTradeLine t;
    t.tradeNo = QStringLiteral("CD") + trade.tradeTime.date().toString(QStringLiteral("ddMMyy")) +
                QString::number(trade.tradeNo).rightJustified(8, QLatin1Char('0'));
    t.tradeDate = trade.tradeTime.date();
    t.instrumentType = trade.instrumentType;
    t.symbol = trade.symbol;
    t.expiry = trade.expiry;
    // Other instruments keep the strike and option type a new `ClearingTradeLine` starts with.
    if (trade.instrumentType == QLatin1String("OPTCUR")) {
        t.strikePrice = QString::number(trade.strikePrice, 'f', 4);
        t.optionType = trade.optionType;
    }
    t.price = trade.price;
    t.quantity = trade.quantity;
    t.tradeTime = trade.tradeTime;
    t.orderTime = trade.orderTime;
    // An NSE line knows one side of the trade; the opposite side is left as constructed. The
    // braces fill `ClearingSide` in the order of its members, so reordering that struct would
    // change what lands where.
    ClearingSide& ours = trade.buy ? t.buy : t.sell;
    ours = {trade.tmId, trade.userId, trade.orderNo, trade.clientCode, {}};
    return t;
}

// `forEach` is called once and hands over the trades one by one, each written at once, so the day
// is not held in memory. The callback refers to the local `out` and must not be kept after
// `forEach` returns. No heading is written.
void writeClearingFile(const QString& path,
                       const std::function<void(const std::function<void(const NseTradeLine&)>&)>& forEach) {
    LineSink out(path);
    forEach([&out](const NseTradeLine& t) { out.line(clearingTradeLine(clearingTradeOf(t))); });
}

}  // namespace velto::demo
