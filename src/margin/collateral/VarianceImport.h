#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

namespace velto::margin {

// How the NSE VaR file's records find their scrips.
enum class VarianceBasis {
    Isin,       // by ISIN, narrowed to the valid-scrip list when it holds any
    NseSymbol,  // by NSE symbol and series
};

struct NseVarianceRequest {
    QString path;
    VarianceBasis basis = VarianceBasis::Isin;
    bool mergeBeIntoEq = true;  // on the symbol basis: BE records set the EQ scrip
    bool batchMode = false;
};

// The collateral percentages of the scrip master from the exchanges' files.
// Each import is one transaction: a bad line or an error leaves every
// percentage as it was. `rows` is what "Update Scrip" shows: the records
// applied, matched or not.
class VarianceImport {
public:
    explicit VarianceImport(const Session& s) : s_(s) {}

    // The NSE VaR file: every scrip reset to 0, then set from the records
    // that name it, the later record winning; the file's day is noted once.
    RunResult nse(const NseVarianceRequest& request) const;
    // The BSE haircut workbook: fills the scrips still at 0 by BSE symbol.
    RunResult bse(const QString& path) const;
    // The valid margin scrip list replaces the one kept.
    RunResult validScrips(const QString& path) const;

private:
    const Session& s_;
};

}  // namespace velto::margin
