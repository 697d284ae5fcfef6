#pragma once

#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::reports::paycontrol {

inline const QString kAllExchanges = QStringLiteral("All");

// The two reports over the same figures: the payment control report, with
// debit days and unreleased vouchers, and Report II, with additional margin
// and the commodity exchanges' margin values.
enum class PaymentControlKind { Standard, ReportII };

// What the dealing desk selects; an empty text filters nothing.
struct PaymentControlRequest {
    QDate tradeDate;      // every "day" figure is taken on it
    QDate financialDate;  // the ledger balances run up to it
    QString exchange = kAllExchanges;
    QString client, branch, group;
    bool plOnLastTradingDate = false;  // bill P/L value-dated on the trade date only
    PaymentControlKind kind = PaymentControlKind::Standard;
    bool orderByName = false;  // Report II: by name, else by code
};

// The bound query of the report's rows, one per client: BRANCH, GROUPCLIENT,
// PARTY_CD, NAME, VOUCHER, PROFIT_LOSS, NET_BAL, INITMARGIN, CASH_MARGIN,
// TURNOVER, EXPOSURE, MTM, BROK, OPBAL, then DEBIT_DAYS, UNRELVOU and
// ADDMARGIN (always 0), or for Report II ADDMGN.
struct PaymentControlQuery {
    QString sql;
    db::Params params;
    QStringList columns;
};

class PaymentControl {
public:
    // Refreshes the session's work tables (nothing else is written) and
    // returns the query for the caller to open. Must run outside a
    // transaction: the work tables are remade.
    static PaymentControlQuery query(const Session& s, const PaymentControlRequest& request);
};

}  // namespace velto::reports::paycontrol
