#pragma once

// The yardsticks the benchmarks share: the engine's and the disk's own speed
// at the least each path must do over the same rows. The bill and posting
// benchmarks measure against one grouped INSERT ... SELECT that writes a row
// per client and contract of the day's trades; the notes against one read of
// the day's trades in client order and a plain write of files of the notes'
// sizes; the import of a file against the engine's own bulk load of the rows
// it writes; the brokerage against one UPDATE writing what it writes; the
// daily batch against the sum of its steps' passes.

#include "common/Session.h"

#include <QDate>
#include <QList>

namespace velto::bench {

class EmptyCompany;

// The ledger's own table, which the plain passes read and write beside the
// postings of the door and the readers that they measure: readers name its
// view, which must cost them nothing.
QString plainLedger(const Session& s);

// Gives `copy` the indexes of `table` (both of `owner`), under their names
// with a prefix, as the engine itself declares them.
void copyIndexes(db::Connection& c, const QString& owner, const QString& table, const QString& copy);

// Whether a yardstick's copy of a table carries the table's indexes: it
// must where the measured step writes into the table with them in place.
enum class CopyIndexes : bool { No, Yes };

// The seconds of the engine's own bulk load (see EngineLoad) of the rows
// `owner`.`table` holds under `where`, read and built before its clock
// starts, into an empty copy of the table (with its indexes, as `indexes`
// says): the yardstick of a step that writes those rows from the day's
// file. The rows loaded in `rows`.
double engineLoadOf(EmptyCompany& company, const QString& owner, const QString& table, const QString& where,
                    const db::Params& params, qint64* rows = nullptr, CopyIndexes indexes = CopyIndexes::No);

// The seconds of the engine's own writing of what a brokerage recalculation
// writes: every trade of the day on `exchange` whose client has a row in
// `rates` (CODE, RATE per unit, RECAL), the clients' and the mirrors', the
// same six columns, in one UPDATE joined to that table and committed. On a
// server the row versions an earlier pass left are cleared first. The rows
// written in `rows`.
// The rates of plainBrokerageUpdate, made afresh before its clock starts
// from `rows`, a SELECT of each code, its rate per unit and its RECAL;
// answers the table's name.
QString plainRates(Session& s, const QString& rows, const db::Params& params = {});
double plainBrokerageUpdate(Session& s, const QString& rates, const QDate& tradeDate, const QString& exchange,
                            qint64* rows = nullptr);

// The seconds of the grouped write, in a transaction of its own, into a
// temporary table of the session (made afresh, so that a run may measure it
// more than once); the rows it wrote in `rows`.
double plainGroupedInsert(Session& s, const QDate& tradeDate, const QString& exchange, qint64* rows = nullptr);

// The seconds of the engine's plain INSERT ... SELECT, in a transaction of
// its own, of the rows `select` gives (every column of `owner`.`table`, in
// its order) into a fresh table shaped like that one: its columns and its
// indexes, on the disk and logged as it is. The yardstick of a step that
// writes those rows into the table. The rows written in `rows`.
double plainInsertLike(Session& s, const QString& owner, const QString& table, const QString& select,
                       const db::Params& params = {}, qint64* rows = nullptr);

// The seconds of reading, forward, every row `select` gives, summing its
// column `amount` so that nothing is read in vain; a day whose rows all
// read without that amount (`missing` says what) stops the benchmark. The
// rows read in `rows`.
double plainRead(Session& s, const QString& select, const db::Params& params, int amount, const char* missing,
                 qint64* rows = nullptr);

// The seconds of reading, forward, every column a contract note prints of
// the day's trades in client order (of `client` alone, when given); the
// trades read in `rows`.
double plainTradeRead(Session& s, const QDate& tradeDate, const QString& exchange, qint64* rows = nullptr,
                      const QString& client = {});

// The sizes of the files under `folder`, its sub-folders included.
QList<qint64> fileSizes(const QString& folder);

// The seconds of writing as many files of the given sizes into `folder`
// (made as needed) and flushing them to the disk together, once, as a day's
// staged notes are flushed.
double plainFilesWrite(const QString& folder, const QList<qint64>& sizes);

// The notes a run wrote under `notesFolder`, measured against as many plain
// files of their sizes written into `plainFolder`; both folders are removed
// afterwards, so that the next run of a size starts from an empty disk.
struct PlainNotesWrite {
    double seconds = 0;  // of the plain write
    qint64 bytes = 0;    // of the notes
};
PlainNotesWrite plainRewriteOf(const QString& notesFolder, const QString& plainFolder);

}  // namespace velto::bench
