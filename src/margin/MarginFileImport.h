#pragma once

#include "MarginImportRequest.h"
#include "common/Session.h"

namespace velto::margin {

// "Proceed" of "Margin File Import" without a window: the entry checks, each
// named file through the reader of its exchange and kind, then the codes of
// the day left without a client. Each file loads in a transaction of its own;
// a refused file does not stop the next, an error ends the run.
class MarginFileImport {
public:
    explicit MarginFileImport(const Session& s) : s_(s) {}

    MarginImportResult run(const MarginImportRequest& request, const MarginProgress& progress = {});
    // The readers of the request's files alone, without the entry checks and
    // the list of codes left without a client: a reader of the screen run on
    // its own. Answers false when an error ended it.
    bool readFiles(const MarginImportRequest& request, MarginImportResult& result, const MarginProgress& progress = {});

private:
    const Session& s_;
};

}  // namespace velto::margin
