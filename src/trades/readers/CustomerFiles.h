#pragma once

#include "TradeImportProcedure.h"
#include "TradeLines.h"
#include "trades/TradeScope.h"

#include <QHash>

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
    // Whether each staged row takes its serial number (TRN_SLNO) from the
    // schema's general sequence as it is staged, as the fill files' rows do.
    virtual bool drawsSerials() const { return false; }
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

// The market lot of each contract of an exchange, by contract name, read
// once: customer files give lots, which the contract's lot makes units.
QHash<QString, double> contractLots(const Session& s, const QString& exchange);

// What a line's reader answers for a trade of `day`, another date than the run's.
files::Failure otherDayLine(const QDate& day);

// The lines from `line` on through `read`, as readTradeLines reads them;
// one of another date (otherDayLine) refuses the file whole: "File Doesn't
// belong to given date", naming the file and both days.
void readDatedLines(files::LineReader& lines, files::Line& line, const ImportParams& params, StagingWriter& writer,
                    ReaderResult& result, const LineRead& read);

// The client whose code is the row's account, for the scope's rows still
// without one.
void clientsOfAccounts(const Session& s, const TradeScope& scope);

// The fill files' and customer files' last steps on the run's rows: each
// contract's multiplier (1 for a contract the master lacks), then the client
// of the user id's terminal row, else the client whose code is the account.
void fillMultipliersAndClients(const Session& s, const TradeScope& scope);

// QAJIMP_BSE: a customer's delimited trades ("US") of any exchange but NSE,
// each line of the run's date and exchange, no trade numbers.
class QAJIMP_BSE final : public CustomerFileImport {
public:
    QString name() const override { return QStringLiteral("QAJIMP_BSE"); }
    static files::Parsed<std::optional<StagedTrade>> readLine(const QStringList& fields, const ImportParams& params,
                                                              const QHash<QString, double>& lots);

protected:
    void read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) override;
    void afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) override;
};

// kelbrin_BSE: the BSE currency segment's fills ("BSECDS") of an outside
// front end's fills report ("Gej"), a heading then fills.
class kelbrin_BSE final : public CustomerFileImport {
public:
    QString name() const override { return QStringLiteral("kelbrin_BSE"); }
    bool drawsSerials() const override { return true; }
    static files::Parsed<std::optional<StagedTrade>> readLine(const QStringList& fields, const ImportParams& params,
                                                              const QHash<QString, double>& lots);

protected:
    void read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) override;
    void afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) override;
};

// kelbrin_USE: USD/INR fills ("Gej") booked as the exchange SGX beside USE's
// trades, a heading then fills, every fill of the run's date.
class kelbrin_USE final : public CustomerFileImport {
public:
    QString name() const override { return QStringLiteral("kelbrin_USE"); }
    bool drawsSerials() const override { return true; }
    static files::Parsed<std::optional<StagedTrade>> readLine(const QStringList& fields, const ImportParams& params,
                                                              const QHash<QString, double>& lots);

protected:
    void read(ImportContext& context, files::LineReader& lines, StagingWriter& writer, ReaderResult& result) override;
    void afterStaging(ImportContext& context, const TradeScope& scope, ReaderResult& result) override;
};

}  // namespace velto::trades
