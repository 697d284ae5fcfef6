#pragma once

#include "BulkLoadSequence.h"

#include <memory>

// The live feeds and the web system's file, read through the bulk loader
// with the control files older versions wrote, the trade file streamed as
// the control file's data.
namespace velto::trades {

// The steps such a feed takes around its own control file, date field and
// conversion of loaded rows (BulkLoadSequence::runInline).
class InlineFeedImport : public TradeImportProcedure {
public:
    void prepare(ImportContext& context) final;
    ReaderResult run(ImportContext& context) final;

protected:
    explicit InlineFeedImport(QString rawTable) : rawTable_(std::move(rawTable)) {}
    virtual BulkLoadSequence::InlineFeed feed(const ImportContext& context) const = 0;

private:
    QString rawTable_;
    std::unique_ptr<BulkLoadSequence> sequence_;
};

// NSENOTISImport: the Admin NOTIS file, loaded whole at every run (the
// screen's timer repeats it through the day) through the bulk loader with
// the control file older versions wrote, the trade file streamed as its
// data. Only trades the day's table does not hold under the same trade and
// order number and signed contracts are staged, so a growing file books
// each trade once; status "16" never.
class NSENOTISImport final : public InlineFeedImport {
public:
    NSENOTISImport() : InlineFeedImport(QStringLiteral("TRNOTIS")) {}
    QString name() const override { return QStringLiteral("NSENOTISImport"); }
    // The control file's lines up to BEGINDATA, the owner as %1.
    static QString controlFile();
    // One loaded row as a staged trade, or why it cannot be one.
    static files::Parsed<std::optional<StagedTrade>> convert(const BulkLoadSequence::LoadedRow& row,
                                                             const ImportParams& params);

protected:
    BulkLoadSequence::InlineFeed feed(const ImportContext& context) const override;
};

// QTImport: the QT front office's fills, a heading line then fills of every
// segment, loaded through the bulk loader with the control file older
// versions wrote; the fills of NSE's currency segment ("NSECD") are staged
// as trades, each once however often the file comes back.
class QTImport final : public InlineFeedImport {
public:
    QTImport() : InlineFeedImport(QStringLiteral("TRCDQT")) {}
    QString name() const override { return QStringLiteral("QTImport"); }
    // The control file's lines up to BEGINDATA, the owner as %1.
    static QString controlFile();
    // One loaded fill as a staged trade, nothing for another segment's, or
    // why it cannot be one.
    static files::Parsed<std::optional<StagedTrade>> convert(const BulkLoadSequence::LoadedRow& row,
                                                             const ImportParams& params);
    // The calendar day MATURITYMONTHYEAR seconds after the start of 1 January 1980.
    static files::Parsed<QDate> maturity(const QString& seconds);

protected:
    BulkLoadSequence::InlineFeed feed(const ImportContext& context) const override;
};

// CORWEBImport: the Corvex web system's file, a heading line then trades
// that carry this system's client codes and their quantities in currency
// units, which validation leaves as they are. Loaded through the bulk
// loader with the control file older versions wrote; a trade the day's
// table holds under the same trade and order number and quantity is not
// staged again.
class CORWEBImport final : public InlineFeedImport {
public:
    CORWEBImport() : InlineFeedImport(QStringLiteral("TRCORWEB")) {}
    QString name() const override { return QStringLiteral("CORWEBImport"); }
    // The control file's lines up to BEGINDATA, the owner as %1.
    static QString controlFile();
    // One loaded trade as a staged trade, or why it cannot be one.
    static files::Parsed<std::optional<StagedTrade>> convert(const BulkLoadSequence::LoadedRow& row,
                                                             const ImportParams& params);

protected:
    BulkLoadSequence::InlineFeed feed(const ImportContext& context) const override;
};

}  // namespace velto::trades
