#pragma once

#include "Values.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace velto::db {

// What a writing statement puts into the table it writes, as far as its
// text tells: the values bound to a column by a mark of their own ("?" or
// ":name") or written as quoted text. A value made by an expression is not
// known, nor is a bound NULL: both are invalid QVariants.
struct WrittenValues {
    QString owner;        // upper case; empty when the statement names the table alone
    QString table;        // upper case
    QStringList columns;  // upper case, as the statement lists them; empty: the table's, in order
    QList<QVariantList> rows;
};

// The values of an INSERT (its rows of VALUES, or the list its SELECT
// gives) or of an UPDATE's SET; nothing for any other statement.
std::optional<WrittenValues> writtenValues(const QString& sql, const Params& params);

}  // namespace velto::db
