#pragma once

#include "ColumnDef.h"
#include "DataSource.h"
#include "DbError.h"
#include "Values.h"
#include "platform/numbers/Decimal.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <optional>

class QSqlError;
class QSqlQuery;

namespace velto::db {

class Connection;

// The column that gives rows a stable identity on both engines, for screens
// that edit rows by identity.
inline constexpr const char* kRowIdColumn = "ROW_ID";

// Everything that differs between the engines, and nothing else. Names of
// owners, tables and columns are compared without regard to case and
// reported in upper case.
class Dialect {
public:
    virtual ~Dialect() = default;
    virtual Engine engine() const = 0;

    // Owners (schemas of one PostgreSQL database; files of one SQLite folder).
    virtual bool ownerExists(Connection& c, const QString& owner) const = 0;
    virtual void createOwner(Connection& c, const QString& owner) const = 0;
    virtual QStringList owners(Connection& c) const = 0;
    // While a new owner is being made, its hundreds of schema statements need
    // not each wait for the disk: nothing is in it yet, and the commit that
    // completes it, made after `building` is set back, writes everything.
    virtual void buildingOwner(Connection& c, const QString& owner, bool building) const = 0;

    // Dictionary.
    virtual bool tableExists(Connection& c, const QString& owner, const QString& table) const = 0;
    // Whether this session has made a table of its own (createTempTable) by that name.
    virtual bool tempTableExists(Connection& c, const QString& table) const = 0;
    virtual QStringList tables(Connection& c, const QString& owner) const = 0;
    virtual QStringList columns(Connection& c, const QString& owner, const QString& table) const = 0;
    bool columnExists(Connection& c, const QString& owner, const QString& table, const QString& column) const;
    // The columns of a table with the types they hold, in Oracle's terms,
    // in table order (no defaults or constraints); none when there is no such table.
    virtual QList<ColumnDef> columnTypes(Connection& c, const QString& owner, const QString& table) const = 0;
    std::optional<ColumnType> columnType(Connection& c, const QString& owner, const QString& table,
                                         const QString& column) const;
    virtual bool indexExists(Connection& c, const QString& owner, const QString& index) const = 0;
    // A trigger on a table of `tableOwner`, whoever owns the trigger itself.
    virtual bool triggerExists(Connection& c, const QString& tableOwner, const QString& trigger) const = 0;
    // Disables a trigger on OWNER.TABLE for good; an engine that cannot
    // disable one drops it.
    virtual void disableTrigger(Connection& c, const QString& tableOwner, const QString& table,
                                const QString& trigger) const = 0;
    // Enables a trigger disabled before; nothing where the engine dropped it.
    virtual void enableTrigger(Connection& c, const QString& tableOwner, const QString& table,
                               const QString& trigger) const = 0;
    virtual bool procedureExists(Connection& c, const QString& owner, const QString& procedure) const = 0;
    // A condition every row of OWNER.TABLE meets from now on, under a name of
    // its own: `condition` is written by the program, each column of the row
    // as %1COLUMN, and, as a CHECK's, passes where it is unknown (NULL). A
    // server checks the stored rows and holds it as a constraint of the
    // table; an embedded database, which cannot add one to a table it has
    // made, refuses by triggers every insert or update that breaks it. An
    // insert or update that breaks it fails as ora::CheckViolated.
    virtual bool checkExists(Connection& c, const QString& owner, const QString& table, const QString& check) const = 0;
    virtual void addCheck(Connection& c, const QString& owner, const QString& table, const QString& check,
                          const QString& condition) const = 0;
    // The check of that name, where the table holds it.
    virtual void dropCheck(Connection& c, const QString& owner, const QString& table, const QString& check) const = 0;
    virtual bool sequenceExists(Connection& c, const QString& owner, const QString& sequence) const = 0;

