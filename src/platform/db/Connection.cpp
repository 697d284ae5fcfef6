#include "Connection.h"

#include "Dialect.h"
#include "DriverHandles.h"
#include "Identifier.h"
#include "NumberedMarks.h"
#include "PostgresDialect.h"
#include "PostgresRows.h"
#include "PostgresStream.h"
#include "SqliteDialect.h"
#include "SqliteRows.h"

#include "platform/numbers/Decimal.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <cmath>

namespace velto::db {

namespace {

std::atomic<int> connectionCounter{0};

QSqlDatabase handle(const QString& name) { return QSqlDatabase::database(name, false); }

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

// A value as the database client reads it in its option text: quoted, with
// quotes and backslashes escaped, so that it can never carry an option of its
// own. The driver takes ";" between options; a data source has none in its values.
QString optionValue(const QString& value) {
    if (value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('\n')))
        throw DbError(ora::UnknownDataSource,
                      QStringLiteral("\"%1\" cannot be given to the database client.").arg(value));
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The server's options: over TCP the connection is encrypted and the server
// verified (verify-full) unless the data source says otherwise.
QString postgresOptions(const DataSource& source) {
    QStringList options{QStringLiteral("connect_timeout=%1").arg(source.connectTimeout),
                        QStringLiteral("application_name=velto")};
    if (const QString mode = source.effectiveSslMode(); !mode.isEmpty())
        options << QStringLiteral("sslmode=") + optionValue(mode);
    if (!source.sslRootCert.isEmpty())
        options << QStringLiteral("sslrootcert=") + optionValue(source.sslRootCert);
    return options.join(QLatin1Char(';'));
}

}  // namespace

// ---- Row and Query ---------------------------------------------------------

namespace {
[[noreturn]] void noSuchColumn(const QString& column) {
    throw DbError(ora::NoSuchColumn, QStringLiteral("\"%1\": invalid identifier").arg(column.toUpper()));
}
}  // namespace

Row::Row(const QSqlRecord& columns, QVariantList values) : values_(std::move(values)) {
    for (int i = 0; i < columns.count(); ++i)
        names_ << columns.fieldName(i).toUpper();
}

QVariant Row::rawValue(int column) const {
    if (column < 0 || column >= values_.size())
        noSuchColumn(QString::number(column + 1));
    return values_[column];
}

int Row::columnIndex(const QString& column) const {
    const qsizetype i = names_.indexOf(column.toUpper());
    if (i < 0)
        noSuchColumn(column);
    return int(i);
}

QVariant Row::rawValue(const QString& column) const { return values_[columnIndex(column)]; }

Query::Query(QSqlQuery query, const Dialect& dialect, QString sql)
    : query_(std::make_unique<QSqlQuery>(std::move(query))), dialect_(&dialect), sql_(std::move(sql)) {
    if (query_->driver()->dbmsType() == QSqlDriver::SQLite)
        sqliteRows_ = std::make_unique<SqliteRows>(*query_);
    else if (query_->driver()->dbmsType() == QSqlDriver::PostgreSQL)
        postgresRows_ = std::make_unique<PostgresRows>(*query_);
}

Query::Query(std::unique_ptr<PostgresStream> stream, const Dialect& dialect, QString sql)
    : stream_(std::move(stream)), dialect_(&dialect), sql_(std::move(sql)) {
    postgresRows_ = std::make_unique<PostgresRows>(*stream_);
}

Query::~Query() = default;
Query::Query(Query&&) noexcept = default;
Query& Query::operator=(Query&&) noexcept = default;

bool Query::next() {
    if (stream_ ? stream_->next() : sqliteRows_ ? sqliteRows_->next() : query_->next())
        return true;
    const QSqlError error = stream_       ? stream_->lastError()
                            : sqliteRows_ ? sqliteRows_->lastError()
                                          : query_->lastError();
    if (error.isValid())
        throw dialect_->translate(error, sql_);
    return false;
}

bool Query::onRow() const {
    return stream_ ? stream_->onRow() : sqliteRows_ ? sqliteRows_->onRow() : query_->isValid();
}

const QSqlQuery& Query::driverQuery() const {
    if (!query_)
        throw DbError(ora::Other, QStringLiteral("a result read by type gives no other reads"), sql_);
    return *query_;
}

Row Query::row() const {
    QVariantList values;
    for (int i = 0; i < columnCount(); ++i)
        values << (onRow() ? rawValue(i) : columns().value(i));
    return Row(columns(), std::move(values));
}

const QSqlRecord& Query::columns() const {
    if (!columns_ && stream_) {
        columns_ = std::make_unique<QSqlRecord>();
        for (const QString& name : stream_->columnNames())
            columns_->append(QSqlField(name));
    }
    if (!columns_)
        columns_ = std::make_unique<QSqlRecord>(query_->record());
    return *columns_;
}

int Query::columnCount() const { return columns().count(); }

QString Query::columnName(int column) const { return columns().fieldName(column).toUpper(); }

FieldKind Query::fieldKind(int column) const {
    return dialect_->fieldKind(driverQuery(), checked(column), onRow() ? rawValue(column) : QVariant());
}

int Query::checked(int column) const {
    if (column < 0 || column >= columns().count())
        noSuchColumn(QString::number(column + 1));
    return column;
}

int Query::columnIndex(const QString& column) const {
    const int i = columns().indexOf(column);
    if (i < 0)
        noSuchColumn(column);
    return i;
}

QVariant Query::rawValue(int column) const {
    const int c = checked(column);
    return sqliteRows_ ? sqliteRows_->value(c) : driverQuery().value(c);
}

QVariant Query::rawValue(const QString& column) const { return rawValue(columnIndex(column)); }

bool Query::nullAt(int column) const {
    if (sqliteRows_)
        return sqliteRows_->isNull(checked(column));
    if (postgresRows_)
        if (const std::optional<bool> null = postgresRows_->isNull(checked(column)))
            return *null;
    return RowAccessors::nullAt(column);
}

QString Query::textAt(int column) const {
    if (sqliteRows_)
        return sqliteRows_->text(checked(column));
    if (postgresRows_)
        if (std::optional<QString> text = postgresRows_->text(checked(column)))
            return *std::move(text);
    return RowAccessors::textAt(column);
}

double Query::numberAt(int column) const {
    if (sqliteRows_)
        return sqliteRows_->number(checked(column));
    if (postgresRows_)
        if (const std::optional<double> number = postgresRows_->number(checked(column)))
            return *number;
    return RowAccessors::numberAt(column);
}

qint64 Query::integerAt(int column) const {
    if (sqliteRows_)
        return sqliteRows_->integer(checked(column));
    if (postgresRows_)
        if (const std::optional<qint64> integer = postgresRows_->integer(checked(column)))
            return *integer;
    return RowAccessors::integerAt(column);
}

// ---- Connection ------------------------------------------------------------

Connection::Connection(DataSource source, QString name, std::unique_ptr<Dialect> dialect)
    : source_(std::move(source)), name_(std::move(name)), dialect_(std::move(dialect)) {}

std::unique_ptr<Connection> Connection::open(const DataSource& source, const QString& account,
                                             const QString& password) {
    const QString name = QStringLiteral("velto-%1").arg(++connectionCounter);
    std::unique_ptr<Dialect> dialect;
    {
        QSqlDatabase db;
        if (source.engine == Engine::Sqlite) {
            dialect = std::make_unique<SqliteDialect>();
            if (!QDir(source.folder).exists())
                throw DbError(
                    ora::UnknownDataSource,
                    QStringLiteral("could not resolve the data source: no company folder %1").arg(source.folder));
            // Owners are attached files; the main database holds nothing but
            // must be a file of the folder for commits over several owners to
            // be atomic (see SqliteDialect).
            const QString mainFile = SqliteDialect::mainFile(source.folder);
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(mainFile);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        } else {
            dialect = std::make_unique<PostgresDialect>();
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(source.host);
            if (source.port > 0)
                db.setPort(source.port);
            db.setDatabaseName(source.database);
            db.setUserName(account);
            db.setPassword(password);
            db.setConnectOptions(postgresOptions(source));
        }
        if (!db.open()) {
            const DbError error = dialect->translateOpenError(db.lastError(), source);
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw error;
        }
    }
    std::unique_ptr<Connection> c(new Connection(source, name, std::move(dialect)));
    if (source.engine == Engine::Sqlite) {
        // LIKE is case-sensitive on the other engines and on Oracle.
        c->execute(QStringLiteral("PRAGMA case_sensitive_like = ON"));
        SqliteDialect::registerFunctions(c->driverHandle());
        const auto& sqlite = static_cast<const SqliteDialect&>(c->dialect());
        sqlite.openCommonOwners(*c);
        sqlite.shareCache(*c);
    } else {
        c->execute(QStringLiteral("SET client_min_messages = warning"));
        // A day's grouped statements run without compiling each statement to
        // machine code first, which cost more than it saved on them. Their
        // memory is DayWorkMemory's.
        c->execute(QStringLiteral("SET jit = off"));
        // A program killed while its statement runs leaves the server
        // working on, holding its run's lock, until the statement ends: a
        // day's posting could keep a re-run out for minutes. Servers from
        // 14 on look for the closed connection every second instead.
        c->scalar(
            QStringLiteral("SELECT CASE WHEN current_setting('server_version_num')::INTEGER >= 140000 THEN "
                           "set_config('client_connection_check_interval', '1000', false) END"));
    }
    return c;
}

Connection::~Connection() { close(); }

bool Connection::isOpen() const { return handle(name_).isOpen(); }

int Connection::allowSortWorkers(int workers) { return dialect_->allowSortWorkers(driverHandle(), workers); }

bool Connection::allowRowTriggers(bool allow) { return dialect_->allowRowTriggers(driverHandle(), allow); }

QVariant Connection::driverHandle() const {
    QSqlDatabase db = handle(name_);
    if (!db.isOpen())
        throw DbError(ora::NotConnected, QStringLiteral("not connected to ORACLE"));
    return db.driver()->handle();
}

void Connection::close() {
    if (name_.isEmpty())
        return;
    statementCache_.clear();
    {
        QSqlDatabase db = handle(name_);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    name_.clear();
    depth_ = 0;
    snapshot_ = false;
    spoiledAt_ = 0;
}

QSqlQuery Connection::newQuery(bool buffered) const {
    QSqlDatabase db = handle(name_);
    if (!db.isOpen())
        throw DbError(ora::NotConnected, QStringLiteral("not connected to ORACLE"));
    QSqlQuery q(db);
    q.setForwardOnly(!buffered);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    return q;
}

QSqlQuery Connection::run(const QString& sql, const Params& params, bool buffered) {
    if (changesSchema(sql)) {
        statementCache_.clear();
        contextOwners_.reset();
    }
    QSqlQuery q = newQuery(buffered);
    ++statements_;
    if (params.items().empty()) {
        if (!q.exec(sql))
            throw dialect_->translate(q.lastError(), sql);
        return q;
    }
    if (!q.prepare(preparedText(sql, params, engine())))
        throw dialect_->translate(q.lastError(), sql);
    bind(q, params, engine());
    if (!q.exec())
        throw dialect_->translate(q.lastError(), sql);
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
            throw dialect_->translate(q->lastError(), sql);
        if (statementCache_.size() >= kStatementCacheSize)
            statementCache_.clear();
        it = statementCache_.emplace(sql, std::move(q)).first;
    }
    QSqlQuery& q = *it->second;
    ++statements_;
    bind(q, params, engine());
    if (!q.exec())
        throw dialect_->translate(q.lastError(), sql);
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
            throw dialect_->translate(stream->lastError(), sql);
        return Query(std::move(stream), *dialect_, sql);
    });
}

