#pragma once

#include "CheckedRewrite.h"

#include <QDate>

namespace velto::utilities {

struct TradeDeletionRequest {
    QString exchange;
    QDate tradeDate;         // invalid: none given
    QString userId;          // empty: every terminal user id
    bool custodian = false;  // the custodian trade book instead of the trade book
};

// "Transaction Deletion": a day's imported trades of an exchange, optionally
// of one terminal user id, with the day's import tables; the brought and
// carried forward and the closed-out rows stay. One transaction: the import
// tables are emptied inside it, and those left empty are dropped after the
// commit, so that a failure never leaves the trades without their import.
class TradeDeletion {
public:
    explicit TradeDeletion(Session& s) : s_(s) {}

    // Refused when the date is missing or locked; else NotRun.
    RewriteResult check(const TradeDeletionRequest& request) const;
    // Checks again, refuses a day with posted trades, then deletes.
    // `caption` hears of each table before its statement runs.
    RewriteResult run(const TradeDeletionRequest& request, const std::function<void(const QString&)>& caption = {});

private:
    QStringList dayTables(const TradeDeletionRequest& request) const;

    Session& s_;
};

struct ContractDeletionRequest {
    QString exchange;
    QDate from;              // on and after; invalid: none given
    bool custodian = false;  // the custodian registers instead of the ordinary one
};

// "Contracts Deletion": every client's contract-note numbers of an exchange
// from a day on, in one transaction.
class ContractDeletion {
public:
    explicit ContractDeletion(Session& s) : s_(s) {}

    // Refused when the date is missing or locked; else NotRun.
    RewriteResult check(const ContractDeletionRequest& request) const;
    RewriteResult run(const ContractDeletionRequest& request, const std::function<void(const QString&)>& caption = {});

private:
    Session& s_;
};

}  // namespace velto::utilities
