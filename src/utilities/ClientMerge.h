#pragma once

#include "CheckedRewrite.h"

#include <QDate>

namespace velto::utilities {

struct MergeRequest {
    QString exchange;
    QDate from, to;    // both days included
    QString fromCode;  // whose records move away
    QString toCode;    // who receives them
    QString contract;  // empty: every contract
};

// "Client Merging": one client's trades, ledger lines, bills, stock rows,
// margins, vouchers and contract-note rows of an exchange and a date range
// re-labelled to another client, in one transaction. A contract narrows the
// trades and the stock rows to it.
class ClientMerge {
public:
    explicit ClientMerge(Session& s) : s_(s) {}

    // Refused when a code is empty or no client, the contract does not split
    // into a symbol and an expiry, or "Date From" is locked; else NotRun.
    RewriteResult check(const MergeRequest& request) const;
    // Checks again, then merges.
    RewriteResult run(const MergeRequest& request, const std::function<void(const QString&)>& caption = {});

private:
    Rewrite rewriteFor(const MergeRequest& request) const;

    Session& s_;
};

}  // namespace velto::utilities
