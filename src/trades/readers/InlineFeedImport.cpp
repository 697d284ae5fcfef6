/*
 * Builds the load sequence in prepare(), which must come first because run() feeds the derived
 * class's feed through it.
 */
#include "FeedImports.h"

namespace velto::trades {

void InlineFeedImport::prepare(ImportContext& context) {
    sequence_ = std::make_unique<BulkLoadSequence>(context, rawTable_);
    sequence_->prepare();
}

ReaderResult InlineFeedImport::run(ImportContext& context) { return sequence_->runInline(feed(context)); }

}  // namespace velto::trades
