#pragma once

#include "common/Session.h"

#include <QDate>
#include <QStringList>
#include <optional>

// Collateral is valued by joining the holdings to the stored prices on the
// scrip: a scrip with two price rows that a valuation reads (two days' files
// of a firm that keeps them dated, a file that lists the scrip twice) would
// count every holding of it once per row. Each valuation refuses, naming
// them, the scrips it would price twice.
namespace velto::collateral {

// The scrips a valuation prices: those a statement lists (one column of
// codes, its values bound by `params`); every scrip while it is empty.
struct HeldScrips {
    QString sql;
    db::Params params;
};

// SECURITYVALUEPRICE, of one price day where the valuation takes one:
// "Scrip X has N prices in SECURITYVALUEPRICE", one line per scrip with more
// than one row among those read.
QStringList twiceValuedScrips(const Session& s, const std::optional<QDate>& day, const HeldScrips& held = {});

// RATEFILE of the day, read per settlement kind ('N' for the NSE files, 'B'
// for BSE's): a scrip with two rows of one kind on the day.
QStringList twiceRatedScrips(const Session& s, const QDate& day, const HeldScrips& held = {});

}  // namespace velto::collateral
