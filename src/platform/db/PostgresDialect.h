/*
 * Supplies the PostgreSQL side of the Dialect interface, so code that holds a Dialect can manage
 * schemas, tables, sequences, session state and locks without knowing the server. Methods that
 * take a Connection work on the one they are handed, while text builders such as decimalSql take
 * an expression and return SQL for the caller's own statement. Named locks go through a private
 * chain: the name and the database's secret make a numeric key. That secret is the only data
 * member here, so it is the only state one call can leave in the object for the next.
 */
#pragma once

#include "Dialect.h"

namespace velto::db {

// A PostgreSQL server: owners are schemas of one database.
class PostgresDialect final : public Dialect {
public:
    Engine engine() const override { return Engine::Postgres; }

    bool ownerExists(Connection& c, const QString& owner) const override;
    void createOwner(Connection& c, const QString& owner) const override;
    QStringList owners(Connection& c) const override;
    void buildingOwner(Connection& c, const QString& owner, bool building) const override;

    bool tableExists(Connection& c, const QString& owner, const QString& table) const override;
    bool tempTableExists(Connection& c, const QString& table) const override;
    QStringList tables(Connection& c, const QString& owner) const override;
    QStringList columns(Connection& c, const QString& owner, const QString& table) const override;
    bool indexExists(Connection& c, const QString& owner, const QString& index) const override;
    // A PostgreSQL trigger has no schema of its own and lives in that of its table, hence
    // tableOwner. Trigger names are unique only within one table, so true does not tell which
    // table of the owner has it.
    bool triggerExists(Connection& c, const QString& tableOwner, const QString& trigger) const override;
    void disableTrigger(Connection& c, const QString& tableOwner, const QString& table,
                        const QString& trigger) const override;
    void enableTrigger(Connection& c, const QString& tableOwner, const QString& table,
                       const QString& trigger) const override;
    bool procedureExists(Connection& c, const QString& owner, const QString& procedure) const override;
    bool checkExists(Connection& c, const QString& owner, const QString& table, const QString& check) const override;
    // PostgreSQL keeps check names per table, so two tables of one owner may both have a check of
    // the same name. That is why the table is passed along with the check here, in checkExists and
    // in dropCheck.
    void addCheck(Connection& c, const QString& owner, const QString& table, const QString& check,
                  const QString& condition) const override;
    void dropCheck(Connection& c, const QString& owner, const QString& table, const QString& check) const override;
    bool sequenceExists(Connection& c, const QString& owner, const QString& sequence) const override;

    QList<ColumnDef> columnTypes(Connection& c, const QString& owner, const QString& table) const override;
    QString typeSql(const ColumnType& type) const override;
    void widenColumn(Connection& c, const QString& owner, const QString& table, const ColumnDef& column) const override;
    // There is one owner for both names: a PostgreSQL rename leaves the table in its schema, and
    // its indexes and sequences keep their old names.
    void renameTable(Connection& c, const QString& owner, const QString& from, const QString& to) const override;
    void copyTable(Connection& c, const QString& sourceOwner, const QString& source, const QString& targetOwner,
                   const QString& target, bool withRows) const override;
    void createIndex(Connection& c, const QString& owner, const QString& index, const QString& table,
                     const QStringList& columns, bool unique, bool caseless, const QString& where) const override;
    // Needs no table, because PostgreSQL puts an index in its table's schema, where the index name
    // is unique.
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
    // PostgreSQL does not take back a drawn sequence value when the transaction rolls back, so
    // callers must accept gaps: if 7 is drawn and rolled back, the next draw gives 8 with a step
    // of 1.
    qint64 nextVal(Connection& c, const QString& owner, const QString& sequence) const override;
    QString nextValuesSql(Connection& c, const QString& owner, const QString& sequence, qint64 rows) const override;
    QString nextNumberedValuesSql(Connection& c, const QString& owner, const QString& sequence, qint64 rows,
                                  const QString& rowNumber) const override;
    bool reservesValuesAhead() const override { return false; }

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
    void lockAll(Connection& c, const QStringList& names) const override;
    bool tryRunLock(Connection& c, const QString& name) const override;
    // PostgreSQL session locks outlast a commit or rollback and are counted: a session that took
    // the same one twice must release it twice.
    void releaseRunLock(Connection& c, const QString& name) const override;
    bool tryLock(Connection& c, const QString& name) const override;
    bool tryLockShared(Connection& c, const QString& name) const override;
    // Default arguments follow the static type of the call, so a call through a Dialect reference
    // uses the default declared there. Keep the two equal.
    void refreshStatistics(Connection& c, const QString& owner, const QString& table,
                           Sample sample = Sample::Full) const override;

    DbError translate(const QSqlError& error, const QString& statement) const override;
    DbError translateOpenError(const QSqlError& error, const DataSource& source) const override;

protected:
    // PostgreSQL resolves this alias to the current session's own temporary schema, so the same
    // text works on each connection.
    QString tempSchemaSql() const override { return QStringLiteral("pg_temp"); }
    QString rowIdSql() const override;
    // An empty optional is a separate answer from an empty string, so test it before using the
    // text.
    std::optional<QString> rowKeySql(const ColumnDef& column) const override;
    QString defaultSql(const QString& literal) const override;

private:
    // Tables, indexes and sequences share one set of names per PostgreSQL schema, so a name alone
    // may find the wrong sort of object; kinds narrows the search.
    bool relationExists(Connection& c, const QString& owner, const QString& name, const QString& kinds) const;
    // The server's key of the lock `name` (see lockSecret).
    qint64 advisoryKey(Connection& c, const QString& name) const;
    // The database's secret the lock keys are made with, read once per
    // connection (see PostgresLockKey.cpp).
    const QByteArray& lockSecret(Connection& c) const;
    bool tryAdvisoryLock(Connection& c, const QString& sql, const QString& name) const;
    void switchTrigger(Connection& c, const QString& tableOwner, const QString& table, const QString& trigger,
                       bool enable) const;

    // Mutable because the lock methods are const. lockSecret returns a reference, so callers must
    // not keep it beyond the life of this object.
    mutable QByteArray lockSecret_;
};

}  // namespace velto::db
