#pragma once

#include "NseTradeFile.h"

#include <functional>

namespace velto::demo {

// One side of a clearing corporation's trade line; a side without a member
// is not the clearing member's.
struct ClearingSide {
    QString tmId;
    QString userId;
    QString orderNo;
    QString clientCode;
    QString cpCode;
    QString ctclId = {};  // the layouts that give one
};

// One trade of the TR01/TR02 layout: 44 comma-separated fields, both sides
// on the line, no heading.
struct ClearingTradeLine {
    QString tradeNo;  // the clearing corporation's: eight characters of its own, then the trade's number
    QDate tradeDate;
    QString instrumentType = QStringLiteral("FUTCUR");
    QString symbol = QStringLiteral("USDINR");
    QDate expiry;
    QString strikePrice;  // as written; empty for a future
    QString optionType = QStringLiteral("FF");
    double price = 0;
    qint64 quantity = 1;  // contracts
    QDateTime tradeTime;
    QDateTime orderTime;
    ClearingSide buy, sell;
};

// The line, without its line end.
QByteArray clearingTradeLine(const ClearingTradeLine& trade);

// BSE's TRCM layout of the same trade: the TR01 fields, the order time as
// field 45 and the member code both sides carry as field 47.
QByteArray trcmTradeLine(const ClearingTradeLine& trade, const QString& memberCode);

// The NCL TR01/TR02 layout of the same trade: a heading, then 54 fields a
// line, the trade date's parts joined by `dateSeparator` (blanks for NSE,
// "-" for BSE and MCX).
QByteArray nclTradeHeading();
QByteArray nclTradeLine(const ClearingTradeLine& trade, char dateSeparator = ' ');

// ICCL's BFX TR02 layout of the same trade: a heading, then 54 fields a
// line, the whole trade number, each side's CTCL id.
QByteArray icclTradeHeading();
QByteArray icclTradeLine(const ClearingTradeLine& trade);

// The layouts of one side a line, of the trade's buy side or its sell side:
// MSEI's CDS trade file (78 fields, the custodial participant's account
// type "3" where the side names one) and NCL's trade file (36 fields, the
// dates year first, the instrument by NCL's code), each after its heading.
QByteArray mseTradeHeading();
QByteArray mseTradeLine(const ClearingTradeLine& trade, bool sell);
QByteArray nclFileHeading();
QByteArray nclFileLine(const ClearingTradeLine& trade, bool sell);

// The trade of an exchange's file line on the clearing file's line: its
// side the member's, the other the counterparty's, of no member of ours.
ClearingTradeLine clearingTradeOf(const NseTradeLine& trade);

// Writes the TR02 file of a day whose trades `forEach` gives, one line a
// trade, streamed.
void writeClearingFile(const QString& path,
                       const std::function<void(const std::function<void(const NseTradeLine&)>&)>& forEach);

}  // namespace velto::demo
