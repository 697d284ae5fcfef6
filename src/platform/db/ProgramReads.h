#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

struct sqlite3;

namespace velto::db {

// What a typed statement may read on an embedded company: some tables of
// one attached owner, each whole but for its hidden columns.
struct ReadRights {
    QString schema;
    QSet<QString> tables;  // upper case
    QSet<QString> hidden;  // "TABLE.COLUMN", upper case
};

// A read a statement's program would make beyond its rights: the table (or
// the index's table, the dictionary) it opens, and whether it is refused for
// a hidden column of a table it may otherwise read.
struct ProgramRead {
    QString table;
    bool hiddenColumn = false;
};

// Judges a statement by the program SQLite compiles for it, which is what
// the statement runs: the engine's authorizer is not asked of every read
// (the columns of a USING or NATURAL join, a FULL or RIGHT join's merged
// column), the program opens every table and index it reads and names each
// column it takes. Made where the authorizer lets the dictionary be read.
class ProgramReads {
public:
    // Reads the dictionary of every file attached to `db`: what each
    // b-tree is, and the columns of the tables with hidden columns.
    ProgramReads(::sqlite3* db, ReadRights rights);

    // The first read beyond the rights that the program of `statement`
    // would make; none where every table and index it opens and every
    // column it takes is granted, or where the statement does not compile
    // (its own preparing then refuses it).
    std::optional<ProgramRead> readBeyond(const QString& statement) const;

private:
    // A b-tree of an attached file: a table's, or an index of a table.
    struct Btree {
        QString schema;
        QString table;  // upper case
        bool index = false;
        bool keysHidden = false;  // an index whose keys hold a hidden column, or an expression
    };
    // Why opening `tree` reads beyond the rights, if it does.
    std::optional<ProgramRead> refusedOpening(const Btree& tree) const;
    bool hasHidden(const QString& table) const { return columns_.contains(table); }

    ::sqlite3* db_;
    ReadRights rights_;
    QHash<int, QString> schemas_;           // by database number
    QHash<QPair<int, int>, Btree> btrees_;  // by database number and root page
    // The rights' tables with hidden columns, their columns in their
    // records' order (upper case).
    QHash<QString, QStringList> columns_;
};

}  // namespace velto::db
