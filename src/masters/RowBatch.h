#pragma once

#include "platform/loader/BulkLoader.h"

#include <QStringList>
#include <QVariantList>

namespace velto::masters {

// Rows of an import kept until a chunk is full, then handed to the bulk
// loader's table writer in one go: the file is read a chunk at a time while
// nothing is pending on the connection, and memory stays bounded. The
// caller's transaction holds the rows.
class RowBatch {
public:
    // Each row gives `columns` in order.
    RowBatch(db::Connection& c, loader::TableName table, QStringList columns, int rowsPerChunk = 500);

    void add(const QVariantList& row);
    void flush();

private:
    db::Connection& c_;
    loader::TableName table_;
    QStringList columns_;
    int rowsPerChunk_;
    QList<QVariantList> pending_;
};

}  // namespace velto::masters
