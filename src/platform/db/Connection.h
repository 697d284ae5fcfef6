#pragma once

#include "ColumnDef.h"
#include "DataSource.h"
#include "DbError.h"
#include "Values.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <map>
#include <memory>

// Qt SQL stays behind the connection: only its implementation includes it.
class QSqlError;
class QSqlQuery;
class QSqlRecord;

namespace velto::loader {
class TableWriter;
}

namespace velto::db {

class Dialect;
class SqliteRows;
class PostgresRows;
class PostgresStream;

// One row read from a query, kept after the query moves on.
class Row : public RowAccessors<Row> {
public:
    // The row's values in the order of `columns`.
    Row(const QSqlRecord& columns, QVariantList values);
    int columnCount() const { return int(values_.size()); }
    // Column names in upper case, whatever case the engine reports.
    QString columnName(int column) const { return names_.value(column); }
    // The position of a column named without regard to case; throws when
    // there is none.
    int columnIndex(const QString& column) const;

    QVariant rawValue(int column) const;
    QVariant rawValue(const QString& column) const;

private:
    QStringList names_;
    QVariantList values_;
};

// A result set read forward only. Columns are found by position (0-based) or
// by name without regard to case.
class Query : public RowAccessors<Query> {
public:
    Query(QSqlQuery query, const Dialect& dialect, QString sql);
    // A server's rows as it sends them, read through the typed reads alone.
    Query(std::unique_ptr<PostgresStream> stream, const Dialect& dialect, QString sql);
    ~Query();
    Query(Query&&) noexcept;
    Query& operator=(Query&&) noexcept;

    bool next();
    Row row() const;
    int columnCount() const;
    QString columnName(int column) const;
    FieldKind fieldKind(int column) const;
    // The position of a column named without regard to case; throws when
    // there is none.
    int columnIndex(const QString& column) const;

    QVariant rawValue(int column) const;
    QVariant rawValue(const QString& column) const;

    // The text of `column` as the engine holds it, without a QString made
    // for it: within one result the same text gives the same bytes, so a
    // report that keys hundreds of thousands of rows by their codes makes a
    // text once for each code. Valid until the next read of this row or the
    // next row; a null view for NULL.
    QByteArrayView bytes(int column) const;

private:
    // An embedded database's values are read typed from its statement.
    friend class RowAccessors<Query>;
    bool nullAt(int column) const;
    QString textAt(int column) const;
    double numberAt(int column) const;
    qint64 integerAt(int column) const;
    // `column`, which must be one of the result's.
    int checked(int column) const;

    // The result's columns, read once: the PostgreSQL driver builds its
    // record afresh on every call, which cost seconds over a day's rows.
    const QSqlRecord& columns() const;
    bool onRow() const;
    // A stream has no driver's query behind it.
    const QSqlQuery& driverQuery() const;

    std::unique_ptr<QSqlQuery> query_;
    std::unique_ptr<PostgresStream> stream_;
    // An embedded database's rows, read without the driver's cache.
    std::unique_ptr<SqliteRows> sqliteRows_;
    std::unique_ptr<PostgresRows> postgresRows_;
    const Dialect* dialect_;
    QString sql_;
    mutable std::unique_ptr<QSqlRecord> columns_;
    mutable int columnCount_ = -1;  // of columns_, once read
    // Where bytes() keeps a text the engine does not hold as bytes.
    mutable QByteArray bytesKept_;
};

// The session's one database connection. Every statement goes through here,
// with its values bound; every engine error comes out as a DbError carrying
// the code callers test ("ORA-00942: ..."). A statement that fails inside a
// transaction spoils it, on either engine: every further statement is
// refused until the caller's guard rolls it back, which is what imports and
// postings want. A caller that goes on after a failed statement asks for that
// statement alone to be undone (executeIsolated).
class Connection {
public:
    // Opens the company database that `source` names. `account` and `password`
    // log on to a server; an embedded database has no log-on and ignores them.
    static std::unique_ptr<Connection> open(const DataSource& source, const QString& account, const QString& password);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Engine engine() const { return source_.engine; }
    const DataSource& dataSource() const { return source_; }
    const Dialect& dialect() const { return *dialect_; }
    bool isOpen() const;
    void close();

