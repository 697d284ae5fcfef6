#pragma once

#include "PaymentControl.h"

#include <vector>

namespace velto::reports::paycontrol {

// One figure of the report, summed per client (or taken row by row) over
// its own tables. `from` names the client's CUPARTYMST row `p`: the client
// himself, or the clearing member for the firm's own margin and MTM.
struct Component {
    QString column;  // the amount it fills
    QString value;   // an aggregate when grouped, else a row's value
    QString from;
    QStringList conditions;  // their marks bound by `params`, in order
    db::Params params;
    // The columns the selection filters; empty: that filter is not applied.
    QString exchangeColumn, clientColumn, branchColumn, groupColumn;
    bool grouped = true;
    bool dropZero = true;  // a group whose value is 0 adds no row
};

// The figures of the report `r` asks for, in the order they are united.
// `today` is the server's day as dayNumberSql counts it, for debit days.
std::vector<Component> paymentComponents(const Session& s, const PaymentControlRequest& r, qint64 today);

// The amount columns of the report's union, in order.
QStringList amountColumns(PaymentControlKind kind);

}  // namespace velto::reports::paycontrol
