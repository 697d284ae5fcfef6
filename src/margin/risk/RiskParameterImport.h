#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <functional>

namespace velto::margin {

struct RiskParameterImportRequest {
    QString exchange;  // as the exchange list names it: "BSE" and "USE" read their own variants
    QString path;
    QString fileDate;      // "dd-mm-yyyy", the day every row carries
    qint64 countFrom = 0;  // the count shown before: USE's imports go on from it
    bool batchMode = false;
    // Whether a file of another day than `fileDate` is to be loaded as of
    // `fileDate` (a clerk whose day's file is late); true for Yes. Without
    // it, as in the unattended batch, such a file is refused.
    std::function<bool(const ui::Message& question)> loadAnotherDay = {};
};

// `records` is what "Records" shows at the end: the rows written and the
// records counted without a row, added to the request's count for USE.
struct RiskParameterImportResult : RunResult {
    qint64 records = 0;
};

// Replaces an exchange's rows of the risk-parameter table with those of its
// SPAN file, in one transaction under one lock for every exchange (an NSE
// import also rewrites the MCX codes): a bad record, a refusal or an error
// leaves the table as it was. `progress` hears the count every 1,000 records.
class RiskParameterImport {
public:
    explicit RiskParameterImport(const Session& s) : s_(s) {}

    RiskParameterImportResult run(const RiskParameterImportRequest& request,
                                  const std::function<void(qint64)>& progress = {}) const;

private:
    RiskParameterImportResult load(const RiskParameterImportRequest& request, const QDate& fileDate,
                                   const std::function<void(qint64)>& progress) const;

    const Session& s_;
};

// The lock an import holds until its commit.
inline constexpr const char* kRiskParameterLock = "riskparams";

}  // namespace velto::margin
