#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace velto::demo {

// One trade of the NSE currency trade file as the exchange writes it: 25
// comma-separated fields, no heading, no quoting.
struct NseTradeLine {
    qint64 tradeNo = 0;
    QString status = QStringLiteral("11");
    QString symbol = QStringLiteral("USDINR");
    QString instrumentType = QStringLiteral("FUTCUR");
    QDate expiry;
    double strikePrice = 0;
    QString optionType = QStringLiteral("XX");
    QString userId;
    bool buy = true;
    qint64 quantity = 1;  // contracts
    double price = 0;
    QString clientCode;
    QString tmId;
    QDateTime tradeTime;  // also the stamp of the field after it
    QString orderNo;
    QDateTime orderTime;
    QString ctclId;
};

// The line, without its line end.
QByteArray nseTradeLine(const NseTradeLine& trade);

// "28 MAR 2012": an expiry as the exchanges' files give it.
QByteArray expiryText(const QDate& d);
// "26 Mar 2012 10:15:01": the exchanges' stamps of trade and order.
QByteArray stamp(const QDateTime& t);

}  // namespace velto::demo
