#pragma once

#include "StagedTrade.h"
#include "TradeImportProcedure.h"
#include "WaitingClients.h"
#include "platform/loader/BulkLoader.h"
#include "trades/StagedTradeValidator.h"
#include "trades/StagingWriter.h"
#include "trades/TradeScope.h"

#include <QHash>

#include <memory>

namespace velto::trades {

// The steps every bulk-load procedure shares: the day's table and the
// session's work tables before the transaction; inside it the load of the
// trade file into the session's copy of the reader's raw table (the log and
// bad file in the user's import folder, never a copy of the trade file),
// staging under the reader's policy, contracts, validation and transfer, and
// the brokerage of the clients whose trades still wait. Readers supply their
// control file, their date check and the statement that turns raw rows into
// staged ones.
class BulkLoadSequence {
public:
    BulkLoadSequence(ImportContext& context, QString rawTable);

    // Before the transaction.
    void prepare();
    const QString& dayTable() const { return dayTable_; }
    const QString& loadTable() const { return loadTable_; }  // the session's copy of the raw table
    // The run's rows: from staging to the end of the run those the staging
    // writer holds, else the day's waiting rows.
    TradeScope scope() const;

    // The load; the counts of the loader, the log's path in `result`. With
    // `data`, the records are read from it (the trade file that older
    // control files carried after BEGINDATA, apostrophes as blanks). A
    // record of fewer than `fieldsRequired` fields is rejected. A reader
    // that makes its trades from the file itself has the records checked
    // only (`Rows::CheckedOnly`): nothing is written to the work table.
    enum class Rows { Loaded, CheckedOnly };
    loader::LoadCounts load(const loader::ControlFile& control, ReaderResult& result, QIODevice* data = nullptr,
                            qsizetype fieldsRequired = 0, Rows rows = Rows::Loaded);
    // "Loading from File..": the trade file checked record by record by the
    // loader under the control file's text, nothing written, for a reader
    // that makes its trades from the file's lines (the records read from
    // `data` where given, as `load` reads it). A rejected record aborts the
    // import ("import Aborted", naming the records, the batch flagged),
    // unless `passedOver` answers true for every record rejected; answers
    // whether the import goes on. With `meanwhile`, the records are checked
    // on a thread of their own while it runs on the caller's (which may go
    // on with the connection: the check touches none), and the answer comes
    // once both are done.
    bool checkRecords(const QString& controlFile, ReaderResult& result, qsizetype fieldsRequired,
                      QIODevice* data = nullptr, const std::function<bool(const files::BadLine&)>& passedOver = {},
                      const std::function<void()>& meanwhile = {});
    // Staging from the work table, which `fill` fills (with the reader's
    // statement, SEQ in file order, or through the writer), then contracts,
    // validation and transfer, then the brokerage step. The rows are staged
    // with their clients and contracts mapped: `afterStaging` may not change
    // what the mapping reads (user id, client, member and CTCL codes,
    // contract name, contracts).
    void finish(const StagingPolicy& policy, ReaderResult& result, const std::function<void(StagingWriter&)>& fill,
                const std::function<void()>& afterStaging = {}, ClientStep clientStep = ClientStep::Price);
    // Staging for a file that is taken whole or not at all: when `fill`
    // leaves bad lines in `result` (or the policy finds trade numbers that
    // clash), nothing is staged, the message names them, and false; when
    // `fill` answers false, the file is refused as it says, nothing is
    // staged, and false. The
    // rows are held in the session (scope()) until release(): with
    // `Staging::Mapped` staged mapped, as finish() stages them; with
    // `Staging::Unmapped` as the file gives them, for a reader that maps
    // them its own way on the held rows. `mapping`, when given, is the
    // mapping to stage with in place of the common one.
    enum class Staging { Mapped, Unmapped };
    using Mapping = std::function<StagedMapping(const StagingWriter& writer)>;
    bool stageWhole(const StagingPolicy& policy, ReaderResult& result, const std::function<bool(StagingWriter&)>& fill,
                    Staging staging, const Mapping& mapping = {});
    // What staging mapped in every held row.
    SettledMapping settled() const { return settled_; }
    // The held rows into the day's table, as the run left them (marked as
    // StagingWriter::release says); nothing when none are held.
    void release(StagingWriter::Release how = StagingWriter::Release::AsLeft);
    // Contracts, validation and transfer of the scope's rows, and the
    // brokerage step.
    void transfer(ReaderResult& result, ClientStep clientStep = ClientStep::Price,
                  StagedTradeValidator::Kind kind = StagedTradeValidator::Kind::Common);

