#pragma once

#include "Dialect.h"

namespace velto::db {

// The table of an owner's file that holds its sequences, one row each
// (SEQUENCE_NAME, LAST_VALUE, INCREMENT_BY).
inline constexpr const char* kSqliteSequenceTable = "VELTO_SEQUENCES";

// The main database of a company folder; see SqliteDialect.
inline constexpr const char* kSqliteMainFile = "velto.main";
// How long a statement waits for another program's write lock.
inline constexpr int kBusyTimeoutMs = 30000;
// The page cache of a company's session, in KiB: one budget that the
// session's temporary tables and its attached owners share, each an equal
// part of it (see shareCache). SQLite's default of 2 MiB a file sent every
// statement over a day of a million trades back to the file and its sorts to
// temporary files; a cache of its own for each owner let a session's memory
// grow with every owner it opened and with the day's size. A cache is filled
// only as pages are read: at 128 MiB a day of a million trades still filled
// it some 40 MiB further than a day of a hundred thousand. At 32 MiB even a
// small day fills it, so that memory stays flat in the day's size, and what
// the cache gives back the system's file cache still holds: the import, the
// brokerage and the bills run as fast as with four times the budget.
inline constexpr int kSqliteCacheBudgetKiB = 32768;

// An embedded company database: a folder with one SQLite file per owner
// ("OWNER.db"), each attached under the owner's name so that OWNER.TABLE reads
// as on a server. A session attaches only the owners it uses, each when first
// asked for, and only files this program made.
//
// A transaction that writes the files of several owners commits all or
// nothing: the owner files keep a rollback journal, and SQLite then writes a
// super-journal naming every file's journal beside the main database, an
// empty file of the folder (kSqliteMainFile) that holds no table. WAL files
// would each commit on their own.
class SqliteDialect final : public Dialect {
public:
    // `folder`: the company folder, which a full disk names.
    explicit SqliteDialect(QString folder) : folder_(std::move(folder)) {}
    Engine engine() const override { return Engine::Sqlite; }

    // The main database of a company folder, made private when missing.
    static QString mainFile(const QString& folder);

    // Attaches the owner's file on first use (outside a transaction) when it
    // exists and is one of ours; throws DbError naming a file that is not.
    bool ownerExists(Connection& c, const QString& owner) const override;
    void createOwner(Connection& c, const QString& owner) const override;
    // The owners attached so far.
    QStringList owners(Connection& c) const override;
    void buildingOwner(Connection& c, const QString& owner, bool building) const override;
    // The program's decimal functions (decimalSql, roundSql) on the driver's
    // connection handle.
    static void registerFunctions(const QVariant& handle);
    // Attaches the common owners SYSADM and SYSTEM where the folder has them.
    void openCommonOwners(Connection& c) const;
    // Gives the temporary tables and each owner attached their part of the
    // session's cache budget; again whenever an owner is attached.
    void shareCache(Connection& c) const;

    bool tableExists(Connection& c, const QString& owner, const QString& table) const override;
    bool tempTableExists(Connection& c, const QString& table) const override;
    QStringList tables(Connection& c, const QString& owner) const override;
    QStringList columns(Connection& c, const QString& owner, const QString& table) const override;
    bool indexExists(Connection& c, const QString& owner, const QString& index) const override;
    bool triggerExists(Connection& c, const QString& tableOwner, const QString& trigger) const override;
    void disableTrigger(Connection& c, const QString& tableOwner, const QString& table,
                        const QString& trigger) const override;
    void enableTrigger(Connection& c, const QString& tableOwner, const QString& table,
                       const QString& trigger) const override;
    bool procedureExists(Connection& c, const QString& owner, const QString& procedure) const override;
    bool checkExists(Connection& c, const QString& owner, const QString& table, const QString& check) const override;
    void addCheck(Connection& c, const QString& owner, const QString& table, const QString& check,
                  const QString& condition) const override;
    void dropCheck(Connection& c, const QString& owner, const QString& table, const QString& check) const override;
    bool sequenceExists(Connection& c, const QString& owner, const QString& sequence) const override;

