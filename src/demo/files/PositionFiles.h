#pragma once

#include "ExchangeFiles.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace velto::demo {

// One line of NSE's PS03 position file as the exchange writes it: 37
// comma-separated fields, no heading, no quoting; the day and the expiry as
// "27-Mar-2012", the member and the client, the contract, the quantities in
// contracts brought forward long and short and bought and sold on the day
// with their values, the settlement price and the day's MTM.
struct NsePositionLine {
    QDate day;
    QString clearingMember, tradingMember, client;
    ContractRow contract;
    qint64 bfLong = 0, bfShort = 0, bought = 0, sold = 0;
    double bfLongValue = 0, bfShortValue = 0, boughtValue = 0, soldValue = 0;
    double settlement = 0, mtm = 0;
};
QByteArray nsePositionLine(const NsePositionLine& line);

}  // namespace velto::demo
