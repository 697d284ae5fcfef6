#pragma once

#include "CommodityPipeline.h"
#include "trades/readers/CheckedLoadImport.h"

namespace velto::commodity {

// The bulk loader's control file of MCX's comma-separated trade file, line
// for line as older installations wrote it (each line ended by CR LF), for
// the trade file at `path` and the company's owner. The loader reads it in
// memory; nothing is written to disk. An apostrophe in the path is doubled.
QString sqlfile(const QString& path, const QString& owner);

// MCX's comma-separated trade file through the bulk loader ("Using Sql
// Loader", mcximportCSV_New): every record checked by the loader against
// the session's copy of TRCOM, a rejected one aborting the run, and then the
// file's lines staged as the line-by-line reader stages them (its trades,
// keys and units alike, duplicates within the file caught), so that both
// ways book one file alike; a side other than 1 or 2 is a bad line.
class mcximportCSV_New final : public trades::CheckedLoadImport {
public:
    QString name() const override { return QStringLiteral("mcximportCSV_New"); }
    trades::ReaderResult run(trades::ImportContext& context) override;
    static trades::LineLayout lineRule();

protected:
    QString rawTable() const override { return QStringLiteral("TRCOM"); }
    QString controlFile(const QString& path, const QString& owner) const override { return sqlfile(path, owner); }
    trades::LineLayout layout(const trades::ImportParams&) const override { return lineRule(); }
    files::Parsed<trades::LineTrades> readSides(const trades::LineLayout& layout, const QStringList& fields,
                                                const trades::ImportContext& context) const override;
    trades::LineReading lineReading() const override { return trades::LineReading::Ahead; }
    bool summarizesStaged() const override { return true; }
    void finishStaged(trades::ImportContext& context, trades::ReaderResult& result) override;
    trades::BulkLoadSequence::Mapping stagingMapping(trades::ImportContext& context) const override;
};

}  // namespace velto::commodity
