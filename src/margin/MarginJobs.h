#pragma once

#include "MarginFileLoad.h"

namespace velto::margin {

// The firms whose imports take steps of their own, told once from the
// company's name and its three-letter prefix.
struct MarginFirm {
    bool qutav = false;                 // "QUTAV*": custodial participants first
    bool xupen = false;                 // "XUPEN*"
    bool bseShortYear = false;          // prefix "COR", "VUD" or "XUP*": BSE files dated DD-MM-YY
    bool opensCustomerPosting = false;  // "COR*", "XUPEN*"

    static MarginFirm of(const QString& companyName, const QString& compPrefix);
    bool custodial() const { return qutav || xupen; }
};

// The files a run reads, in the order its readers run, each with its layout,
// table and chain of client-code steps: the dispatch table of the import.
// `mcxMemberId` is the firm's own trading-member id at MCX-SX.
QList<MarginFileJob> marginJobs(const MarginImportRequest& request, const QString& mcxMemberId);

}  // namespace velto::margin
