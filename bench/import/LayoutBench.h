#pragma once

#include "trades/ImportParams.h"

#include <QString>

#include <functional>
#include <optional>

namespace velto::bench {

// A clearing corporation's layout of the benchmark's day: the same trades,
// each the member's side of a line whose other side is another member's.
struct ClearingBench {
    trades::FileType fileType;
    QString fileName;  // with the number of lines as %1
    std::function<void(const QString& path, qint64 lines)> generate;
};

// "tr02" (the TR02 file through the bulk loader's checks) and "ncl-tr02"
// (NCL's TR02 file handed to the loader as data); none for anything else.
std::optional<ClearingBench> clearingBench(const QString& name);

}  // namespace velto::bench
