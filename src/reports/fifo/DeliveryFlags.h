#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace velto::reports::fifo {

// One line of the delivery-gain work (RIR_CLIENTJDP): a trade, or the position
// a client brought into the period, with its class. Empty text stands for NULL.
struct RirLine {
    QString instrumentType, symbol;
    QDate expiryDate;
    QString securityName, optionType;
    std::optional<double> strikePrice;
    QDate tradeDate;
    QString clientCode;
    std::optional<qint64> trnSlno;
    double trnQty = 0;  // signed: above zero a buy, below zero a sell
    double tradePrice = 0, netPrice = 0;
    QString userId, orderNo, tradeNo, tradeTime, orgClientId;
    QString jdFlag1;  // empty: not classified; "NN": jobbing; "DL": delivery
    QString exchange;
    std::optional<double> multiplier, refPrice;
};
using RirClientJdp = std::vector<RirLine>;

// The serial of a line split off another (the general sequence).
using NextSerial = std::function<qint64()>;

inline const QString kJobbing = QStringLiteral("NN");
inline const QString kDelivery = QStringLiteral("DL");

// The classification of a client's lines in one contract by first-in
// first-out matching. A position is the lines of one client code, contract
// (security name), option type and strike; an empty option type and strike
// (a future's) match the lines that are empty alike, an empty client code or
// contract matches no line.
// Each call ends by removing the lines of quantity 0 from the whole work.

// Every line of the position becomes jobbing, delivery lines included.
void SETBF_FLAG_FIRST_RIR(RirClientJdp& work, const QString& scrip, const QString& optionType,
                          std::optional<double> strikePrice, const QString& code);
// Matches the position's unclassified buys against its sells over all dates,
// delivery lines first made unclassified again: what is matched is jobbing,
// the open rest delivery; the line that crosses the matched quantity is split.
void SETBF_FLAG_RIR(RirClientJdp& work, const QString& code, const QString& scrip, const QString& optionType,
                    std::optional<double> strikePrice, const NextSerial& nextSerial);
// The same within the lines of one trade date, leaving earlier classes alone.
void SETBF_FLAG_RIR2(RirClientJdp& work, const QString& code, const QString& scrip, const QString& optionType,
                     std::optional<double> strikePrice, const QDate& tradeDate, const NextSerial& nextSerial);

}  // namespace velto::reports::fifo
