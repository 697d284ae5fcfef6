#pragma once

#include "StagedSummary.h"
#include "TradeScope.h"
#include "TradeSegment.h"
#include "common/Session.h"
#include "platform/files/Files.h"
#include "readers/StagedTrade.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace velto::loader {
class TableWriter;
class ValueChecker;
}  // namespace velto::loader

namespace velto::trades {

struct TradeField;  // where a trade gives one column's value

// Which lines of a file stand for a trade the day's table already holds.
enum class DuplicateKey {
    TradeOrderUnit,      // trade and order number and the signed contracts (UNIT)
    TradeOrderUnitTime,  // the same and the trade time: files whose trade numbers repeat across times
    TradeOrder,          // trade and order number
    TradeSymbolOrder,    // trade number, symbol and order number
    TradeOrderQuantity,  // trade and order number and TRN_QTY in units
    // The same, and for a sale also the trade time: NCDEX's two-sided file
    // repeats a sale's numbers across its fills.
    TradeOrderQuantitySaleTime,
    // Trade and order number and UNIT; a side the file gives no order number
    // by its trade number, UNIT, TMID and client code among the rows without
    // one, so that the clearing files' sides without orders are known again.
    TradeOrderUnitOrSide,
    // Customer formats without trade numbers of their own: identical lines
    // are as many trades, so the n-th of a file's identical lines is already
    // staged when the table holds n rows identical to it.
    IdenticalLines,
};

// The columns that make two lines identical: those the files give and no
// later step rewrites (not the quantity in units, the client code, the
// flags or the exchange that the clearing house replaces).
QStringList identicalLineColumns();

// How a reader's lines enter the day's table.
struct StagingPolicy {
    DuplicateKey key = DuplicateKey::TradeOrderUnit;
    QStringList identity = identicalLineColumns();  // with IdenticalLines
    // Base condition: the line is staged only with these present.
    bool needsUserId = true;
    bool needsTradeNo = false;
    bool needsTmId = false;
    bool dropsStatus16 = false;  // trade status "16" is never staged
    // The terminal and client filters of the segment's terminal master
    // (CUBRANCHFILE, COBRANCHFILE), each on when the
    // exchange has rows of its record type: A the terminal user ids
    // (compared with their leading zeros stripped, or as stored), V the
    // client codes (or a trade's own valid code), C the CTCL ids (leading
    // zeros stripped).
    bool filterA = false;
    bool filterAStripsZeros = true;
    bool filterATakesTerminals = false;  // the terminal rows' user ids pass the A filter too
    bool filterV = false;
    bool filterC = false;
    // The staged columns the A and C filters compare (the QT feed keeps its
    // front-office user in TMID and its terminal in USERID).
    QString filterAColumn = QStringLiteral("USERID");
    QString filterCColumn = QStringLiteral("CTCLID");
    QString filterExchange;                           // the screen's exchange, or a reader's fixed one
    TradeSegment segment = TradeSegment::currency();  // whose terminal master filters
    // With TradeOrderUnitOrSide: a line of a clearing file that gives one
    // side's order number only is also already staged when the day's table
    // holds a row of its trade number and, as the layout keys such lines,
    // nothing more, the row's client code equal to the line's client as the
    // exchange gives it, or its order number (whatever the quantity). With
    // TradeOrderUnit, TradeOrder alone: such a line is known by its trade
    // and order numbers whatever its quantity, as BSE's exchange file is.
    enum class OneOrderLine { AsSide, Trade, TradeClient, TradeOrder };
    OneOrderLine oneOrderLine = OneOrderLine::AsSide;
    // The exchange numbers its trades: a trade number stands for one trade
    // of one contract, with at most one client on each side (both sides
    // appear when both are the member's clients). See numberClashes.
    bool tradeNumberIsOneTrade = false;
};

// What staging writes in place of some columns of the staged rows, on the
// work table's rows as V: the mapping the validation would write into them
// afterwards, resolved beforehand so that the rows go in mapped.
// What such a mapping settled in every row it stages: each row's contract
// (every name staged is in the master) and its client code (every rule has
// looked its key up). validate() writes neither again into rows staged so.
struct SettledMapping {
    bool contracts = false;
    bool clients = false;
};

struct StagedMapping {
    QString joins;                               // after V
    QList<std::pair<QString, QString>> columns;  // a column and its value
    SettledMapping settled;
    // The run transfers every row it stages and no step rewrites one before
    // (the mapping settled here, nothing priced), each row of the run's
    // exchange and date as the readers that say so refuse any other date:
    // where no row of an earlier run waits, hold() stages them straight
    // into the day's table, already marked as transferred.
    bool transferredAsStaged = false;
};

// What staging did: lines staged, and lines refused as already staged (their
// key is in the table, or an earlier staged line of the file had it; for
// identical lines, the table holds as many rows identical to them as the
// file has up to them). A line kept out by the base condition or a filter
// counts nowhere and blocks no later line.
struct StagingCounts {
    qint64 imported = 0;
    qint64 rejected = 0;
};

// Trades read into the values the work table takes, each checked as the
// writer checks it, in one flat buffer: a chunk of a file's trades handed
// from the thread that reads them to the connection's, which only writes.
class StagedRows {
public:
    bool empty() const { return rows_ == 0; }

private:
    friend class StagingWriter;
    enum class As : quint8 { Null, Text, NumberText, Whole, Day, Checked };
    struct Value {
        As as = As::Null;
        qint32 size = 0;  // of a text
        qint64 n = 0;     // a text's start, a whole number, a Julian day or a checked value's place
    };
    void clear();
    std::vector<Value> values_;
    QString texts_;
    std::vector<QVariant> checked_;
    qsizetype rows_ = 0;
};

// Streams staged trades into a temporary table of the session shaped like
// the day's table, each value checked against the day's table's type as the
// loader checks it (a value that does not fit makes its line a bad line),
// then moves them into the day's table with one statement under the policy.
// Rows staged get a ROW_ID unique in the day's table; the caller holds the
// import lock, so no other program draws at the same time.
class StagingWriter {
public:
    // Before the transaction: the session's work table for `dayTable`.
    static void prepare(const Session& s, const QString& dayTable);
    // The session's work table, for readers that fill it with one statement.
    static QString incomingTable();

