#pragma once

#include "CustodianDay.h"
#include "common/Session.h"
#include "contracts/BoundQuery.h"
#include "platform/reports/Report.h"

#include <memory>

namespace velto::contracts::custodian {

// The custodial notes of a day as the printing screen reports and lists them:
// one row per numbered contract line and trade quantity (trades of one line
// with equal quantities fold into one row), with the line's charges where the
// custodial posting wrote them, in contract order. 38 columns, TRADE_DATE to
// CUST_STAMP; SETTNO is empty and CONTRACT holds the instrument's first three
// letters, which `noteReportData` completes.
BoundQuery noteReportQuery(const Session& s, const CustodianDay& day);

// The rows of `noteReportQuery` with SETTNO (the expiry's MMYYYY) and CONTRACT
// (symbol, expiry as "23AUG", instrument) filled.
report::ReportData noteReportData(const Session& s, const CustodianDay& day);

// ... in the layout "CONTFO_CUST_RP": a note per client, a line per row, the
// note's totals.
std::shared_ptr<report::Report> noteReport(const Session& s, const CustodianDay& day);

// The text page file of the report: 42 lines a page at 15 characters an inch.
inline constexpr report::TextExport kNotePageFile{.linesPerPage = 42, .charactersPerInch = 15};

}  // namespace velto::contracts::custodian