    // DDL. Column declarations are written as Oracle-era company databases wrote them
    // (see ColumnDef); each engine spells them its own way.
    virtual QString typeSql(const ColumnType& type) const = 0;
    QString columnSql(const ColumnDef& column) const;
    void createTable(Connection& c, const QString& owner, const QString& table, const QList<ColumnDef>& columns,
                     bool withRowId = false) const;
    // A table of the session alone; `withRowId` numbers its rows in the order they are inserted.
    void createTempTable(Connection& c, const QString& table, const QList<ColumnDef>& columns,
                         bool withRowId = false) const;
    // Drops the session's own table of that name, when it has one, and
    // nothing else: older installations kept their work tables in the schema
    // under the same names (RUNBAL_RIR, ADV_DETAIL), and a bare name reaches
    // such a table whenever the session has none of its own.
    void dropTempTable(Connection& c, const QString& table) const;
    // The session's table of that name made anew, empty (see dropTempTable).
    void replaceTempTable(Connection& c, const QString& table, const QList<ColumnDef>& columns,
                          bool withRowId = false) const;
    // A table of the session alone whose rows are read in the order of
    // `key`, one of `columns` that the caller fills with a distinct whole
    // number on every row, and found by it: the table's own row key where
    // the engine keeps rows by one, else an index on it.
    void createKeyedTempTable(Connection& c, const QString& table, const QList<ColumnDef>& columns,
                              const QString& key) const;
    // A work table of the session, made once with an index on `key` (a
    // column list) and kept for the session's next runs; outside any
    // transaction, since making a table ends one on some engines. A table of
    // the same name in the schema (older installations kept work tables
    // there, shared by every workstation) is shadowed, never written.
    void ensureIndexedTempTable(Connection& c, const QString& table, const QList<ColumnDef>& columns,
                                const QString& key) const;
    void addColumn(Connection& c, const QString& owner, const QString& table, const ColumnDef& column) const;
    // Whether a column declared `current` holds every value of `wanted`.
    bool holds(const ColumnType& current, const ColumnType& wanted) const { return wanted.fitsIn(current); }
    // Whether widenColumn would change the column. Throws when there is no such column.
    bool needsWidening(Connection& c, const QString& owner, const QString& table, const ColumnDef& column) const;
    // The type widenColumn gives the column, or nothing when it already holds
    // `column.type`. Throws when there is no such column.
    std::optional<ColumnType> widenedType(Connection& c, const QString& owner, const QString& table,
                                          const ColumnDef& column) const;
    // Makes a column hold at least `column.type`, keeping every stored value:
    // it becomes the wider of what it is and what is asked in each measure
    // (ColumnType::widenedFor), never narrower. The declaration changes on
    // every engine, so that the dictionary tells what the column holds.
    virtual void widenColumn(Connection& c, const QString& owner, const QString& table,
                             const ColumnDef& column) const = 0;
    void dropColumn(Connection& c, const QString& owner, const QString& table, const QString& column) const;
    void renameColumn(Connection& c, const QString& owner, const QString& table, const QString& from,
                      const QString& to) const;
    virtual void renameTable(Connection& c, const QString& owner, const QString& from, const QString& to) const = 0;
    void dropTable(Connection& c, const QString& owner, const QString& table) const;
    // A new table with the columns of `source` (their NOT NULL and defaults
    // kept, but no key: the source's row identity a plain number), and its
    // rows when asked.
    virtual void copyTable(Connection& c, const QString& sourceOwner, const QString& source, const QString& targetOwner,
                           const QString& target, bool withRows) const = 0;
    // `caseless`: the index is on the upper-cased columns, so that a unique
    // one refuses two values that differ only by letter case. `where`, a
    // condition the program writes on the table's bare column names, makes
    // it an index of the rows that meet it alone; a query finds them through
    // it when its own conditions include that one as written.
    virtual void createIndex(Connection& c, const QString& owner, const QString& index, const QString& table,
                             const QStringList& columns, bool unique = false, bool caseless = false,
                             const QString& where = {}) const = 0;
    virtual void dropIndex(Connection& c, const QString& owner, const QString& index) const = 0;
    // Room left on each page of a table for its rows rewritten later: new
    // pages are filled to `percent`, so that a row whose change touches no
    // index is rewritten in its own page. An embedded database rewrites rows
    // in place and keeps no such room.
    virtual bool fillsPagesTo(Connection& c, const QString& owner, const QString& table, int percent) const = 0;
    virtual void fillPagesTo(Connection& c, const QString& owner, const QString& table, int percent) const = 0;
    // Gives an existing table the row identity column, numbering its rows.
    virtual void addRowId(Connection& c, const QString& owner, const QString& table) const = 0;
    // Whether the table has that column as the key that numbers new rows; a
    // copy's plain number is none.
    virtual bool hasRowId(Connection& c, const QString& owner, const QString& table) const = 0;