    // Runs one statement; returns the number of rows it changed.
    int execute(const QString& sql, const Params& params = {});
    // As execute, but a failure undoes this statement alone and the
    // transaction goes on (a repair that tolerates "already exists", an
    // insert-else-update written that way). Inside a transaction it costs a
    // savepoint: two more round trips.
    int executeIsolated(const QString& sql, const Params& params = {});
    // A result set, read forward only.
    Query query(const QString& sql, const Params& params = {});
    // As query, for a result read through the typed reads alone (isNull,
    // text, number, integer, by position or name; any other read throws):
    // a server sends its rows while it works on the rest, where the
    // driver's statements with values are finished whole before their
    // first row.
    Query queryTyped(const QString& sql, const Params& params = {});
    // The first row, or nothing when the query returns none.
    std::optional<Row> queryRow(const QString& sql, const Params& params = {});
    // The row of a statement that always returns one (aggregates without
    // GROUP BY, a SELECT without FROM); throws DbError when it returns none.
    Row singleRow(const QString& sql, const Params& params = {});
    // The first column of the first row; Null when there is no row.
    QVariant scalar(const QString& sql, const Params& params = {});
    // Whether the query returns at least one row.
    bool exists(const QString& sql, const Params& params = {});

    // The statements sent to the engine so far (begin, commit and savepoints
    // included; not the rows a bulk load writes): what a set-based run's cost
    // is measured by.
    qint64 statementCount() const { return statements_; }

    // Transactions nest: an inner one is a savepoint. Prefer the Transaction guard.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return depth_ > 0; }

    // Sets an attribute of the session context (USER_NAME, MACHINE, PROGRAM)
    // that the row journal reads; see Dialect. Holds until the connection closes.
    void setSessionContext(const QString& name, const QString& value);
    const QMap<QString, QString>& sessionContext() const { return sessionContext_; }

    // Sequences of an owner (SYSDBSEQUENCE and the like): the next value is
    // drawn atomically across programs; currVal is this session's last draw.
    qint64 nextVal(const QString& owner, const QString& sequence);
    qint64 currVal(const QString& owner, const QString& sequence) const;

    // The database's own date and time (local time of the installation for
    // an embedded database), to the second.
    QDateTime serverNow();
    QDate serverDate() { return serverNow().date(); }

    // A read of one moment, for a report that runs several statements; prefer
    // the ReadSnapshot guard. The owners it reads are opened first (an
    // embedded company attaches an owner only outside a transaction). Inside
    // a transaction it does nothing and returns false: that transaction is
    // the moment. While it lasts nothing may be written.
    bool beginReadSnapshot(const QStringList& owners);
    void endReadSnapshot();
    bool inReadSnapshot() const { return snapshot_; }

    // Holds the lock `name` until the outermost transaction ends, so that
    // programs taking the same name (a counter's key, say) queue one behind
    // the other. Throws outside a transaction.
    void lock(const QString& name);
    // Every named lock in the order given, in as few statements as the engine allows.
    void lockAll(const QStringList& names);
    // The engine's sort workers allowed from now on (see SortWorkers); answers
    // how many were allowed before.
    int allowSortWorkers(int workers);
    // The engine's row triggers run from now on, or not (see RowTriggersOff);
    // answers whether they ran before.
    bool allowRowTriggers(bool allow);

private:
    // The bulk loader writes through the driver's own connection (a PGconn*
    // or sqlite3*, see driverHandle), which nothing else may reach.
    friend class loader::TableWriter;
    // The backup copies an embedded company's files through it too.
    friend struct BackupFiles backupCompany(Connection& c, const QString& account, const QString& password,
                                            const QString& folder, const QString& name);
    // A typed statement's authorizer is set on it.
    friend class ConfinedReads;
    QVariant driverHandle() const;

