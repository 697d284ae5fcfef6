/*
 * Describes the exchange's trade file by field positions and rules, and hands that description to
 * LineTradeFrame when FOimportFTP is constructed.
 */
#include "LineLayouts.h"
#include "NseSpeedyImport.h"

namespace velto::trades {

LineLayout nseTradeFileLayout() {
    // Taken from the bulk loader's control file, so that both ways of importing trim the same
    // fields. The list is worked out once, on the first call.
    static const QList<int> trimmed = CheckedLoadImport::loaderTrimmedFields(
        NseSpeedyImport::sqlfile(QStringLiteral("trades.txt"), QStringLiteral("VELTO")));
    LineLayout l;
    l.procedure = QStringLiteral("FOimportFTP");
    l.fieldsRead = 25;
    l.quoting = files::Quoting::Double;
    l.trimmedFields = trimmed;
    // Field 23 gives both this date and the order time; the trade date has field 20 to itself.
    l.dateField = 23;
    l.tradeDateField = 20;
    l.symbol = 2;
    l.instrumentType = 3;
    l.userId = 10;
    l.buySell = 12;
    l.buySellTrimmed = true;
    l.quantity = 13;
    l.price = 14;
    l.client = 16;
    l.tmId = 17;
    l.tradeTime = 19;
    l.orderNo = 21;
    l.orderTime = 23;
    l.ctcl = 24;
    l.checksTrades = true;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.filterA = l.policy.filterV = l.policy.filterC = true;
    l.policy.dropsStatus16 = true;
    l.policy.tradeNumberIsOneTrade = true;
    return l;
}

FOimportFTP::FOimportFTP() : LineTradeFrame(nseTradeFileLayout()) {}

}  // namespace velto::trades
