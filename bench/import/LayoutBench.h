#pragma once

#include "trades/ImportParams.h"

#include <QString>

#include <functional>
#include <optional>

namespace velto::bench {

// The benchmark's day in another layout than the NSE file: the same trades,
// for the exchange that reads that layout.
struct LayoutBench {
    QString exchange;
    trades::FileType fileType;
    QString fileName;  // with the number of lines as %1
    std::function<void(const QString& path, qint64 lines)> generate;
    // Whether the layout has a line-by-line reader beside its bulk path
    // ("Using Speedy Import" clear): of the clearing files only TR01, whose
    // line reader also reads the day's TR02 lines.
    bool lineReader = false;
    // The file type the line reader is chosen by, where not `fileType`.
    std::optional<trades::FileType> lineFileType = {};
};

// "tr02" (the clearing corporation's TR02 file through the bulk loader's
// checks, and its lines through the TR01 line reader), "ncl-tr02" (NCL's TR02 file handed to the loader as data), "mcx"
// (MCX-SX's exchange file), "mcx-greek" (the Greek front end's MCX-SX file),
// "use" and "bse" (the two exchanges' two-sided files); none for anything
// else.
std::optional<LayoutBench> layoutBench(const QString& name);

}  // namespace velto::bench
