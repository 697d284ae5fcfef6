#pragma once

#include "PaymentControl.h"

#include <vector>

namespace velto::reports::paycontrol {

// Figures of the report, summed per client (or taken row by row) over
// their own tables. `from` names the client's CUPARTYMST row `p`: the client
// himself, or the clearing member for the firm's own margin and MTM.
// Figures over the same lines share one pass, each summing its own.
struct Figure {
    QString column;  // the amount it fills
    QString value;   // an aggregate when grouped, else a row's value
};
struct Component {
    std::vector<Figure> figures;
    QString from;
    QStringList conditions;
    db::Params params;  // the marks of the figures' values, the lines' FROM, then the conditions'

    // A component over a day's trades or a whole ledger sums its lines per
    // client code first and meets the client master only with those sums:
    // `lines` is the lines' FROM, `lineKey` their client code and
    // `lineConditions` their own tests (marked in `params` after the
    // figures' and the lines'); `from` is then the master row `p` alone, and `conditions`
    // test it without marks. Empty `lines`: the figures sum over `from`.
    QString lines, lineKey;
    QStringList lineConditions;

    // The columns the selection filters; empty: that filter is not applied.
    QString exchangeColumn, clientColumn, branchColumn, groupColumn;
    bool grouped = true;
    bool dropZero = true;  // a group whose only figure is 0 adds no row
};

// The figures of the report `r` asks for, in the order they are united.
// `today` is the server's day as dayNumberSql counts it, for debit days.
std::vector<Component> paymentComponents(const Session& s, const PaymentControlRequest& r, qint64 today);

// The amount columns of the report's union, in order.
QStringList amountColumns(PaymentControlKind kind);

}  // namespace velto::reports::paycontrol
