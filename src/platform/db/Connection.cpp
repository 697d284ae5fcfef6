#include "Connection.h"

#include "Dialect.h"
#include "DriverHandles.h"
#include "NumberedMarks.h"
#include "PostgresStream.h"

#include "platform/numbers/Decimal.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace velto::db {

namespace {

// Statements after which prepared statements may no longer match the tables.
bool changesSchema(const QString& sql) {
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP|RENAME|TRUNCATE|ATTACH|DETACH)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(sql).hasMatch();
}

// A server reads a bound double's shortest text as an exact number, so a
// binary tail (16.75 x 0.09 is 1.5074999999999998) would round and cut there
// where the program and the embedded engine see its decimal value (1.5075).
// A whole number keeps every digit: some columns carry long codes as numbers.
QVariant boundValue(const QVariant& value, Engine engine) {
    if (engine == Engine::Postgres && value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        if (std::isfinite(number) && number != std::trunc(number))
            return decimalValue(number);
    }
    return toStoredValue(value);
}

void bind(QSqlQuery& q, const Params& params, Engine engine) {
    for (const auto& [name, value] : params.items()) {
        if (params.isNamed())
            q.bindValue(name, boundValue(value, engine));
        else
            q.addBindValue(boundValue(value, engine));
    }
}

bool changesData(const QString& sql) {
    static const QRegularExpression dml(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|REPLACE|MERGE|WITH)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return dml.match(sql).hasMatch();
}

constexpr int kStatementCacheSize = 64;

// `sql` as the driver is to prepare it with `params`. A server's "?" marks
// are numbered here, as a stream's are: the driver's own numbering counts
// the marks in comments too. Names are the driver's to number.
QString preparedText(const QString& sql, const Params& params, Engine engine) {
    return engine == Engine::Postgres && !params.isNamed() ? numberedMarks(sql) : sql;
}

}  // namespace

QSqlQuery Connection::run(const QString& sql, const Params& params, bool buffered) {
    if (changesSchema(sql)) {
        statementCache_.clear();
        contextOwners_.reset();
    }
    QSqlQuery q = newQuery(buffered);
    ++statements_;
    if (params.items().empty()) {
        if (!q.exec(sql))
            throw failure(q.lastError(), sql, params);
        return q;
    }
    if (!q.prepare(preparedText(sql, params, engine())))
        throw failure(q.lastError(), sql, params);
    bind(q, params, engine());
    if (!q.exec())
        throw failure(q.lastError(), sql, params);
    return q;
}

int Connection::runCached(const QString& sql, const Params& params) {
    // A statement that returns no rows is run to its end at once ("buffered"):
    // the connection is idle after it, ready for the bulk loader's COPY.
    // Statements repeated with new values (an import's inserts) are prepared once.
    if (params.items().empty() || changesSchema(sql)) {
        QSqlQuery q = run(sql, params, true);
        return q.numRowsAffected();
    }
    auto it = statementCache_.find(sql);
    if (it == statementCache_.end()) {
        auto q = std::make_unique<QSqlQuery>(newQuery(true));
        if (!q->prepare(preparedText(sql, params, engine())))
            throw failure(q->lastError(), sql, params);
        if (statementCache_.size() >= kStatementCacheSize)
            statementCache_.clear();
        it = statementCache_.emplace(sql, std::move(q)).first;
    }
    QSqlQuery& q = *it->second;
    ++statements_;
    bind(q, params, engine());
    if (!q.exec())
        throw failure(q.lastError(), sql, params);
    const int affected = q.numRowsAffected();
    q.finish();
    return affected;
}

void Connection::refuseWhenSpoiled() const {
    if (spoiledAt_ > 0)
        throw DbError(ora::Other, QStringLiteral("current transaction is aborted, commands ignored until end of "
                                                 "transaction block"));
}

