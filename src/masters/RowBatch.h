#pragma once

#include "platform/db/Connection.h"

#include <QStringList>
#include <QVariantList>

namespace velto::masters {

// Inserts rows many to a statement, so that a file of thousands of lines
// costs tens of round trips, not thousands. Rows go in when a statement is
// full and at flush(); the caller's transaction holds them.
class RowBatch {
public:
    // `table` qualified; each row gives `columns` in order.
    RowBatch(db::Connection& c, QString table, QStringList columns, int rowsPerStatement = 250);

    void add(const QVariantList& row);
    void flush();
    qint64 written() const { return written_; }

private:
    db::Connection& c_;
    QString table_;
    QStringList columns_;
    int rowsPerStatement_;
    QList<QVariantList> pending_;
    qint64 written_ = 0;
};

}  // namespace velto::masters
