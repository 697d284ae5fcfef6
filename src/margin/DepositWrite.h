#pragma once

#include "DepositLookups.h"

namespace velto::margin {

// The clients' figures into their margin rows of the day (every file type
// but the MG16 and MG17 rows, which are no deposit rows): written into a
// work table in bulk, then moved by a fixed number of statements.
class DepositWrite {
public:
    DepositWrite(const Session& s, const DepositRequest& r, const schema::Table& margins);

    // The deposit and its breakdown, then the deposit capped at the margin
    // (a row without a margin keeps it uncapped).
    void deposits(const QString& clients, const ClientParts& parts);
    // The T-day sum, then the day's MTM loss added to a deposit short of its
    // margin where that sum is not negative, then the cap again.
    void tDay(const QString& clients, const ClientParts& parts);
    // The firm's own accounts (file codes "PRO" and at least one more
    // character, case as typed) of the day's MG13 rows deposit their margin.
    void ownAccountsAtMargin();

    static void prepare(const Session& s);

private:
    // Every client of `clients` with his values, in the work table.
    void fill(const QString& clients, const ClientParts& parts, bool tDay);
    // " WHERE" the day's deposit rows of the work table's clients.
    QString dayRows() const;
    db::Params dayParams() const;

    const Session& s_;
    const DepositRequest& r_;
    const QString margins_;
};

}  // namespace velto::margin
