#pragma once

#include "TradeConfirmationQuery.h"
#include "platform/reports/Report.h"

#include <memory>

namespace velto::contracts {

// How the confirmation is laid out: by date and contract ("COCONFIRM",
// optionally a page per client) or by contract and date ("COCONFIRMDATE").
struct ConfirmationLayout {
    bool dateContractWise = true;
    bool pageBreak = false;
};

// The report of the confirmation rows in the layout chosen, with its date
// range printed.
std::shared_ptr<report::Report> showcoconf(const Session& s, const ConfirmationRequest& request,
                                           const ConfirmationLayout& layout);

// Paper of the dot-matrix printers, in the layouts' own units: length, width.
inline constexpr int kConfirmPaperLength = 2400;
inline constexpr int kConfirmPaperWidth = 4000;
inline constexpr int kConfirmDatePaperWidth = 3500;

// The page files of confirmations: 60 lines a page at 15 characters per inch.
inline constexpr report::TextExport kConfirmationText{.linesPerPage = 60, .charactersPerInch = 15};

}  // namespace velto::contracts
