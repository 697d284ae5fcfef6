#include "RowBatch.h"

namespace velto::masters {

RowBatch::RowBatch(db::Connection& c, QString table, QStringList columns, int rowsPerStatement)
    : c_(c), table_(std::move(table)), columns_(std::move(columns)), rowsPerStatement_(rowsPerStatement) {}

void RowBatch::add(const QVariantList& row) {
    pending_.append(row);
    if (pending_.size() >= rowsPerStatement_)
        flush();
}

void RowBatch::flush() {
    if (pending_.isEmpty())
        return;
    const QString placeholders = QLatin1Char('(') +
                                 QStringList(columns_.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                                 QLatin1Char(')');
    QStringList values;
    db::Params params;
    for (const QVariantList& row : pending_) {
        values << placeholders;
        for (const QVariant& value : row)
            params.add(value);
    }
    c_.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                   .arg(table_, columns_.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
               params);
    written_ += pending_.size();
    pending_.clear();
}

}  // namespace velto::masters
