#pragma once

#include "ImportParams.h"
#include "readers/TradeImportProcedure.h"

#include <memory>
#include <vector>

namespace velto::trades {

// Where the "JOV" box matters to a row of the dispatch.
enum class JovCondition { Any, Ticked, Unticked };

// One exchange's procedure on a row: with "Using Speedy Import" ticked the
// first, else the second (the same when the row has one procedure).
struct DispatchRoute {
    const char* exchange;  // nullptr: any exchange the routes before it do not name
    const char* speedy;
    const char* plain = nullptr;  // nullptr: as `speedy`
};

// A row of the import screen's dispatch table: the file types it takes (or,
// with `noneOf`, every type but those), the "JOV" condition and the
// procedure of each exchange it serves.
struct DispatchRow {
    std::vector<FileType> types;
    bool noneOf = false;
    JovCondition jov = JovCondition::Any;
    std::vector<DispatchRoute> routes;
};

// The table in its order of evaluation. The file types are exclusive, so
// at most one row holds for a run; where none holds no procedure runs.
const std::vector<DispatchRow>& dispatchTable();

// The rows (numbered from 1) whose condition holds for a run.
std::vector<int> rowsHolding(const ImportParams& params);

// The procedure the table chooses for a run's exchange, file type and check
// boxes; empty when no row holds. Row 1, "US", goes to qajimp for NSE and
// to QAJIMP_BSE for the other exchanges.
QString dispatchedProcedure(const ImportParams& params);

// The procedure of that name; nothing for one not built in this version.
std::unique_ptr<TradeImportProcedure> makeProcedure(const QString& name);

}  // namespace velto::trades
