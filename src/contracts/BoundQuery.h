#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace velto::contracts {

// A query with its values, handed from the window that builds it to the one
// that runs it (a report, a grid), so that no value ever travels as SQL text.
struct BoundQuery {
    QString sql;
    db::Params params;

    db::Query open(db::Connection& connection) const { return connection.query(sql, params); }
};

}  // namespace velto::contracts
