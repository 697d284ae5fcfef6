#include "PositionQuery.h"

#include "common/Session.h"
#include "platform/db/DayNumber.h"

namespace velto::reports::positions {

namespace {

db::FieldKind kindOf(const QVariant& constant) {
    switch (constant.metaType().id()) {
    case QMetaType::QDate:
        return db::FieldKind::Date;
    case QMetaType::QString:
        return db::FieldKind::Text;
    default:
        return db::FieldKind::Number;
    }
}

// A day as a layout reads it: a statement may give it as its day number
// (db::dayFromNumber), which a register of 100,000 trades reads far faster
// than the server driver's stamps.
QVariant dayOf(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.isNull() ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(db::dayFromNumber(v));
    default:
        return v.isNull() ? v : QVariant(db::toDate(v));
    }
}

}  // namespace

report::RowSource streamedRows(const Session& session, const SqlText& sql, const QStringList& fields,
                               std::vector<db::FieldKind> kinds, const QVariantList& constants) {
    const qsizetype width = fields.size() - constants.size();
    // The reading keeps a copy of the kinds, the row source takes them: made one after the other.
    auto read = [&session, sql, kinds, width, constants](const report::RowSource::Sink& sink) {
        auto rows = session.db().query(sql.text, sql.params);
        QVariantList row;
        while (rows.next()) {
            row.clear();
            for (int i = 0; i < width; ++i) {
                const QVariant v = rows.rawValue(i);
                // Both engines hand days back as days, whatever they store; read
                // without a time zone, which a page of thousands of days
                // would otherwise look up on every one.
                row << (kinds[i] == db::FieldKind::Date ? dayOf(v) : v);
            }
            row << constants;
            sink(row);
        }
    };
    return report::RowSource(fields, std::move(read), std::move(kinds));
}

report::RowSource PositionQuery::rows(const Session& session) const {
    std::vector<db::FieldKind> kinds;
    for (const QString& c : columns)
        kinds.push_back(dateColumns.contains(c)   ? db::FieldKind::Date
                        : textColumns.contains(c) ? db::FieldKind::Text
                                                  : db::FieldKind::Number);
    for (const QVariant& v : constantValues)
        kinds.push_back(kindOf(v));
    return streamedRows(session, sql, columns + constantFields, std::move(kinds), constantValues);
}

}  // namespace velto::reports::positions
