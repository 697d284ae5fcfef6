#pragma once

#include "CustodialMethod.h"
#include "common/Session.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <optional>

namespace velto::billing {

// A custodial client's settings as the run reads them, once for the day.
struct CustodialClient {
    QString code, name;
    QVariant decimals;    // STPDECIMAL_FO as stored
    bool rounds = false;  // STP_BROKROUND_FO "Y": cut() rounds, else it truncates
    QString includeStax;  // INCLUDE_STAX; empty reads as "N"
    bool trxnCharged = false, stampCharged = false, sebiCharged = false;  // CUST_TRXN_CHRG, ...
    QString gstState, branch, stateCode, gstRegNo;
    bool feeApplied = false, stampApplied = false;  // CUPARTYMST_FIXES of the exchange
};

// The trades of one client's contract line, side, same-day flag,
// instrument, multiplier and market (EXCH_NEW "BSE" or not), summed by the
// database in one grouped read of the day.
struct TradePart {
    QString client, contract, optionType, instrument, flag;
    double strike = 0;
    int sign = 1;  // +1 purchases, -1 sales
    double multiplier = 1;
    bool onBse = false;
    bool position = false;  // brought or carried forward ("BF", "CF")
    double absQty = 0, value = 0, qty = 0, absValue = 0, brokerage = 0, unitBrokerage = 0;
};

// What the run reads of the day before it works anything out.
struct CustodialDay {
    QHash<QString, CustodialClient> clients;
    QStringList missingClients;  // with trades, not in the client master
    QList<TradePart> parts;
    QHash<QString, double> lots;  // contract -> market lot, of the run's exchange

    static CustodialDay read(const Session& s, const QDate& day, const QString& exchange);
};

// cut(x): a client's decimals with his rounding, half away from zero or toward zero.
double cutTo(double x, int decimals, bool rounds);

}  // namespace velto::billing
