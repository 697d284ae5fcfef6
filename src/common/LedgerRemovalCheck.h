#pragma once

#include "LedgerPosting.h"

namespace velto::posting {

// Refuses (PartialRemoval) a removal from `table` whose rows (`condition`)
// take part of a stored posting: one whose lines the book holds more of
// than the removal takes.
void refusePartialRemoval(db::Connection& c, const QString& table, const QString& condition, const db::Params& params);

}  // namespace velto::posting
