#pragma once

#include "TradeImportProcedure.h"
#include "TradeLines.h"
#include "trades/TradeScope.h"

namespace velto::trades {

// The customers' own trade files, staged and mapped by the reader's own
// steps and left waiting for a later validation (no contracts are added and
// nothing is transferred). Their files carry no trade numbers of their own,
// so identical lines are as many trades: a line is staged only beyond the
// number of identical rows the day's table holds.
class CustomerFileImport : public TradeImportProcedure {
public:
    void prepare(ImportContext& context) override;
    ReaderResult run(ImportContext& context) final;

protected:
    // Reads the file into `writer`, its bad lines into the result; a result
    // with a message of its own stops the run before staging.
    virtual void read(ImportContext& context, files::LineReader& lines, StagingWriter& writer,
                      ReaderResult& result) = 0;
    // The reader's own steps on the staged rows of the run (`scope`).
    virtual void afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) = 0;
    const QString& dayTable() const { return dayTable_; }

private:
    QString dayTable_;
};

// ekvmnul: a customer's manual futures trades, side, contract, lots, price.
class ekvmnul final : public CustomerFileImport {
public:
    QString name() const override { return QStringLiteral("ekvmnul"); }
    static files::Parsed<std::optional<StagedTrade>> readLine(const QStringList& fields, const ImportParams& params);

protected:
    void read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) override;
    void afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) override;
};

// kelbrin: an outside front end's fills report, a heading then fills; the
// USDINR fills of NSE's currency segment are staged, other contracts' fills
// counted and left out.
class kelbrin final : public CustomerFileImport {
public:
    QString name() const override { return QStringLiteral("kelbrin"); }
    // Nothing for a fill of another segment; `otherContract` set for a
    // fill of another contract, left out too.
    static files::Parsed<std::optional<StagedTrade>> readLine(const QStringList& fields, const ImportParams& params,
                                                              bool& otherContract);

protected:
    void read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) override;
    void afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) override;

private:
    qint64 otherContracts_ = 0;
};

// qajimp: a customer's delimited trades of every segment; the USDINR trades
// of NSE are staged. Every line must be of the run's date.
class qajimp final : public CustomerFileImport {
public:
    QString name() const override { return QStringLiteral("qajimp"); }
    // Nothing for a line of another segment or contract.
    static files::Parsed<std::optional<StagedTrade>> readLine(const QStringList& fields, const ImportParams& params);

protected:
    void read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) override;
    void afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) override;
};

}  // namespace velto::trades