template <typename Fn>
auto Connection::isolated(Fn&& fn) -> decltype(fn()) {
    // SQLite undoes a failed statement alone by itself.
    if (depth_ == 0 || engine() == Engine::Sqlite)
        return fn();
    run(QStringLiteral("SAVEPOINT velto_statement"));
    try {
        auto result = fn();
        run(QStringLiteral("RELEASE SAVEPOINT velto_statement"));
        return result;
    } catch (const DbError&) {
        run(QStringLiteral("ROLLBACK TO SAVEPOINT velto_statement"));
        run(QStringLiteral("RELEASE SAVEPOINT velto_statement"));
        throw;
    }
}

template <typename Fn>
auto Connection::spoilingOnFailure(Fn&& fn) -> decltype(fn()) {
    refuseWhenSpoiled();
    if (isolating_ > 0)
        return isolated(std::forward<Fn>(fn));
    try {
        return fn();
    } catch (const DbError&) {
        // PostgreSQL refuses every statement after a failure until the
        // transaction (or the savepoint of an inner one) is rolled back;
        // SQLite is held to the same, so that a caller that would go on
        // fails on both engines alike.
        if (depth_ > 0 && spoiledAt_ == 0)
            spoiledAt_ = depth_;
        throw;
    }
}

int Connection::executeIsolated(const QString& sql, const Params& params) {
    if (depth_ == 0)
        return execute(sql, params);
    refuseWhenSpoiled();
    return isolated([&] { return runCached(sql, params); });
}

int Connection::execute(const QString& sql, const Params& params) {
    if (snapshot_ && (changesData(sql) || changesSchema(sql)))
        throw DbError(ora::Other, QStringLiteral("nothing may be written while a report reads: %1").arg(sql));
    if (depth_ == 0 && !sessionContext_.isEmpty() && changesData(sql) && !contextOwners().isEmpty()) {
        // A change outside a transaction gets one of its own, so that the
        // session context travels with it.
        Transaction single(*this);
        const int changed = runCached(sql, params);
        single.commit();
        return changed;
    }
    return spoilingOnFailure([&] { return runCached(sql, params); });
}

Query Connection::query(const QString& sql, const Params& params) {
    // Inside a PostgreSQL transaction other statements run while a result is
    // read (a copy reads its source, then writes): the result is read whole.
    // A read snapshot writes nothing while its report reads: its queries stream.
    const bool buffered = engine() == Engine::Postgres && depth_ > 0 && !snapshot_;
    return spoilingOnFailure([&] { return Query(run(sql, params, buffered), *dialect_, sql); });
}

Query Connection::queryTyped(const QString& sql, const Params& params) {
    const bool buffered = depth_ > 0 && !snapshot_;
    if (engine() != Engine::Postgres || buffered || params.isNamed())
        return query(sql, params);
    return spoilingOnFailure([&] {
        QVariantList values;
        for (const auto& item : params.items())
            values << boundValue(item.second, engine());
        std::unique_ptr<PostgresStream> stream = PostgresStream::open(postgresConnection(driverHandle()), sql, values);
        if (!stream)
            return Query(run(sql, params), *dialect_, sql);
        ++statements_;
        if (stream->lastError().isValid())
            throw failure(stream->lastError(), sql, params);
        return Query(std::move(stream), *dialect_, sql);
    });
}

std::optional<Row> Connection::queryRow(const QString& sql, const Params& params) {
    Query q = query(sql, params);
    if (!q.next())
        return std::nullopt;
    return q.row();
}

Row Connection::singleRow(const QString& sql, const Params& params) {
    std::optional<Row> row = queryRow(sql, params);
    if (!row)
        throw DbError(ora::NoDataFound, QStringLiteral("no data found: the statement returned no row"), sql);
    return *std::move(row);
}

QVariant Connection::scalar(const QString& sql, const Params& params) {
    Query q = query(sql, params);
    if (!q.next() || q.columnCount() == 0)
        return {};
    return q.value(0);
}

bool Connection::exists(const QString& sql, const Params& params) {
    Query q = query(sql, params);
    return q.next();
}

}  // namespace velto::db
