#pragma once

#include "CheckList.h"
#include "common/Session.h"

#include <memory>

namespace velto::report {
class Report;
}

namespace velto::brokerage {

// The client slabs of an exchange as the brokerage slab list shows them: the
// firm-wide slabs ("COMMON") never. Columns: an empty one to click, CLIENT,
// DATEFROM, DATETO, BROKTYPE, SYMBOL, FIXED, MINIMUM, FIXEDBROKSALE; only
// the clients whose code begins with `prefix` (taken literally) when given.
CheckList slabListQuery(const Session& s, const QString& exchange, const QString& prefix);

// The report "Cl_Brok" of every client's slabs of the exchange, without the
// sale rate.
std::shared_ptr<report::Report> slabListReport(const Session& s, const QString& exchange);

// Its text print: 12 characters an inch, 60 lines a page.
inline constexpr int kSlabListCpi = 12;
inline constexpr int kSlabListLines = 60;

}  // namespace velto::brokerage