std::optional<Row> Connection::queryRow(const QString& sql, const Params& params) {
    Query q = query(sql, params);
    if (!q.next())
        return std::nullopt;
    return q.row();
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

bool Connection::beginReadSnapshot(const QStringList& owners) {
    if (depth_ > 0)
        return false;
    if (engine() == Engine::Sqlite) {
        for (const QString& owner : owners)
            dialect_->ownerExists(*this, owner);
        QStringList schemas;
        for (Query q = query(QStringLiteral("SELECT name FROM pragma_database_list WHERE name <> 'temp'")); q.next();)
            schemas << checkedIdentifier(q.text(0), QStringLiteral("database"));
        run(QStringLiteral("BEGIN DEFERRED"));
        depth_ = 1;
        snapshot_ = true;
        try {
            for (const QString& schema : schemas)
                run(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master").arg(schema), {}, true);
        } catch (...) {
            endReadSnapshot();
            throw;
        }
        return true;
    }
    run(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    depth_ = 1;
    snapshot_ = true;
    return true;
}

void Connection::endReadSnapshot() {
    if (!snapshot_)
        return;
    snapshot_ = false;
    depth_ = 0;
    spoiledAt_ = 0;
    try {
        run(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {
        // A read that ends on a broken connection leaves nothing to undo.
    }
}

void Connection::begin() {
    if (snapshot_)
        throw DbError(ora::Other, QStringLiteral("nothing may be written while a report reads"));
    if (depth_ == 0)
        // IMMEDIATE: an SQLite writer takes the write lock at once, so two
        // programs queue instead of failing when both try to upgrade a read.
        run(engine() == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    else
        run(QStringLiteral("SAVEPOINT velto_level_%1").arg(depth_));
    ++depth_;
    if (depth_ == 1)
        carryContext(true);
}

void Connection::commit() {
    if (depth_ == 0)
        throw DbError(ora::Other, QStringLiteral("commit without a transaction"));
    if (spoiledAt_ > 0) {
        // A statement of it failed: nothing of it is kept.
        rollback();
        throw DbError(ora::Other, QStringLiteral("the transaction was rolled back: one of its statements failed"));
    }
    if (depth_ == 1)
        carryContext(false);
    --depth_;
    if (depth_ > 0) {
        run(QStringLiteral("RELEASE SAVEPOINT velto_level_%1").arg(depth_));
        return;
    }
    try {
        run(QStringLiteral("COMMIT"));
    } catch (...) {
        // A commit that fails leaves nothing half-done: undo the whole transaction.
        try {
            run(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {
        }
        throw;
    }
}

void Connection::rollback() {
    if (depth_ == 0)
        return;
    --depth_;
    if (depth_ < spoiledAt_)
        spoiledAt_ = 0;
    if (depth_ > 0) {
        run(QStringLiteral("ROLLBACK TO SAVEPOINT velto_level_%1").arg(depth_));
        run(QStringLiteral("RELEASE SAVEPOINT velto_level_%1").arg(depth_));
    } else {
        run(QStringLiteral("ROLLBACK"));
    }
}

qint64 Connection::nextVal(const QString& owner, const QString& sequence) {
    const qint64 value = dialect_->nextVal(*this, owner, sequence);
    currentValues_.insert(qualified(owner, sequence), value);
    return value;
}

qint64 Connection::currVal(const QString& owner, const QString& sequence) const {
    const QString key = qualified(owner, sequence);
    auto it = currentValues_.find(key);
    if (it == currentValues_.end())
        throw DbError(QStringLiteral("ORA-08002"),
                      QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(key));
    return *it;
}

QDateTime Connection::serverNow() { return dialect_->serverNow(*this); }

void Connection::lock(const QString& name) {
    if (depth_ == 0)
        throw DbError(ora::Other, QStringLiteral("a lock is held only inside a transaction"));
    dialect_->lock(*this, name);
}

void Connection::lockAll(const QStringList& names) {
    if (depth_ == 0)
        throw DbError(ora::Other, QStringLiteral("a lock is held only inside a transaction"));
    dialect_->lockAll(*this, names);
}

void Connection::setSessionContext(const QString& name, const QString& value) {
    const QString attribute = checkedIdentifier(name, QStringLiteral("context attribute"));
    dialect_->setSessionContext(*this, attribute, value);
    sessionContext_.insert(attribute, value);
    if (depth_ > 0)
        writeContext(true);
}

const QStringList& Connection::contextOwners() {
    if (!contextOwners_)
        contextOwners_ = dialect_->sessionContextOwners(*this);
    return *contextOwners_;
}

void Connection::carryContext(bool present) {
    if (sessionContext_.isEmpty())
        return;
    try {
        writeContext(present);
    } catch (...) {
        rollback();
        throw;
    }
}

void Connection::writeContext(bool present) {
    for (const QString& owner : contextOwners())
        dialect_->writeSessionContext(*this, owner, present ? sessionContext_ : QMap<QString, QString>());
}

// ---- Transaction -----------------------------------------------------------

Transaction::Transaction(Connection& connection) : connection_(connection) { connection_.begin(); }

Transaction::~Transaction() {
    if (done_)
        return;
    try {
        connection_.rollback();
    } catch (const DbError&) {
        // Nothing more can be done from a destructor; the server has already
        // undone the work if the connection dropped.
    }
}

void Transaction::commit() {
    done_ = true;
    connection_.commit();
}

}  // namespace velto::db
