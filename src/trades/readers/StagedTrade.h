#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace velto::trades {

// One trade as a file gives it, on its way into the day's table: the columns
// the readers stage, nothing of a table or a screen. Numbers a line may lack
// are optional (none is NULL). Trade and order numbers stay decimal text,
// for order numbers run to 21 digits.
struct StagedTrade {
    qint64 sourceLine = 0;  // the line of the file, for bad lines
    QString sourceText;     // its text, for bad lines; empty: the trade number stands for it
    // What the "V" filter compares, where a layout tests another field than
    // the client account code (the Greek file's whole terminal field).
    QString validCode;
    // A clearing line that gives one side's order number only: both its
    // sides are known again by the line's own key (StagingPolicy::oneOrderLine).
    bool oneOrderLine = false;

    QString tradeNo;
    QDate tradeDate;
    QString instrumentType;
    QString symbol;
    QDate expiryDate;
    std::optional<double> strikePrice;
    QString optionType;
    std::optional<double> tradePrice;
    QString tradeTime;
    std::optional<double> quantity;  // TRN_QTY: contracts until validation makes it units
    QString branchId;
    QString userId;
    QString orderNo;
    QString orgClientId;
    QString clientCode;
    QString securityName;
    QString bookType;
    QString bookTypeName;
    QString marketType;
    QString openCloseFlag;
    std::optional<double> netPrice;
    std::optional<double> serial;  // TRN_SLNO
    QString tradeStatus;
    QString brokerageFlag;
    QString tmId;
    QString buySell;
    std::optional<double> brokerage;  // TRN_BROK
    QString orderTime;
    QString exchange;
    std::optional<double> units;  // UNIT: signed contracts
    QString ctclId;
    QString cpCode;
    QString reverseCode;
    std::optional<double> multiplier;
    QString fileType;
    QString apFlag;  // "A" active, "P" passive order
};

}  // namespace velto::trades
