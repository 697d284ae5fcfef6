#pragma once

#include "BulkLoadSequence.h"
#include "LineTradeFrame.h"

#include <memory>

namespace velto::trades {

// An exchange trade file imported through the bulk loader ("Using Speedy
// Import"): the control file is built in memory with the file's path and
// the owner, the loader checks every record against the session's copy of
// the reader's raw table and a record it rejects aborts the run with its
// line and column. The trades staged are then the file's lines read by the
// line-by-line reader's rule, so that both readers of a file book it alike.
class CheckedLoadImport : public TradeImportProcedure {
public:
    void prepare(ImportContext& context) override;
    ReaderResult run(ImportContext& context) override;

    // The fields a control file has the loader trim: the line layout trims
    // them too, so that a line reads the same whichever way it is imported.
    static QList<int> loaderTrimmedFields(const QString& controlFile);

protected:
    virtual QString rawTable() const = 0;
    virtual QString controlFile(const QString& path, const QString& owner) const = 0;
    virtual LineLayout layout(const ImportParams& params) const = 0;
    // The trades of one line (fields split and trimmed as the layout says);
    // by default the one trade the layout reads.
    virtual files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields,
                                                const ImportContext& context) const;
    // Ahead for a reader whose readSides touches no database and nothing
    // the run changes while it stages (see LineReading).
    virtual LineReading lineReading() const { return LineReading::InTurn; }
    // Whether the writer keeps the rows' keys and names as it writes them
    // (StagingWriter::keepSummary): for a reader whose staged mapping reads
    // them and that rewrites no staged row before.
    virtual bool summarizesStaged() const { return false; }
    // A record the loader rejects that the reader passes over all the same
    // (a front end's trailer): none by default.
    virtual bool passedOver(const files::BadLine&) const { return false; }
    // The reader's own work on the staged rows, before contracts.
    virtual void afterStaging(ImportContext&) {}
    // What follows staging: the reader's own work, then contracts,
    // validation and transfer, completing `result`.
    virtual void finishStaged(ImportContext& context, ReaderResult& result);
    // Whether the rows are staged mapped. Either way they are held in the
    // session until the run is done with them, so that each goes into the
    // day's table once; a reader whose finishStaged maps or judges the
    // staged rows its own way answers no and works on them unmapped there.
    virtual bool mapsAsStaged() const { return true; }
    // The mapping the rows are staged with, when the reader maps them by
    // its own rules; none for the common one.
    virtual BulkLoadSequence::Mapping stagingMapping(ImportContext&) const { return {}; }
    // What staging mapped in every held row.
    SettledMapping settled() const { return sequence_->settled(); }
    TradeScope scope() const { return sequence_->scope(); }
    // The held rows into the day's table before run() ends, which releases
    // the rows still held as the run left them.
    void release(StagingWriter::Release how) { sequence_->release(how); }
    // The staged rows' reverse codes: the broker code of the terminal row
    // whose branch code is the row's client code.
    void reverseCodesByClient(ImportContext& context) const;
    // Contracts, the validation `kind` and transfer of the staged rows.
    void transfer(ReaderResult& result, StagedTradeValidator::Kind kind) {
        sequence_->transfer(result, ClientStep::Price, kind);
    }

private:
    std::unique_ptr<BulkLoadSequence> sequence_;
};

}  // namespace velto::trades
