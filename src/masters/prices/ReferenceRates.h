#pragma once

#include "ClosingPriceImport.h"
#include "common/RunResult.h"
#include "common/Session.h"

namespace velto::masters {

// The central bank's (RBI) reference rates of the cross-currency pairs'
// price currencies (RBIREFRATE), one per day and pair, whatever the exchange.
// The yen's is typed and imported per 100 yen and stored per yen; everything
// here that a person reads or types is per 100 yen.

struct ReferenceRate {
    QString symbol;   // "EURUSD", "GBPUSD", "USDJPY"
    double rate = 0;  // as typed: USDJPY per 100 yen
};

// The pairs whose rates are kept.
const QStringList& crossPairs();

// The rate as stored, from the rate as typed, and back.
double storedRate(const QString& symbol, double typed);
double typedRate(const QString& symbol, double stored);

// The day's rates; when it has none, the cross pairs of the company's list
// (TRNX_SYMB) at 0, in symbol order.
QList<ReferenceRate> showReferenceRates(const Session& s, const QDate& day);

// Replaces the day's rates by `rates` (those with a symbol), in one
// transaction, unless the day is locked for the user on the exchange.
RunResult saveReferenceRates(const Session& s, const QDate& day, const QString& exchange, const QString& userId,
                             const QList<ReferenceRate>& rates);

struct ReferenceRateRequest {
    QDate tradeDate;
    QString file;      // "CCRSett_prce_DDMMYYYY.csv"
    QString exchange;  // whose data lock applies
    QString userId;
    WhenImported whenImported = WhenImported::Ask;
    bool batchMode = false;
};

// Imports the day's rate file: its "FUTCUR" lines give date, pair (field 2)
// and rate (field 5, counted from 0). Only the day's rates of the three cross
// pairs are stored (the rupee pairs' lines carry none); a line of another
// day, a symbol that is no currency pair, or two rates of one pair, refuse
// the file and leave the rates as they were. The lines are few: they are
// read into memory, repeats dropped, and written in one transaction.
class ReferenceRateImport {
public:
    explicit ReferenceRateImport(const Session& s) : s_(s) {}
    RunResult run(const ReferenceRateRequest& request);

private:
    const Session& s_;
};

}  // namespace velto::masters
