#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <functional>

namespace velto::commodity {

struct WarehouseImportRequest {
    QString path;
    bool batch = false;
    // Called with the number of lines read so far.
    std::function<void(qint64)> progress;
};

// Adds the codes of a warehouse code file (see WarehouseCodeReader) that
// NCDEX has no warehouse of, as bare NCDEX warehouses, in one transaction;
// a code held for another exchange is still new for NCDEX. Existing rows are
// never changed. A file with a bad line adds nothing and names every one.
RunResult importWarehouseCodes(const Session& s, const WarehouseImportRequest& request);

}  // namespace velto::commodity