    Connection(DataSource source, QString name, std::unique_ptr<Dialect> dialect);
    friend class IsolatedStatements;
    // Runs `fn`, a statement; inside a transaction its failure spoils it,
    // unless statements are isolated.
    template <typename Fn>
    auto spoilingOnFailure(Fn&& fn) -> decltype(fn());
    // Runs `fn`, a statement, so that its failure undoes it alone.
    template <typename Fn>
    auto isolated(Fn&& fn) -> decltype(fn());
    void refuseWhenSpoiled() const;
    // `buffered`: the whole result is read at once, so that other statements
    // may run while it is read.
    QSqlQuery run(const QString& sql, const Params& params = {}, bool buffered = false);
    int runCached(const QString& sql, const Params& params);
    // The engine's error of `sql`, run with `params`, as the program reports
    // it: where the engine names no field (a server's "value too long"), the
    // field whose value its column cannot hold.
    DbError failure(const QSqlError& error, const QString& sql, const Params& params);
    // The declared columns of `owner`.`table`; none when they cannot be read.
    QList<ColumnDef> declaredColumns(const QString& owner, const QString& table);
    // A second session of the same server database with the same log-on, for a read
    // that this session's failed transaction refuses; none when it cannot open.
    std::unique_ptr<Connection> openAlike() const;
    QSqlQuery newQuery(bool buffered = false) const;
    const QStringList& contextOwners();
    void writeContext(bool present);
    // At the start and the end of a transaction: a failure undoes it.
    void carryContext(bool present);

    DataSource source_;
    QString name_;
    std::unique_ptr<Dialect> dialect_;
    int depth_ = 0;
    bool snapshot_ = false;
    qint64 statements_ = 0;
    // The transaction level whose statement failed; 0 while none has.
    int spoiledAt_ = 0;
    int isolating_ = 0;  // IsolatedStatements alive
    std::map<QString, std::unique_ptr<QSqlQuery>> statementCache_;
    QHash<QString, qint64> currentValues_;
    QMap<QString, QString> sessionContext_;
    std::optional<QStringList> contextOwners_;  // found again after every schema change
};

// While it lives, every statement of the connection is run as
// executeIsolated runs one: for a run that reports each failure and goes on
// (the upgrade's steps inside an embedded company's upgrade lock).
class IsolatedStatements {
public:
    explicit IsolatedStatements(Connection& connection) : connection_(connection) { ++connection_.isolating_; }
    ~IsolatedStatements() { --connection_.isolating_; }
    IsolatedStatements(const IsolatedStatements&) = delete;
    IsolatedStatements& operator=(const IsolatedStatements&) = delete;

private:
    Connection& connection_;
};

// Every statement run while it lives sees the database as it was when it
// began, so that a report's opening, lines and footer agree even while others
// post. On PostgreSQL a read-only REPEATABLE READ transaction, whose queries
// stream; on an embedded company a deferred transaction that reads every
// attached owner's file at once: each file's snapshot begins at its first
// read, and its shared lock keeps other programs' commits waiting (up to the
// busy timeout) until the guard ends, so a report holds it no longer than it
// reads.
class ReadSnapshot {
public:
    ReadSnapshot(Connection& connection, const QStringList& owners)
        : connection_(connection), began_(connection.beginReadSnapshot(owners)) {}
    ~ReadSnapshot() {
        if (began_)
            connection_.endReadSnapshot();
    }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    Connection& connection_;
    bool began_;
};

// Rolls back unless committed: every import, posting and multi-row change
// runs inside one.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

    // Neither committed nor rolled back yet.
    bool isOpen() const { return !done_; }
    Connection& connection() const { return connection_; }

private:
    Connection& connection_;
    bool done_ = false;
};

}  // namespace velto::db