    // Session context: attributes (USER_NAME, MACHINE, PROGRAM) that tell the
    // row journal who works in a session; a change made without them is
    // journalled as "SQL". A server keeps them in the session itself. An
    // embedded database has no session: the connection writes them into the
    // context table of every owner that has one at the start of each of its
    // write transactions and takes them out again before the commit, so no
    // other program ever sees them.
    virtual void createSessionContext(Connection& c, const QString& owner) const = 0;
    virtual void setSessionContext(Connection& c, const QString& name, const QString& value) const = 0;
    // Owners whose context table the connection fills; none on a server.
    virtual QStringList sessionContextOwners(Connection& c) const = 0;
    // Replaces the rows of `owner`'s context table with `context` (none: empty).
    virtual void writeSessionContext(Connection& c, const QString& owner,
                                     const QMap<QString, QString>& context) const = 0;

    // Row journal of OWNER.TABLE: every inserted, updated or deleted row
    // writes one row to the owner's MASTER_LOG (id from the owner's sequence
    // LOGSERIAL, user, machine, action I/U/D, time, table, program, the row's
    // `keyColumn`) and, for an update, one MASTER_LOG_DETAIL row per changed
    // column, for a delete one per column that held a value. Values are
    // written as text, dates as "DD-MM-YYYY HH24:MI:SS". Replaces the table's
    // earlier journal, so columns added since are journalled too.
    virtual void createRowJournal(Connection& c, const QString& owner, const QString& table,
                                  const QString& keyColumn) const = 0;

    // Sequences.
    virtual void createSequence(Connection& c, const QString& owner, const QString& sequence,
                                qint64 start = 1) const = 0;
    virtual qint64 nextVal(Connection& c, const QString& owner, const QString& sequence) const = 0;
    // An expression that gives each row of one INSERT ... SELECT a value of
    // its own from the sequence, for a statement inserting `rows` rows: a
    // server draws them in the statement, an embedded database reserves the
    // block at once under its write lock.
    virtual QString nextValuesSql(Connection& c, const QString& owner, const QString& sequence, qint64 rows) const = 0;
    // The same for a statement whose `rows` rows already carry their own
    // numbers, 1 to `rows`, in the expression `rowNumber` (a work table's
    // row id counted from its first): an embedded database then numbers
    // them without a window, which would first hold every row aside.
    virtual QString nextNumberedValuesSql(Connection& c, const QString& owner, const QString& sequence, qint64 rows,
                                          const QString& rowNumber) const = 0;
    // Whether nextValuesSql must be told the statement's rows: only where the
    // block is reserved before the statement runs. Elsewhere a caller that
    // would count the rows for it alone can leave them uncounted.
    virtual bool reservesValuesAhead() const = 0;

    // Has the planner count the rows of a table a statement has just filled
    // (`owner` empty for a table of the session): a server plans a freshly
    // filled work table by guesses, joining a hundred thousand rows as if
    // they were one; an embedded database plans by its indexes. A brief
    // sample gives the counts and spreads of a wide table at a tenth of the
    // cost, where no plan needs finer histograms than that.
    enum class Sample { Full, Brief };
    virtual void refreshStatistics(Connection& c, const QString& owner, const QString& table,
                                   Sample sample = Sample::Full) const = 0;

