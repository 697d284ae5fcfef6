/*
 * Collects rows and writes them through a fresh table writer whenever rowsPerChunk_ of them are
 * pending.
 */
#include "RowBatch.h"

namespace velto::masters {

RowBatch::RowBatch(db::Connection& c, loader::TableName table, QStringList columns, int rowsPerChunk)
    : c_(c), table_(std::move(table)), columns_(std::move(columns)), rowsPerChunk_(rowsPerChunk) {}

void RowBatch::add(const QVariantList& row) {
    pending_.append(row);
    if (pending_.size() >= rowsPerChunk_)
        flush();
}

// Must be called once more after the last add: with chunks of 500, 1200 rows leave 200 pending.
void RowBatch::flush() {
    if (pending_.isEmpty())
        return;
    loader::TableWriter writer(c_, table_, columns_);
    for (const QVariantList& row : std::as_const(pending_)) {
        for (const QVariant& value : row)
            writer.value(value);
        writer.endRow();
    }
    writer.finish();
    pending_.clear();
}

}  // namespace velto::masters
