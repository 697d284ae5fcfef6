#include "LatestRow.h"

namespace velto {

namespace {

// `later`'s value of `column` is greater than `row`'s, an empty one the least.
QString greater(const QString& later, const QString& row, const QString& column) {
    return QStringLiteral("(%1.%3 > %2.%3 OR (%2.%3 IS NULL AND %1.%3 IS NOT NULL))").arg(later, row, column);
}

QString alike(const QString& later, const QString& row, const QString& column) {
    return QStringLiteral("(%1.%3 = %2.%3 OR (%1.%3 IS NULL AND %2.%3 IS NULL))").arg(later, row, column);
}

}  // namespace

QString laterRowSql(const QString& later, const QString& row, const QString& dateColumn, const QStringList& ties) {
    const QStringList columns = QStringList{dateColumn} + ties;
    // Column by column from the last: greater on it, or alike on it and
    // later by the columns after it.
    QString condition = greater(later, row, columns.last());
    for (qsizetype i = columns.size() - 2; i >= 0; --i)
        condition = QStringLiteral("(%1 OR (%2 AND %3))")
                        .arg(greater(later, row, columns[i]), alike(later, row, columns[i]), condition);
    return condition;
}

}  // namespace velto