    // Inside the transaction; empties the work table. Every trade staged is
    // of `day`, the day chosen: a trade of another day would lie in the
    // day's table under its own date, outside every scope of the run, and
    // never be booked, so its line is a bad line.
    StagingWriter(const Session& s, const QString& dayTable, const QDate& day);
    ~StagingWriter();

    void add(const StagedTrade& trade);
    // add() in two halves: the trade's values checked into `rows` (false,
    // a bad line kept, when one does not fit), which touches no connection
    // and may run on a reading thread while write() writes the rows prepared
    // before; then those rows written, in the order prepared.
    bool prepare(const StagedTrade& trade, StagedRows& rows);
    void write(const StagedRows& rows);
    // Ends the stream; the bad lines of values that did not fit.
    const files::BadLines& badLines() const { return bad_; }
    void finishWriting();
    // Before the first row: the keys and names of the rows written are
    // kept, for the mapping staged with them; summary() gives them, unless
    // the rows were of more than the summary tells. A caller that rewrites
    // the work table's rows itself asks for none.
    void keepSummary() { summarizing_ = true; }
    const StagedSummary* summary() const;

    // Moves the work table's rows (streamed by add, or written by a reader's
    // own statement with a SEQ in file order) into the day's table, with
    // `mapping`'s values in place of its columns.
    StagingCounts stage(const StagingPolicy& policy, const StagedMapping& mapping = {});

