#pragma once

#include "CommodityPipeline.h"
#include "trades/readers/LineTradeFrame.h"

namespace velto::commodity {

// The trades of one line of a commodity exchange's file, as every reader
// of them takes them: a trade line needs `tradeFields` fields and the run's
// date; with a "User ID" (`userFilter`, compared as the file writes it), the
// other users' lines are left out before anything counts them.
files::Parsed<trades::LineTrades> commoditySides(const trades::LineLayout& layout, const QStringList& fields,
                                                 const QString& exchange, const QDate& day, int tradeFields,
                                                 const QString& userFilter);

// "Missing or Invalid Trade File!" for a file box that names no file.
std::optional<trades::ReaderResult> missingTradeFile(const QString& path);

// A commodity exchange's trade file read a line at a time on the shared
// frame: the file named and there, its first line of the run's date, each
// trade line of the run's date and of the "User ID" asked for (compared as
// the file writes it), then the commodity pipeline.
class CommodityLineReader : public trades::LineTradeFrame {
public:
    trades::ReaderResult run(trades::ImportContext& context) override;
    files::Parsed<trades::LineTrades> readSides(const trades::LineLayout& layout, const QStringList& fields,
                                                const QString& exchange, const QDate& day) const override;

protected:
    // `tradeFields`: the fields a trade line must have; `userFilter`: the
    // "User ID" box, empty for every user.
    CommodityLineReader(trades::LineLayout layout, CommodityVariant variant, int tradeFields, QString userFilter);
    // Every commodity layout reads its lines from the line alone.
    trades::LineReading lineReading() const override { return trades::LineReading::Ahead; }
    bool summarizesStaged() const override { return true; }
    trades::StagedMapping mappingAsStaged(trades::ImportContext& context, trades::StagingWriter& writer,
                                          const trades::TradeScope& waiting) override;
    // The rows are held while the pipeline works on them, and go into the
    // day's table once, marked there when they were transferred.
    bool holdsStaged() const override { return true; }
    trades::StagingWriter::Release releaseAfter(const trades::ReaderResult& result) const override {
        return CommodityPipeline::releaseAfter(result);
    }
    void finishStaged(trades::ImportContext& context, const trades::LineLayout& layout, const trades::TradeScope& scope,
                      trades::ReaderResult& result) override;

private:
    CommodityVariant variant_;
    trades::SettledMapping settled_;  // what staging mapped in every waiting row
    int tradeFields_;
    QString userFilter_;
};

// The MCX comma-separated trade file, read line by line.
class mcximportCSV final : public CommodityLineReader {
public:
    explicit mcximportCSV(QString userFilter = {});
    static trades::LineLayout layout();
    static CommodityVariant variant() { return {trades::OwnTest::TmIdOr7315}; }
    static constexpr int kTradeFields = 25;  // the fields of a trade line
};

// The MCX text trade file: staged and mapped, never booked.
class mcximportTXT final : public CommodityLineReader {
public:
    explicit mcximportTXT(QString userFilter = {});
    static trades::LineLayout layout();
    static CommodityVariant variant();
};

}  // namespace velto::commodity