    QList<ColumnDef> columnTypes(Connection& c, const QString& owner, const QString& table) const override;
    QString typeSql(const ColumnType& type) const override;
    void widenColumn(Connection& c, const QString& owner, const QString& table, const ColumnDef& column) const override;
    void renameTable(Connection& c, const QString& owner, const QString& from, const QString& to) const override;
    void copyTable(Connection& c, const QString& sourceOwner, const QString& source, const QString& targetOwner,
                   const QString& target, bool withRows) const override;
    void createIndex(Connection& c, const QString& owner, const QString& index, const QString& table,
                     const QStringList& columns, bool unique, bool caseless, const QString& where) const override;
    void dropIndex(Connection& c, const QString& owner, const QString& index) const override;
    bool fillsPagesTo(Connection& c, const QString& owner, const QString& table, int percent) const override;
    void fillPagesTo(Connection& c, const QString& owner, const QString& table, int percent) const override;
    void addRowId(Connection& c, const QString& owner, const QString& table) const override;
    bool hasRowId(Connection& c, const QString& owner, const QString& table) const override;

    void createSessionContext(Connection& c, const QString& owner) const override;
    void setSessionContext(Connection& c, const QString& name, const QString& value) const override;
    QStringList sessionContextOwners(Connection& c) const override;
    void writeSessionContext(Connection& c, const QString& owner, const QMap<QString, QString>& context) const override;
    void createRowJournal(Connection& c, const QString& owner, const QString& table,
                          const QString& keyColumn) const override;

    void createSequence(Connection& c, const QString& owner, const QString& sequence, qint64 start) const override;
    qint64 nextVal(Connection& c, const QString& owner, const QString& sequence) const override;
    QString nextValuesSql(Connection& c, const QString& owner, const QString& sequence, qint64 rows) const override;
    QString nextNumberedValuesSql(Connection& c, const QString& owner, const QString& sequence, qint64 rows,
                                  const QString& rowNumber) const override;
    bool reservesValuesAhead() const override { return true; }

    QDateTime serverNow(Connection& c) const override;
    FieldKind fieldKind(const QSqlQuery& query, int column, const QVariant& current) const override;
    QString decimalSql(const QString& expr) const override;
    QString doubleSql(const QString& expr) const override;
    QString binaryText(const QString& expr) const override;
    QString dayNumberSql(const QString& expr) const override;
    QString dateTextSql(const QString& expr) const override;
    QString decimalTextSql(const QString& expr) const override;
    using Dialect::roundSql;
    QString roundSql(const QString& expr, const QString& places, RoundingRule rule) const override;
    void analyzeWorkTable(Connection& c, const QString& table) const override;
    void emptyWorkTable(Connection& c, const QString& table) const override;
    int allowSortWorkers(const QVariant& handle, int workers) const override;
    bool allowRowTriggers(const QVariant& handle, bool allow) const override;
    int boundWorkTableMemory(Connection& c, int kib) const override;
    bool useDayWorkMemory(Connection& c, bool use) const override;
    void lock(Connection& c, const QString& name) const override;
    bool tryRunLock(Connection& c, const QString& name) const override;
    void releaseRunLock(Connection& c, const QString& name) const override;
    bool tryLock(Connection& c, const QString& name) const override;
    bool tryLockShared(Connection& c, const QString& name) const override;
    void refreshStatistics(Connection&, const QString&, const QString&, Sample = Sample::Full) const override {}

    DbError translate(const QSqlError& error, const QString& statement) const override;
    DbError translateOpenError(const QSqlError& error, const DataSource& source) const override;

protected:
    QString tempSchemaSql() const override { return QStringLiteral("temp"); }
    QString rowIdSql() const override;
    std::optional<QString> rowKeySql(const ColumnDef& column) const override;
    QString defaultSql(const QString& literal) const override;

private:
    bool objectExists(Connection& c, const QString& owner, const QString& type, const QString& name) const;
    QString schemaSql(Connection& c, const QString& owner, const QString& type, const QString& name) const;
    // SQLite changes a table's declaration only by making the table anew: the
    // table as `declaration` (its CREATE statement) says, the rows of
    // `columns` in their present order, its indexes and triggers put back;
    // all or nothing.
    void rebuild(Connection& c, const QString& owner, const QString& table, const QString& declaration,
                 const QString& columns) const;
    bool attached(Connection& c, const QString& owner) const;
    // `olderVersion`: a file that an earlier version made, or another
    // program's: taken only when it holds what every company owner has.
    void attach(Connection& c, const QString& owner, const QString& file, bool olderVersion) const;
    // The folder whose disk has no room left for the work (see translate).
    QString fullFolder() const;

    QString folder_;
};

}  // namespace velto::db
