#pragma once

#include "Tables.h"
#include "platform/db/ColumnDef.h"
#include "platform/db/Connection.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>

namespace velto::schema {

// What the steps of one run work on: the connection, the owners, and what the
// dictionary said until the last step that may have changed the schema.
class Context {
public:
    Context(db::Connection& c, QString schemaOwner, QString ledgerOwner);

    db::Connection& db() const { return c_; }
    QString owner(Owner o) const;
    // OWNER.TABLE, ready for SQL.
    QString table(Owner o, const QString& name) const;
    QString table(const Table& t) const { return table(t.owner, t.text()); }

    bool hasOwner(Owner o);
    bool hasTable(Owner o, const QString& table);
    // A table's columns with their types, in table order; none without the table.
    QList<db::ColumnDef> columns(Owner o, const QString& table);
    bool hasColumn(Owner o, const QString& table, const QString& column);
    // Whether the column is there and narrower than `column` declares.
    bool narrower(Owner o, const QString& table, const db::ColumnDef& column);
    // Called after every step that ran: what the dictionary said may be out of date.
    void forget();
    // What a step did to stored data that somebody should know (rows it
    // removed, say); the run's report lists it.
    void note(const QString& text) { notes_ << text; }
    QStringList takeNotes() { return std::exchange(notes_, {}); }

private:
    db::Connection& c_;
    QString schemaOwner_, ledgerOwner_;
    QHash<QString, QStringList> tables_;            // owner -> its tables
    QHash<QString, QList<db::ColumnDef>> columns_;  // OWNER.TABLE -> its columns
    QStringList notes_;
};

// One guarded step of a routine.
struct Step {
    // The step counter its failures show; 0 in a routine that numbers its steps itself.
    int line = 0;
    // The statement as a failure report shows it, the owners filled in.
    std::function<QString(const Context&)> statement;
    // Whether the step has work to do. A step whose test fails is not run.
    std::function<bool(Context&)> needed;
    std::function<void(Context&)> apply;
    // What the step works on that is not there, named ("table SYSADM.PARTYTRN",
    // "owner SYSTEM"), or empty. Such a step is passed over and listed as
    // skipped, never as applied: its table is the installation's, or that of
    // a part of the program that declares it when it is built.
    std::function<QString(Context&)> missing;
    // Its statements take effect together or not at all.
    bool atomic = false;
};

// The building blocks of the catalogue. Tables are under the owner the table
// catalogue gives them (the schema owner's when it does not list them) unless
// another owner is given; columns are declared as Oracle-era company databases declare them
// ("DEMVAL NUMBER(14,2)", "FLAG VARCHAR2(1) DEFAULT 'N'"). A step on a table
// that is not there is skipped (see Step::missing): such a table is declared
// by the part of the program that uses it, and the next run brings it up to
// date. Tables are created only under owners that exist: the common owners
// SYSTEM and SYSADM are the installation's, not the program's, to make.

Step addColumn(int line, const QString& table, const QString& column, Owner owner = Owner::Schema);
// Where the column is narrower than declared; never narrows it.
Step widenColumn(int line, const QString& table, const QString& column, Owner owner = Owner::Schema);
Step dropColumn(int line, const QString& table, const QString& column);
// A folder or a file's path, as long as Linux lets one be (PATH_MAX).
// Older installations, kept on Windows drives, gave such columns 50 to 300
// characters, which the home folder of a Linux site alone can outgrow.
inline constexpr int kPathWidth = 4096;
// "<column> VARCHAR2(4096)": a path column as a table declares it.
QString pathColumn(const char* column);
// An older table's path column widened to kPathWidth.
Step widenPathColumn(const QString& table, const char* column, Owner owner = Owner::Schema);
// The row identity a screen keeps to find its rows again (Oracle-era screens
// used ROWID), given to a table that lacks it, its rows numbered in their
// present order. A copy's plain ROW_ID number gives way to it.
Step rowIdentity(int line, const QString& table);
// Where the table has `from` and not yet `to`: the column keeps its values.
Step renameColumn(int line, const QString& table, const QString& from, const QString& to);
Step createTable(int line, const QString& table, const QString& columns, Owner owner = Owner::Schema);
enum class Rows { None, All };
// A copy of `source` under a new name, where the copy is missing and the source exists.
Step copyTable(int line, const QString& table, const QString& source, Rows rows, Owner owner = Owner::Schema,
               Owner sourceOwner = Owner::Schema);
Step createIndex(int line, const QString& index, const QString& table, const QString& column);
// `where`: of the rows that meet it alone (see Dialect::createIndex).
Step createIndex(int line, const QString& index, const QString& table, const QStringList& columns,
                 const QString& where = {});
// New pages of `table` filled to `percent` where they are not yet, leaving
// the rest for rows rewritten later.
Step fillPages(int line, const QString& table, int percent);
// A unique index on `column` of `table` (on its upper-cased values when
// `caseless`), where it is missing. Rows that would break it are first
// folded by `fold`, which keeps one row of each key and notes the others; the
// fold and the index take effect together.
Step uniqueKey(int line, const QString& index, const QString& table, const QString& column, bool caseless,
               std::function<void(Context&)> fold);
// A unique index on `columns` of `table`, where it is missing, over rows
// that nothing folds without somebody's say: while `breaking` finds rows
// that would break it, the key waits, and what `breaking` notes (the rows,
// for whoever must merge them) goes into the run's report; once they are
// gone the next run makes it.
Step heldKey(int line, const QString& index, const QString& table, const QStringList& columns,
             std::function<bool(Context&)> breaking);
// A condition every row of `table` meets from now on (see
// Dialect::addCheck; each column of the row written %1COLUMN), where it is
// missing, made in place of the check `replaced` of an earlier rule, if any.
// The rows stored before it that break it are first brought to the rule by
// `repair`, which notes how many it changed; the repair and the check take
// effect together. While `breaking` finds rows that nothing repairs without
// somebody's say (and notes them for the run's report), the check waits and
// the earlier one stands; once they are gone the next run makes it.
Step rowCheck(int line, const QString& check, const QString& table, const QString& condition,
              std::function<void(Context&)> repair, std::function<bool(Context&)> breaking = {},
              const QString& replaced = {});
// A change log (or the pending copy) of a table holds every column of its
// table, at least as wide: columns the table gained or widened after the copy
// was made follow it, so that logging a row loses none of its values, however
// old the copy. Where both tables are there.
Step followColumns(const QString& table, const QString& copy);
// Inserts the row where the table holds no row with all these values.
Step insertRow(int line, const QString& table, const QList<std::pair<QString, QVariant>>& values);
// A rewrite of stored data that runs once in the life of a schema and is
// recorded, so that a later edit of the same data is never overwritten.
// `statement` names the owner's tables with %1.
Step once(int line, const QString& name, const QString& statement, std::function<void(Context&)> rewrite);

// `step`, followed in the same run by `after` once it has changed something
// (old passwords hashed once their new column is there, say).
Step then(Step step, std::function<void(Context&)> after);

// A value as a failure report shows it inside a statement ('NSE'); the
// statement that runs binds the value instead.
QString shownValue(const QString& value);

// The table that records the rewrites done once, with their time.
inline constexpr const char* kMigrationTable = "SCHEMA_MIGRATIONS";

}  // namespace velto::schema