    // As stage(), into the session's table of the run's rows instead of the
    // day's table, joined there by the day's rows still waiting on
    // `exchange` and `date` (an earlier run's, which belong to this one). The run's steps work on them there
    // (heldScope), and release() writes them into the day's table as the run left them: each row goes into the day's
    // table, with its indexes, once, already mapped, priced and marked, rather than being rewritten there by every
    // step.
    // With the mapping's transferredAsStaged and no row waiting, the rows
    // go into the day's table at once instead, marked, and heldScope()
    // names them there by their row ids; release() has nothing left to do.
    StagingCounts hold(const StagingPolicy& policy, const QString& exchange, const QDate& date,
                       const StagedMapping& mapping = {});
    // The work table's rows as the rows of `exchange` and `date` waiting.
    static TradeScope incomingScope(const QString& exchange, const QDate& date);
    TradeScope heldScope() const;
    // Whether hold() joined rows an earlier run left waiting to the staged ones.
    bool heldWaiting() const { return heldWaiting_; }
    // With WaitingMarked, the held rows still waiting go in marked as
    // transferred (IMP_FLAG "Y"): a run that transferred them all need not
    // rewrite every held row for the mark.
    enum class Release { AsLeft, WaitingMarked };
    void release(Release how = Release::AsLeft);

    // With the policy's tradeNumberIsOneTrade, the lines whose trade number
    // the day's table (of the policy's exchange) or an earlier line of the
    // file already gives to another contract, or to another client on the
    // same side; a line the duplicate key finds already staged is no clash.
    // Empty otherwise. One statement, before stage().
    files::BadLines numberClashes(const StagingPolicy& policy, const QString& fileName);

private:
    StagingCounts moveInto(const QString& target, const StagingPolicy& policy, const StagedMapping& mapping = {});
    QString dayColumnList() const;  // every column of the day's table, ROW_ID last

    const Session& s_;
    QString dayTable_;
    QDate day_;
    QString heldExchange_;
    QDate heldDate_;
    bool heldWaiting_ = false;
    std::optional<TradeScope::RowIds> straight_;  // the rows hold() staged straight
    qint64 firstRowId_ = 0;                       // the first row id the last move gave
    QStringList columns_;                         // of the work table, SEQ last
    // Each column of the work table but the writer's own: where a trade
    // gives its value (none: no trade does), how the column stores it, and
    // the value of the trade being added.
    struct Cell {
        const TradeField* field = nullptr;
        bool numeric = false;
        bool date = false;
        using As = StagedRows::As;
        As as = As::Null;
        QStringView text;
        qint64 whole = 0;
        QDate day;
        QVariant value;
        std::optional<quint64> checkedNumber;  // the bits of the number `value` was checked from
    };
    // Whether `trade` is of the day chosen; false, a bad line added, when
    // it is dated another day.
    bool ofTheDay(const StagedTrade& trade);
    // Column `column` of `trade` into its cell; false (a bad line added)
    // when the column cannot hold it.
    bool read(int column, const StagedTrade& trade);
    // Follows the trade number of the trade just read.
    void noteTradeNumber();
    // Adds the trade just read to the summary.
    void summarize();
    std::vector<Cell> cells_;
    std::unique_ptr<loader::ValueChecker> checker_;
    std::unique_ptr<loader::TableWriter> writer_;
    StagedRows added_;  // add()'s one trade
    files::BadLines bad_;
    qint64 seq_ = 0;
    // Whether each trade number written exceeds the one written before it,
    // as the numbers the work table compares, so that none comes twice.
    int tradeNoColumn_ = -1;
    bool numbersAscend_ = true;
    std::optional<qint64> lastTradeNo_;
    bool summarizing_ = false;
    StagedSummary summary_;
    // The columns the summary reads, in its row's order; none where the
    // day's table lacks one.
    std::vector<int> summaryColumns_;
    std::array<QString, 8> summaryTexts_;  // values read through the checker
};

}  // namespace velto::trades
