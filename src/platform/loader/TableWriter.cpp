/*
 * Checks the shape of each row and turns Qt values into the few kinds a RowSink takes, the
 * engine's bulk path being chosen once, in the constructor. A value is counted by next() before it
 * reaches the sink; endRow() demands a full row and finish() a closed one. After a successful
 * finish() the sink is gone, and that empty pointer marks the writer as finished: later writes
 * throw, and the destructor has nothing to abandon.
 */
#include "BulkLoader.h"

#include "RowSink.h"

#include "platform/db/Connection.h"
#include "platform/db/DriverHandles.h"
#include "platform/db/Identifier.h"

namespace velto::loader {

namespace {

// The driver's own connection, or a clear refusal where it hands out none.
template <typename Connection>
void* driverConnection(Connection* connection, const char* type) {
    if (!connection)
        throw db::DbError(db::ora::Other, QStringLiteral("the database driver gives no %1").arg(QLatin1String(type)));
    return connection;
}

}  // namespace

TableWriter::TableWriter(db::Connection& c, const TableName& table, const QStringList& columns)
    : columns_(int(columns.size())) {
    // Abandoning a load does not take back rows SQLite has already stepped; only the caller's
    // rollback does.
    if (!c.inTransaction())
        throw Refused(QStringLiteral("The bulk loader writes only inside an open transaction."));
    if (columns.isEmpty())
        throw Refused(QStringLiteral("The bulk loader was given no column to write."));
    QStringList names;
    for (const QString& column : columns)
        names << db::sqlIdentifier(column, QStringLiteral("column"));
    const QString list = names.join(QStringLiteral(", "));
    if (c.engine() == db::Engine::Postgres) {
        sink_ = postgresCopy(driverConnection(db::postgresConnection(c.driverHandle()), "pg_conn*"), c.dialect(),
                             QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table.sql(), list));
    } else {
        // One mark per column: three columns give "?, ?, ?", so the sink's parameter index follows
        // the column order.
        QStringList marks(names.size(), QStringLiteral("?"));
        sink_ = sqliteInserts(
            driverConnection(db::sqliteConnection(c.driverHandle()), "sqlite3*"), c.dialect(),
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table.sql(), list, marks.join(QStringLiteral(", "))));
    }
}

TableWriter::~TableWriter() {
    if (sink_)
        sink_->abandon();
}

void TableWriter::next() {
    if (!sink_)
        throw std::logic_error("the bulk write is finished");
    // The sinks rely on this check: the SQLite one indexes its bound states by column without
    // testing the range.
    if (column_ == columns_)
        throw std::logic_error("more values than columns in a row of the bulk write");
    ++column_;
}

void TableWriter::null() {
    next();
    sink_->null();
}

void TableWriter::text(QStringView value) {
    next();
    // An empty text is stored as NULL, which keeps RowSink's rule that its texts are never empty.
    if (value.isEmpty())
        sink_->null();
    else
        sink_->text(value);
}

void TableWriter::numberText(QStringView value) {
    next();
    if (value.isEmpty())
        sink_->null();
    else
        sink_->numberText(value);
}

void TableWriter::number(double value) {
    next();
    sink_->number(value);
}

void TableWriter::integer(qint64 value) {
    next();
    sink_->integer(value);
}

// No next() here: null() and text() count the column themselves, and a second count would shift
// the row.
void TableWriter::date(const QDateTime& value) {
    const QVariant stored = db::toStoredValue(value);
    if (stored.isNull())
        null();
    else
        text(stored.toString());
}

void TableWriter::day(const QDate& value) {
    // Written without the local time zone: a day's midnight is the same text
    // in every zone, and asking the zone for each of a million trades' days
    // (the system looks at its zone file every time) cost more than the
    // rest of the row.
    if (!value.isValid()) {
        null();
        return;
    }
    // The parts in one reading of the calendar, not one each.
    int year = 0, month = 0, dayOfMonth = 0;
    value.getDate(&year, &month, &dayOfMonth);
    // Other years do not fit the four-digit template.
    if (year < 1 || year > 9999) {
        date(value.startOfDay());
        return;
    }
    // Written into a text the writer keeps, not a new one for each day.
    if (dayText_.isEmpty())
        dayText_ = QStringLiteral("0000-00-00 00:00:00");
    // data() detaches the string from the literal's read-only storage before it is written to.
    QChar* stored = dayText_.data();
    // Fills from the right, so short numbers get leading zeros: month 7 at 5 puts '7' at 6, then
    // '0' at 5.
    const auto digits = [&](int at, int number, int width) {
        for (int i = width - 1; i >= 0; --i, number /= 10)
            stored[at + i] = QChar(char16_t(u'0' + number % 10));
    };
    digits(0, year, 4);
    digits(5, month, 2);
    digits(8, dayOfMonth, 2);
    text(dayText_);
}

void TableWriter::value(const QVariant& value) {
    // Tested before the type, since a null QVariant can still carry one and would convert to 0 or
    // an empty text.
    if (value.isNull()) {
        null();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        text(value.toString());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        number(value.toDouble());
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        integer(value.toLongLong());
        return;
    case QMetaType::QDate:
        day(value.toDate());
        return;
    case QMetaType::QDateTime:
        date(value.toDateTime());
        return;
    default:
        throw std::invalid_argument(std::string("the bulk loader cannot write a value of type ") + value.typeName());
    }
}

void TableWriter::endRow() {
    if (!sink_)
        throw std::logic_error("the bulk write is finished");
    // Also refuses a row without values, as there is at least one column.
    if (column_ != columns_)
        throw std::logic_error("fewer values than columns in a row of the bulk write");
    sink_->endRow();
    column_ = 0;
    ++rows_;
}

qint64 TableWriter::finish() {
    if (!sink_)
        throw std::logic_error("the bulk write is finished");
    if (column_ != 0)
        throw std::logic_error("a row of the bulk write is not ended");
    // If this throws, the sink stays set and the destructor still calls abandon().
    sink_->finish();
    sink_.reset();
    return rows_;
}

}  // namespace velto::loader
