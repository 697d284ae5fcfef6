#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QList>
#include <optional>

namespace velto::trades {

// An entry of CUREVERSE_CODE is keyed by a client code as the exchange's
// file gives it, or by a terminal user id; the other key column stays empty.
enum class ReverseKey { Code, UserId };

struct ReverseCodeEntry {
    QString code, userId, reverse, exchange;
};

// The reverse-code table: per exchange, the code that receives the reverse
// trades of a client code's or a terminal user id's trades. One entry per
// key: a save replaces the reverse code of an existing entry.
class ReverseCodeMaster {
public:
    explicit ReverseCodeMaster(Session& s) : s_(s) {}

    // The entries of an exchange.
    QList<ReverseCodeEntry> list(const QString& exchange) const;
    // The reverse code of the entry of `key`, if there is one.
    std::optional<QString> reverseOf(ReverseKey by, const QString& key, const QString& exchange) const;
    // One transaction: "Successfully Updated " for an existing entry,
    // "Successfully Save" for a new one.
    RunResult save(ReverseKey by, const QString& key, const QString& reverse, const QString& exchange);
    // " Code  Deleted" when an entry went, "Nothing to delete" when none matched.
    RunResult remove(ReverseKey by, const QString& key, const QString& exchange);

private:
    Session& s_;
};

}  // namespace velto::trades
