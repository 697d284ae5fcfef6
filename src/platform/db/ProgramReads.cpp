/*
 * Tells whether a SQLite statement would read beyond given rights, by walking its compiled program
 * as EXPLAIN lists it, without running it. The constructor maps each b-tree, by database number
 * and root page, to its table, and notes the column order of tables with hidden columns.
 * readBeyond() then resolves the program's cursors through these maps and returns the first read
 * that is refused. The maps are filled once, from the schema as it stands at construction.
 */
#include "ProgramReads.h"

#include <memory>
#include <sqlite3.h>

namespace velto::db {

namespace {

struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Null when the text does not compile; callers test for it before stepping.
Statement prepared(sqlite3* db, const QString& sql) {
    sqlite3_stmt* s = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return Statement(s);
}

// An SQL NULL comes back as a null string, as the name of an index key that is an expression does.
QString text(sqlite3_stmt* s, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)));
}

// The rows of a dictionary read, each column as text.
QList<QStringList> rowsOf(sqlite3* db, const QString& sql) {
    QList<QStringList> rows;
    const Statement s = prepared(db, sql);
    while (s && sqlite3_step(s.get()) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(s.get()); ++i)
            row << text(s.get(), i);
        rows << row;
    }
    return rows;
}

QString quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The dictionary's own b-tree, in every file.
constexpr int kSchemaRoot = 1;
// Stays in lower case, unlike the other table names held here, so rights that include the
// dictionary must spell it this way.
const QString kSchemaTable = QStringLiteral("sqlite_master");
// An open whose P2 names a register holding the root page, not the page.
constexpr int kRootInRegister = 0x10;

}  // namespace

ProgramReads::ProgramReads(sqlite3* db, ReadRights rights) : db_(db), rights_(std::move(rights)) {
    // Tables with at least one hidden column, cut from the TABLE.COLUMN entries: BILLS.PRICE gives
    // BILLS.
    QSet<QString> partly;
    for (const QString& column : rights_.hidden)
        partly.insert(column.section(QLatin1Char('.'), 0, 0));
    for (const QStringList& database : rowsOf(db_, QStringLiteral("PRAGMA database_list"))) {
        // The same number stands in P3 of the opcodes that open a b-tree, which is what lets
        // readBeyond() find the schema.
        const int number = database.value(0).toInt();
        const QString schema = database.value(1);
        schemas_.insert(number, schema);
        // The dictionary does not list itself, so its root page is added by hand.
        btrees_.insert({number, kSchemaRoot}, {schema, kSchemaTable});
        const bool owner = schema.compare(rights_.schema, Qt::CaseInsensitive) == 0;
        // Views, triggers and virtual tables have no root page and are left out. For an index,
        // tbl_name is the table it belongs to, so both are judged by the table's name.
        for (const QStringList& object : rowsOf(
                 db_, QStringLiteral("SELECT type, name, tbl_name, rootpage FROM %1.sqlite_master WHERE rootpage > 0")
                          .arg(quoted(schema)))) {
            Btree tree{schema, object.value(2).toUpper(), object.value(0) == QLatin1String("index")};
            // An index holds copies of its key columns, so one over a hidden column would give it
            // away without the table being touched. Column number -2 marks an expression, which
            // has no name to check and counts as hidden.
            if (owner && tree.index && partly.contains(tree.table))
                for (const QStringList& key : rowsOf(
                         db_, QStringLiteral("PRAGMA %1.index_xinfo(%2)").arg(quoted(schema), quoted(object.value(1)))))
                    tree.keysHidden = tree.keysHidden || key.value(1) == QLatin1String("-2") ||
                                      rights_.hidden.contains(tree.table + QLatin1Char('.') + key.value(2).toUpper());
            btrees_.insert({number, object.value(3).toInt()}, tree);
        }
        if (!owner)
            continue;
        for (const QString& table : partly) {
            QStringList columns;
            // Kept in table order, since a Column opcode names its column by position, counted
            // from 0.
            for (const QStringList& column :
                 rowsOf(db_, QStringLiteral("PRAGMA %1.table_info(%2)").arg(quoted(schema), quoted(table))))
                columns << column.value(1).toUpper();
            columns_.insert(table, columns);
        }
    }
}

// A table with hidden columns may still be opened, as its columns are checked one by one when
// read; an index with a hidden key is refused at once. The flag true tells a hidden column from a
// table outside the rights.
std::optional<ProgramRead> ProgramReads::refusedOpening(const Btree& tree) const {
    if (tree.schema.compare(rights_.schema, Qt::CaseInsensitive) != 0 || !rights_.tables.contains(tree.table))
        return ProgramRead{tree.table};
    if (tree.keysHidden)
        return ProgramRead{tree.table, true};
    return std::nullopt;
}

// An empty answer means that no refused read was found, or that the statement did not compile.
std::optional<ProgramRead> ProgramReads::readBeyond(const QString& statement) const {
    const Statement program = prepared(db_, QStringLiteral("EXPLAIN ") + statement);
    if (!program)
        return std::nullopt;
    // What each cursor may have open: a number is used again for another
    // b-tree, and the program's jumps may reach a read from either.
    QHash<int, QList<Btree>> cursors;
    // The listing is read from top to bottom, not in the order of execution, so a read in a branch
    // that might never run is refused too.
    while (sqlite3_step(program.get()) == SQLITE_ROW) {
        // EXPLAIN's columns are the address, the opcode, then P1 to P5, hence P1 at 2 and P5 at 6.
        const QByteArray op(reinterpret_cast<const char*>(sqlite3_column_text(program.get(), 1)));
        const int p1 = sqlite3_column_int(program.get(), 2), p2 = sqlite3_column_int(program.get(), 3),
                  p3 = sqlite3_column_int(program.get(), 4), p5 = sqlite3_column_int(program.get(), 6);
        if (op == "OpenRead" || op == "ReopenIdx" || op == "OpenWrite") {
            // P3 is the database and P2 the root page: OpenRead with P2 = 5 and P3 = 0 looks up
            // {0, 5}. A page that is not in the map, or is known only at run time, is refused
            // under its schema's name.
            const auto tree = btrees_.constFind({p3, p2});
            if ((p5 & kRootInRegister) || tree == btrees_.cend())
                return ProgramRead{schemas_.value(p3, QStringLiteral("the statement")).toUpper()};
            if (std::optional<ProgramRead> refused = refusedOpening(*tree))
                return refused;
            // Added to the list rather than replacing it, so a later read is checked against each
            // b-tree this cursor number has opened so far.
            cursors[p1] << *tree;
        } else if (op == "Column" || op == "RowData") {
            for (const Btree& tree : cursors.value(p1)) {
                if (tree.index || !hasHidden(tree.table))
                    continue;  // an index's keys hold no hidden column
                // Only b-trees that passed refusedOpening() get here, so the table is in the
                // schema whose columns were recorded.
                const QStringList& columns = *columns_.constFind(tree.table);
                // RowData takes the whole record, hidden columns included. With the columns NO,
                // CLIENT, PRICE and PRICE hidden, Column with P2 = 1 passes and P2 = 2 is refused,
                // as is a position past the known columns.
                if (op != "Column" || p2 >= columns.size() ||
                    rights_.hidden.contains(tree.table + QLatin1Char('.') + columns.at(p2)))
                    return ProgramRead{tree.table, true};
            }
        } else if (op == "VOpen") {
            // A table function (the dictionary's pragmas, JSON's) is none of
            // the company's tables.
            return ProgramRead{QStringLiteral("a table function")};
        }
    }
    return std::nullopt;
}

}  // namespace velto::db
