#pragma once

#include "ClientRecord.h"
#include "common/Session.h"

#include <optional>

namespace velto::clients {

// The clients of CUPARTYMST, as the client master reads and writes them.
// Writes run inside the caller's transaction.
class ClientRepository {
public:
    explicit ClientRepository(const Session& s);

    // The client's row, every column the client master holds; codes are
    // compared exactly.
    std::optional<ClientRecord> find(const QString& code) const;
    bool exists(const QString& code) const;

    // Updates the client's row with the record's columns, or adds the row
    // when there is none. Columns the record does not assign keep what is
    // stored (a new row has them NULL).
    void write(const ClientRecord& record);

    // The companion margin account `account` of the client: a party named
    // `prefix` ("SM-" or "DM-") and the client's name, in the debtors' group,
    // with the client's branch. Added only when no party has the code: an
    // existing one is never changed. True when it was added.
    bool addCompanion(const QString& account, const QString& prefix, const ClientRecord& client);

    void remove(const QString& code);

private:
    const Session& s_;
    ColumnLimits limits_;
};

}  // namespace velto::clients