    virtual QDateTime serverNow(Connection& c) const = 0;

    // What column `column` of a result set holds, by its declaration where the
    // engine keeps one, else by `current`, its value in the current row
    // (invalid off a row).
    virtual FieldKind fieldKind(const QSqlQuery& query, int column, const QVariant& current) const = 0;
    // Takes the named lock for the rest of the open transaction.
    virtual void lock(Connection& c, const QString& name) const = 0;
    // Takes every named lock, in the order given (callers sort them, so that
    // two programs never wait on each other); one name at a time unless the
    // engine takes many in one statement.
    virtual void lockAll(Connection& c, const QStringList& names) const;
    // Takes the named lock until releaseRunLock, for work that runs outside
    // a transaction of its own (the schema upgrade); false, taking nothing,
    // while another program holds it (told from one that has just died as
    // tryLock's are). An engine whose locks live in
    // transactions only holds its write lock for that long: a transaction is
    // open until the release, so the caller opens the owners the work needs
    // (ownerExists) before it takes the lock.
    virtual bool tryRunLock(Connection& c, const QString& name) const = 0;
    virtual void releaseRunLock(Connection& c, const QString& name) const = 0;
    // As lock, but answers false when another program holds it. An
    // embedded database's transaction already holds every lock, and a second
    // program's begin fails with ORA-00054 instead. A server keeps a lock
    // while the statement of a program that has just died runs on (until it
    // notices the closed connection, within a second). The server tells the
    // two apart: a holder waiting between statements, or back from the one
    // it ran, is a living program and the answer is false at once; a lock
    // whose holder runs a statement is tried again until that session ends
    // (a few seconds at most), so that a re-run straight after a crash is
    // not refused for a run that no longer exists, and a living run that
    // ends a moment later has not let a second one in.
    virtual bool tryLock(Connection& c, const QString& name) const = 0;
    // As tryLock, but shared: any number of programs hold it side by side,
    // and it is refused only while one holds it by tryLock (and tryLock
    // only while one holds it shared).
    virtual bool tryLockShared(Connection& c, const QString& name) const = 0;

