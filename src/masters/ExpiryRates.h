#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::masters {

// The closing rates of symbols on an expiry day (CUSYMBOLCLOSPRICE), per
// day and exchange, at which the futures expiring that day settle.

struct SymbolRate {
    QString symbol;
    double rate = 0;
};

struct ExpiryRateList {
    bool stored = false;  // the day's stored rates; else the symbols to give rates to
    QList<SymbolRate> rates;
};

// The day's stored rates of the exchange (a rate without value as 0); when
// there are none, the day's contract symbols.
ExpiryRateList expiryRates(const Session& s, const QDate& day, const QString& exchange);

// Each symbol of at most six characters with a contract of the exchange
// expiring on the day or later, at 0, whatever rates are stored.
ExpiryRateList contractSymbols(const Session& s, const QDate& day, const QString& exchange);

// Replaces the day's rates of the exchange with `rates`, in one transaction.
// A rate of 0 is no rate: it is not stored, so the futures posting still
// finds the symbol without one. Answers how many were stored.
int saveExpiryRates(const Session& s, const QDate& day, const QString& exchange, const QList<SymbolRate>& rates);

}  // namespace velto::masters
