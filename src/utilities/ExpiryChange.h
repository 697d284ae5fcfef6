#pragma once

#include "CheckedRewrite.h"

#include <QDate>

namespace velto::utilities {

struct ExpiryChangeRequest {
    QString exchange;
    QString instrumentType;
    QDate oldExpiry, newExpiry;  // invalid: none given
};

// "Expiry Update": every contract of an instrument type on an exchange moved
// from one expiry to another, with the names that carry it, in the contract
// master, the trade book, the closing prices, the stock ledger and the
// position-file rows, in one transaction.
class ExpiryChange {
public:
    explicit ExpiryChange(Session& s) : s_(s) {}

    // Whether the exchange's contract master knows the expiry, of any type
    // (the test of the old expiry's box).
    bool expiryExists(const QString& exchange, const QDate& expiry) const;

    // Refused when a date is missing, the old expiry matches none of the
    // type's contracts, a trade of it is closed out, the type's symbols
    // exist for the new expiry already, or the earliest day it would change
    // is locked; else NotRun.
    RewriteResult check(const ExpiryChangeRequest& request) const;
    // Checks again, then changes; `caption` hears of each step before it runs.
    RewriteResult run(const ExpiryChangeRequest& request, const std::function<void(const QString&)>& caption = {});

private:
    QDate earliestChangedDay(const ExpiryChangeRequest& request) const;

    Session& s_;
};

}  // namespace velto::utilities
