#pragma once

#include "PriceFileReader.h"
#include "common/RunResult.h"
#include "common/Session.h"

namespace velto::margin {

struct ClosingRateRequest {
    PriceFile file = PriceFile::Pd;
    QDate tradeDate;
    QString path;
    bool mergeBeIntoEq = false;    // MD files only
    bool deleteForTheDay = false;  // only the day's prices are removed
    QString compPrefix;            // picks the firm's reader
    bool batchMode = false;
};

// The day's collateral prices from a price file into SECURITYVALUEPRICE
// and RATEFILE. The reader's deletion step and the file's lines are one
// transaction: a refused file, a bad line or an error leaves both tables as
// they were, with no completion message. `rows` is what the counter shows.
class ClosingRateImport {
public:
    explicit ClosingRateImport(const Session& s) : s_(s) {}

    RunResult run(const ClosingRateRequest& request) const;

private:
    RunResult load(const ClosingRateRequest& request, const PriceFileReader& reader) const;
    void removeDay(const ClosingRateRequest& request, const PriceFileReader& reader) const;

    const Session& s_;
};

}  // namespace velto::margin
