#pragma once

#include "PaymentControl.h"
#include "platform/reports/Report.h"

#include <memory>

namespace velto::reports::paycontrol {

// The report types of "Payment Control Report"; Report II has one layout.
enum class PaymentLayout { Default, Type4 };

inline constexpr report::TextExport kPaymentControlText{.linesPerPage = 60, .charactersPerInch = 12};

// The report's rows as they are read, for the layouts and the grid.
report::RowSource paymentControlRows(const Session& s, const PaymentControlRequest& request);

// "Report Date: 12-Mar-2024  Financial Date: 31-Mar-2024".
QString paymentControlDates(const PaymentControlRequest& request);

// The report laid out as "PCR" or "PCR_NAR_JUV" (the standard report, its
// dates in "dtrange"), or as "PCR_JUV" (Report II, `layout` unread).
std::shared_ptr<report::Report> paymentControlReport(const Session& s, const PaymentControlRequest& request,
                                                     PaymentLayout layout = PaymentLayout::Default);

}  // namespace velto::reports::paycontrol
