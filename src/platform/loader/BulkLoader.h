#pragma once

#include "platform/db/ColumnDef.h"
#include "platform/files/Files.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace velto::db {
class Connection;
}

// The bulk loader. Older installations handed the exchanges' large files to
// Oracle's SQL*Loader: a control file named the data, the table and the
// fields, and the loader ran in a session of its own, committing as it went.
// Ours reads the same control files (the subset the trade-file readers write)
// and loads in-process on the session connection, inside the caller's open
// transaction, so that a rollback takes back all it loaded and no log-on
// leaves the program. Records stream from the file to the engine: memory
// stays flat whatever the size of the file.
namespace velto::loader {

class RowSink;

// ---------------------------------------------------------------------------
// Control files

// One entry of the field list: the column filled from the field at its place.
struct ControlColumn {
    QString name;          // the table's column, upper case
    QString field;         // the field whose input it takes: its own, or the one "trim(:X)" names
    bool trimmed = false;  // "trim(:X)": blanks around the input dropped
    int line = 0;          // where the control file names it
};

struct ControlFile {
    enum class Method { Truncate, Append };

    qint64 skip = 0;          // OPTIONS (skip=n): the first n records are passed over
    bool dataInline = false;  // INFILE *: the records follow BEGINDATA
    QString infile;           // INFILE 'path', a doubled apostrophe read as one
    QString owner;            // INTO TABLE owner.table: checked identifiers, upper case
    QString table;
    int tableLine = 0;
    Method method = Method::Append;  // TRUNCATE empties the table first, inside the transaction
    QChar terminator = u',';
    std::optional<QChar> enclosure;  // OPTIONALLY ENCLOSED BY
    bool trailingNullCols = false;
    QList<ControlColumn> columns;  // in field order
    // The lines after BEGINDATA; only INFILE * reads them.
    QString data;
};

// Accepts exactly what the readers' control files use, keywords in any case
// and any blanks and line breaks between tokens:
//   OPTIONS (rows=n, bindsize=n, silent=feedback, skip=n, commit_discontinued=false)
//     (all optional; only skip acts)
//   LOAD DATA
//   INFILE 'path' | INFILE *
//   INTO TABLE owner.table TRUNCATE | APPEND
//   FIELDS TERMINATED BY 'c' [OPTIONALLY ENCLOSED BY 'q']
//   [TRAILING NULLCOLS]
//   (NAME ["trim(:X)"], ...)
//   [BEGINDATA, alone on its line, then the records]
// Anything else (other options, methods or clauses, WHEN, POSITION, FILLER,
// masks, other SQL strings) fails with the number and text of its line.
files::Parsed<ControlFile> parseControlFile(const QString& text);

// A text as a control file quotes it ('/data/O''Brien/day.txt'): in
// apostrophes, each of its own apostrophes doubled, as the parser reads it back.
QString controlFileQuoted(const QString& text);

// ---------------------------------------------------------------------------
// Tables and values

struct TableName {
    QString owner;  // empty: a temporary table of the session
    QString table;