    // Decimal arithmetic in SQL. PostgreSQL's NUMERIC is exact and its ROUND
    // takes halves away from zero, but a bound double or a DOUBLE PRECISION
    // value is binary: decimalSql casts it. SQLite holds doubles and rounds
    // their binary value (1.005 to 1.0) and divides whole numbers as whole
    // numbers (2500 / 1000 is 2): there decimalSql takes the value to 15
    // significant digits as a double, and roundSql rounds its decimal value,
    // by functions of the program registered on the connection.
    // `expr` is SQL text the caller built from checked names and marks.
    virtual QString decimalSql(const QString& expr) const = 0;
    // A number as a double, for a sum over a day's rows whose total is read
    // as a double anyway: a server's NUMERIC sum keeps an exact running total
    // of more than a hundred bytes for each group, so that its planner sorts
    // a million trades rather than hash their groups, where the sum of
    // doubles keeps eight. Whole quantities stay exact; an amount keeps the
    // fifteen significant digits its reading rounds to. An embedded
    // company's numbers are doubles already and are summed as they stand.
    virtual QString doubleSql(const QString& expr) const = 0;
    // Rounds to `places` decimals: half away from zero, or toward zero
    // (Oracle's TRUNC). Half to even is the program's rule, never the SQL's.
    // `places` may be an SQL expression (a column of decimals).
    virtual QString roundSql(const QString& expr, const QString& places,
                             RoundingRule rule = RoundingRule::HalfAwayFromZero) const = 0;
    QString roundSql(const QString& expr, int places, RoundingRule rule = RoundingRule::HalfAwayFromZero) const {
        return roundSql(expr, QString::number(places), rule);
    }
    // The whole days from 01-01-1970 to the day of a date column, its time
    // of day dropped: a count of days is the difference of two of these,
    // with no date arithmetic in the statement's own words.
    virtual QString dayNumberSql(const QString& expr) const = 0;
    // A date column as the text a query reads it as ("2024-06-03 00:00:00"),
    // for a long read that keeps the day as it is stored: a server's driver
    // makes each value a date and time in the local zone first, which cost
    // a read of a month's margins more than the rest of it. An embedded
    // company stores that text already, and its column is read as it stands.
    virtual QString dateTextSql(const QString& expr) const = 0;
    // A decimal as the text a query reads it as, to its last digit, for a
    // sum the program carries into another table: a server's driver would
    // make it a double. An embedded company's decimals are doubles already
    // and are read as they stand.
    virtual QString decimalTextSql(const QString& expr) const = 0;
    // Text compared and sorted by its bytes, as Oracle did: PostgreSQL's
    // default collation sorts "A-1" after "A1" and lower case among upper.
    // `expr` is SQL text the caller built from checked names and marks.
    virtual QString binaryText(const QString& expr) const = 0;
    // After a session's work table is filled: a server's planner learns its
    // size (nothing else analyses temporary tables).
    virtual void analyzeWorkTable(Connection& c, const QString& table) const = 0;
    // Empties a work table of the session, inside a transaction or not. A
    // server's DELETE leaves every row behind for a vacuum that never visits
    // a session's temporaries: after a day's run each later statement over
    // the table read the day's dead rows again, a client's run among them.
    virtual void emptyWorkTable(Connection& c, const QString& table) const = 0;
    // Lets the engine sort a statement's rows on up to `workers` threads of
    // its own while the statement reads on (see SortWorkers); answers how
    // many it allowed before. `handle` is the driver's connection
    // (Connection::allowSortWorkers). A server plans parallel workers itself.
    virtual int allowSortWorkers(const QVariant& handle, int workers) const = 0;
    // Lets the engine run its row triggers from now on, or not (see
    // RowTriggersOff); answers whether it ran them before. `handle` is the
    // driver's connection (Connection::allowRowTriggers). A server runs
    // them always: switching them off takes rights no user of ours holds.
    virtual bool allowRowTriggers(const QVariant& handle, bool allow) const = 0;
    // Bounds what the session's work tables keep in memory to about `kib`
    // KiB, their other pages waiting in the engine's temporary file, and
    // answers the bound before (see WorkTableMemory). A server holds its
    // work tables' pages in its own buffers, not in the program.
    virtual int boundWorkTableMemory(Connection& c, int kib) const = 0;
    // Gives the session the memory of a day's work, or the server's default
    // back, and answers whether it had the day's before (see DayWorkMemory).
    // An embedded engine lives in the program and takes what it needs.
    virtual bool useDayWorkMemory(Connection& c, bool use) const = 0;

    // Engine error -> DbError with the code callers test.
    virtual DbError translate(const QSqlError& error, const QString& statement) const = 0;
    virtual DbError translateOpenError(const QSqlError& error, const DataSource& source) const = 0;

protected:
    // The schema of the session's own tables, as a statement names it.
    virtual QString tempSchemaSql() const = 0;
    virtual QString rowIdSql() const = 0;
    // `column` declared as the table's row key; nothing where the engine
    // keeps a table's rows by no column of their own.
    virtual std::optional<QString> rowKeySql(const ColumnDef& column) const = 0;
    // A checked default literal ('text', a number, NULL or SYSDATE) in the engine's terms.
    virtual QString defaultSql(const QString& literal) const = 0;
    QString columnListSql(const QList<ColumnDef>& columns) const;
    // "A, B, C" of checked column names; "UPPER(A), ..." when `caseless`.
    static QString namesSql(const QStringList& columns, bool caseless = false);
};

}  // namespace velto::db
