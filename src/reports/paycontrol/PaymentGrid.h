#pragma once

#include "platform/reports/RowSource.h"

#include <QStringList>
#include <vector>

namespace velto::reports::paycontrol {

// The payment control grid: its data rows, a total row after each branch
// and the grand total, each with the seventeen cells of the columns
// "Branch" to "Uncleared Cheque".
enum class PaymentGridRowKind { Data, BranchTotal, GrandTotal };

struct PaymentGridRow {
    PaymentGridRowKind kind;
    QStringList cells;
};

struct PaymentGrid {
    QString title;  // "Payment Control Report    " and the exchange
    std::vector<PaymentGridRow> rows;
};

// The headings of the seventeen columns.
const QStringList& paymentGridHeadings();

// The grid of the report's rows, in the order they come (branch by branch);
// no total rows when there are no rows.
PaymentGrid paymentControlGrid(const report::RowSource& rows, const QString& exchange);

}  // namespace velto::reports::paycontrol
