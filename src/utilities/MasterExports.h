#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <optional>

namespace velto::utilities {

// The client master and the exchange user ids written as comma-separated
// text for outside systems: UTF-16 little-endian with a byte-order mark, CR
// LF, no header and no quoting: a comma or a line end inside a value is
// written as a blank, so that a record keeps its fields on its one line for
// the systems that split it there. `path` is the file without its ".txt".
// Refused, writing nothing, when the path is blank or its folder does not
// exist; a file of that name is replaced only once written whole.

// One "1" record per client (code, name, branch or "HO", group client), the
// clients being the "Sundry" group's accounts whose names begin neither
// with "SM-" nor "DM-"; then one "2" record per exchange row of their
// settings (code, exchange, short code).
RunResult exportClientMaster(const Session& s, const QString& path);

// One record per row of the exchange user-id table: exchange, branch code,
// client id, record type, station, pro client.
RunResult exportUserIds(const Session& s, const QString& path);

// Why `path` (a file without its ".txt") cannot be written: blank ("Not A
// Valid File Name") or without an existing folder ("Not A Valid File Path"),
// title "Validate", warning icon.
std::optional<ui::Message> exportPathRefusal(const QString& path);

// The ledger balance of every account and exchange as at `asOn` (credit
// less debit, zero balances kept), after a line "As On Date  dd-mm-yyyy":
// code, balance in the database's text form (".5"), exchange, in code
// order; one exchange's lines, or every exchange's for "All".
RunResult exportFinancialBalances(const Session& s, const QDate& asOn, const QString& exchange, const QString& path);

// The path a window proposes: `prefix` and the server's date as ddmmyyyy,
// in the application folder.
QString proposedExportPath(const Session& s, const QString& prefix);

}  // namespace velto::utilities
