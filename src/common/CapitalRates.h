#pragma once

#include <QString>

namespace velto {

struct SiblingDatabase;

// A scrip's price and haircut in the capital-market back office, as the
// deposit's capital stock and the interest run's collateral both value it.
// The fragments use the aliases R (RATEFILE), C (CLGRATE) and S (the
// capital market's SHAREMST, joined by the caller).
namespace capitalRates {

// LEFT JOINs of RATEFILE R and CLGRATE C for `scrip` at the NN settlement and
// the BR settlement, each an SQL expression: "?" bound by the caller, or a
// column of the caller's own tables.
QString join(const SiblingDatabase& nse, const QString& scrip, const QString& nnSettlement,
             const QString& brSettlement);

// The closing rate of the NN settlement, else the clearing rate of the BR
// one; 0 when neither has one.
QString price();

// The haircut in percent: the settlement's RATE_VAR, the clearing rate's,
// the scrip master's VARIANCE, else the full value.
QString variance();

}  // namespace capitalRates
}  // namespace velto
