#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace velto::demo {

// One contract of the exchange's month: its contract master line and its
// closing-price line are written from it.
struct ContractRow {
    QString instrumentType;  // "FUTCUR", "OPTCUR"
    QString symbol;
    QDate expiry;
    double strikePrice = 0;
    QString optionType;  // "CE", "PE"; empty for a future
    double closingPrice = 0;
};

// NSE contract master: 7 comma-separated fields, the exchange's token, the
// instrument type, the symbol, the expiry (dd-mm-yyyy), the strike, the
// option type ("XX" for a future) and the token of the underlying.
QByteArray nseContractLine(const ContractRow& contract, int token);

// NSE closing-price (CN) file: 19 fields, the day (dd-mm-yyyy), the
// instrument type, the symbol, the expiry, the strike, the option type ("FF"
// for a future), the day's open, high, low and close and the exchange's
// figures of the day, the settlement price last.
QByteArray nseClosingPriceLine(const QDate& day, const ContractRow& contract);

// The central bank's reference-rate file "CCRSett_prce_DDMMYYYY.csv": a
// heading, then day, instrument, pair, expiry, strike and rate.
QByteArray referenceRateHeading();
QByteArray referenceRateLine(const QDate& day, const QString& pair, const QDate& expiry, double rate);

}  // namespace velto::demo