    // A loaded row's values, by the names of the columns asked for.
    using LoadedRow = QHash<QString, QString>;  // empty for NULL
    // A trade or order number of a loaded row; a date of its first `length`
    // characters (-1: all). A failure names the column.
    static files::Parsed<QString> numberOf(const LoadedRow& row, const char* column);
    // A money figure of a loaded row: a number or, left empty, 0, never its
    // leading digits. A failure names the column.
    static files::Parsed<double> amountOf(const LoadedRow& row, const char* column);
    static files::Parsed<QDate> dateOf(const LoadedRow& row, const char* column, qsizetype length,
                                       files::DateForm form);
    // The keys the NOTIS-shaped feeds carry alike, read into `t`: TRADENO,
    // ORDERNO, the trade date of column `tradeDate` (as dateOf reads it) and
    // EXPIRYDATE in the same form. The failure of the first that does not read.
    static std::optional<files::Failure> readTradeKeys(const LoadedRow& row, StagedTrade& t, const char* tradeDate,
                                                       qsizetype length, files::DateForm form);
    using Conversion = std::function<files::Parsed<std::optional<StagedTrade>>(const LoadedRow&)>;

    // A feed whose control file carried the trade file after BEGINDATA:
    // the control file's lines up to BEGINDATA (the trade file is streamed
    // to the loader as that data), whether the file opens with a heading,
    // the date of its first trade line, and each loaded row's trade.
    struct InlineFeed {
        QString controlFile;
        bool heading = false;
        std::function<QDate(const QStringList& fields)> fileDate;  // fields from 0, split as the loader splits
        int dateField = 0;                                         // where fileDate finds the date, from 0
        QStringList columns;                                       // the loaded columns `convert` reads
        Conversion convert;
        StagingPolicy policy;
    };
    // The whole run of such a feed: "Specify the file to import.", the date
    // check (an empty file and one of another layout named so), the load, staging (records the loader rejects or the
    // conversion refuses are left out and reported), contracts, validation
    // and transfer, and the client count.
    ReaderResult runInline(const InlineFeed& feed);

    // Turns the loaded rows into staged trades by `convert`, a bounded chunk
    // at a time, in load order: nothing leaves a row out, a failure makes it
    // a bad record. Bad records (and values the day's table cannot hold)
    // are added to `result` and to the bad file.
    void stageLoadedRows(StagingWriter& writer, const QStringList& columns, const Conversion& convert,
                         ReaderResult& result);

private:
    // The refusal of a feed's file that is empty, of another layout (no date
    // in its first trade line) or of another day; nothing when it is the
    // run's.
    std::optional<ReaderResult> notOfTheDay(const InlineFeed& feed) const;
    QString folder() const;
    loader::LoadOptions loadOptions(ReaderResult& result, QIODevice* data, qsizetype fieldsRequired, Rows rows);
    void stageAndTransfer(StagingWriter& writer, const StagingPolicy& policy, ReaderResult& result,
                          const std::function<void()>& afterStaging, ClientStep clientStep);
    void hold(StagingWriter& writer, const StagingPolicy& policy, ReaderResult& result, bool mapped = true,
              const Mapping& ownMapping = {});
    void count(const StagingCounts& counts, ReaderResult& result);

    ImportContext& context_;
    QString rawTable_, dayTable_, loadTable_, badPath_;
    std::optional<TradeScope> held_;
    // What staging mapped in every held row, by the common rules.
    SettledMapping settled_;
    std::unique_ptr<StagingWriter> holding_;  // the writer of the held rows, with stageWhole
};

}  // namespace velto::trades
