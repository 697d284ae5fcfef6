#pragma once

#include "Session.h"

#include <QList>
#include <QStringList>

namespace velto {

// Whether contracts expiring on or after the date occur more than once for
// one exchange. Every exchange is examined whatever `exchange` says: callers
// refuse to compute over any duplicated contract.
bool HasDuplicateContracts(const Session& s, const QString& dateText, const QString& exchange);
// Whether a contract, strike price and option type has more than one
// closing price on the date for the exchange.
bool HasDuplicatePrices(const Session& s, const QString& dateText, const QString& exchange);

// The duplicates that the duplicate-entry window lists.
enum class DuplicateKind {
    Contract,     // every copy of a contract of the exchange but the one stored last
    ShortCode,    // every holder of a short code that more than one client holds
    ClosingRate,  // contracts with more than one closing price on the date
    UserId,       // exchange user ids stored twice with the same kind
    Settings,     // accounts with twin settings rows on the exchange, and the columns the twins differ in
};

struct DuplicateList {
    QStringList columns;
    QList<QStringList> rows;
};

// `dateText` ("dd-mm-yyyy") counts only for closing rates: empty lists nothing.
DuplicateList listDuplicates(const Session& s, DuplicateKind kind, const QString& exchange, const QString& dateText);

}  // namespace velto