    // As statements name it, identifiers checked.
    QString sql() const;
    // OWNER.TABLE, for logs and messages.
    QString shown() const;
};

// A load refused before anything was written: no transaction, a table or
// column that is not there or of a type the loader cannot check, a control
// file a caller built wrongly.
class Refused : public std::runtime_error {
public:
    explicit Refused(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The loader's checks of values against their columns' declared types, the
// same on both engines: SQLite checks neither type nor width, and a COPY
// must never fail on data. A value is refused as Oracle refused it, with
// the reason in words, for the caller to put after the field or column it
// names ("\"ABCDEFGHIJKL\" is longer than 10 characters"):
//   VARCHAR2(n), CHAR(n): more than n characters, or a NUL character;
//   NUMBER(p,s): blanks around, a sign, digits, a point and an exponent,
//     rounded to s decimals half away from zero (2.5 into NUMBER(10) is 3);
//     more than p-s integer digits, or no number;
//   NUMBER: any number of no more than 15 integer digits, all a double
//     keeps whole (the engines would store a longer one apart).
// Empty text is NULL; so is a number column's text of blanks only.
class ValueChecker {
public:
    // `columns` as Dialect::columnTypes gives them.
    explicit ValueChecker(QList<db::ColumnDef> columns);

    const QList<db::ColumnDef>& columns() const { return columns_; }
    // The place of a column, by name in any case; -1 when the table lacks it.
    int indexOf(const QString& column) const;

    // Text for column `column`: the value to store (a null QString for
    // NULL; a number column's number rounded to its scale, as text), or why
    // the column refuses it.
    files::Parsed<QString> checkText(int column, QStringView text) const;
    // Whether the column stores `text` as it stands (empty as NULL): a text
    // that fits a text column; a number needing no rounding, which the
    // column stores as the value checkText() gives (12.3 as 12.30 in a
    // NUMBER(5,2)). A caller may then write the text itself, not a copy.
    bool takesAsItIs(int column, QStringView text) const;
    // A typed value: text as above, numbers (double, integer) rounded to the
    // scale (a double taken at 15 significant digits; a whole double that
    // fits stays that number), dates for date columns; a value of another
    // kind is refused.
    files::Parsed<QVariant> check(int column, const QVariant& value) const;
    // The whole number a number column stores `value` as, when it fits as it
    // is: check() gives the same, but a caller with a day's numbers to check
    // is spared the variants. None for any other number, which check() takes.
    std::optional<qint64> wholeNumber(int column, double value) const;

private:
    QList<db::ColumnDef> columns_;
};

// Writes rows of typed values into one table through the engine's own bulk
// path, inside the connection's open transaction: PostgreSQL's COPY FROM
// STDIN streamed in blocks on the session's connection, SQLite one prepared
// insert per row. It checks nothing: values must fit their columns (see
// ValueChecker), for a COPY that fails spoils the caller's transaction.
// While it writes, nothing else may run on the connection.
class TableWriter {
public:
    // `columns` are those each row gives, in that order. Refuses outside a
    // transaction, and while a statement is still being read on the connection.
    TableWriter(db::Connection& c, const TableName& table, const QStringList& columns);
    // Abandons a write that was not finished: the COPY ends with an error,
    // which leaves the transaction for the caller's guard to roll back.
    ~TableWriter();
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    // The values of one row, one call per column in order, then endRow().
    void null();
    void text(QStringView value);  // empty is NULL
    // A number column's value as plain decimal text (a minus, digits, a
    // point and decimals), as ValueChecker takes or gives it; empty is NULL.
    void numberText(QStringView value);
    void number(double value);
    void integer(qint64 value);
    void date(const QDateTime& value);  // not set is NULL
    // A calendar day, stored as its midnight as a bound date is; not set is NULL.
    void day(const QDate& value);
    // By the value's type: text, double, integer, bool, QDate, QDateTime; null is NULL.
    void value(const QVariant& value);
    void endRow();

    // Ends the write and returns the rows written; they stay in the open transaction.
    qint64 finish();

private:
    void next();

    std::unique_ptr<RowSink> sink_;
    int columns_ = 0;
    int column_ = 0;
    qint64 rows_ = 0;
    QString dayText_;
};

// ---------------------------------------------------------------------------
// Loading

struct LoadOptions {
    // Where the records come from: this stream (opened for reading here when
    // it is not), else the file of INFILE 'path', else, with INFILE *, the
    // lines after BEGINDATA. Readers whose control files carried the trade
    // file after BEGINDATA stream the trade file itself here.
    QIODevice* data = nullptr;
    QString dataName;  // names the stream in the log; empty takes its file name
    // The code page of data without a byte-order mark.
    files::Encoding encoding = files::Encoding::Windows1252;
    // Those control files held every apostrophe of the trade file as a blank.
    bool apostrophesAsBlanks = false;
    // Empty: the rows go into the INTO TABLE. Else into this temporary table
    // of the session, which the caller made with the INTO TABLE's columns
    // (types are checked against the INTO TABLE).
    QString temporaryTable;
    // Where the log and the bad file (each rejected record as read) are
    // written, replacing older ones; empty writes none.
    QString logPath;
    QString badPath;
    // Called with the number of records read, every 10,000 records.
    std::function<void(qint64)> progress;
    // A layout whose every field matters: a record of fewer fields is
    // rejected even under TRAILING NULLCOLS (a line cut short is no trade).
    qsizetype fieldsRequired = 0;
    // A column of the temporary table that receives each record's line in
    // the data, so that what is made of a row can name the line it came from.
    QString lineColumn;
    // A record whose every column equals an earlier record's is rejected,
    // naming that record's line: a log sent twice over, or lines pasted in
    // again, would otherwise be loaded twice. Needs lineColumn; checked once
    // the rows are written, in the database, so that memory stays flat.
    bool rejectsRepeats = false;
    // How the text of a DATE column reads, as the loader's session read it
    // by its default date mask; none: a DATE column refuses text. A text
    // that does not read is rejected as no date.
    std::optional<files::DateForm> dates;
    // Every record checked, logged and rejected as a load would, but no row
    // written (the counts' loaded are those that would be): for a reader
    // that makes its rows from the file itself once the file has passed.
    bool checkOnly = false;
    // Called with each row as it is written (or, with checkOnly, passes):
    // the values stored for the control file's columns, in their order,
    // empty for NULL and for a DATE column. For a caller that sums what it
    // loads as the rows go by, rather than reading a day's millions back.
    std::function<void(const std::vector<QStringView>&)> written;
};

struct LoadCounts {
    qint64 skipped = 0;    // passed over by skip=n
    qint64 read = 0;       // the records after those
    qint64 rejected = 0;   // refused by a check: in the bad file and the log
    qint64 discarded = 0;  // every column NULL
    qint64 loaded = 0;
    // The rejected records, each with its line, its text and the column
    // that refused it.
    files::BadLines rejections;
};

// Loads the records into the table in the caller's open transaction, which
// it never commits nor rolls back. A record is rejected when it cannot be
// split, lacks trailing fields without TRAILING NULLCOLS, or holds a value
// its column refuses (see ValueChecker); rejected records are counted and
// written to the bad file and the log, and the load goes on. The log ends
// with "Total logical records skipped:", "...read:", "...rejected:" and
// "...discarded:", each followed by its number.
// Throws Refused before loading (no transaction, no such table or column, a
// column of another type), files::FileError when a file cannot be read or
// written, db::DbError when the database fails.
LoadCounts load(db::Connection& c, const ControlFile& control, const LoadOptions& options = {});

class Loading;

// A load that only checks (LoadOptions::checkOnly), in two halves: set up
// on the connection's thread, which reads the table's columns, then run on
// any one thread while the connection does other work, as it touches no
// connection (its progress is called on that thread). Throws as load().
class RecordCheck {
public:
    RecordCheck(db::Connection& c, ControlFile control, LoadOptions options);
    ~RecordCheck();
    RecordCheck(const RecordCheck&) = delete;
    RecordCheck& operator=(const RecordCheck&) = delete;
    LoadCounts run();

private:
    ControlFile control_;
    LoadOptions options_;
    std::unique_ptr<Loading> loading_;
};

}  // namespace velto::loader
