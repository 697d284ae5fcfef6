#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <optional>

namespace velto::margin {

// A scrip of the collateral scrip master as its maintenance window edits it;
// the percentage and the limit as typed.
struct ScripFields {
    QString code, name, symbol, series, isin;
    QString variance;  // "Variance %"
    QString iliquid;   // "Y", "N" or empty
    QString limit;
    QString bseSymbol;
};

// The scrip of `code`; none when the master has no such scrip. Variance %
// reads "0.00" where none is stored.
std::optional<ScripFields> scripOf(const Session& s, const QString& code);

// Writes the scrip under its code, adding it when the master has none, in
// one transaction; a blank number is 0. A number that is no number, or a
// value its column cannot hold, refuses the save, naming the field. Without a
// code or an NSE symbol nothing is done and nothing said.
RunResult saveScrip(const Session& s, const ScripFields& scrip);

// Removes the scrip of `code`, refused while a deposit movement names it:
// its movements would vanish from the register, the stock status and the
// valuation. Without a code nothing is done and nothing said.
RunResult deleteScrip(const Session& s, const QString& code);

}  // namespace velto::margin
