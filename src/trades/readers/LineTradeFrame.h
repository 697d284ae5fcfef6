#pragma once

#include "StagedTrade.h"
#include "TradeImportProcedure.h"
#include "TradeLines.h"
#include "WaitingClients.h"
#include "trades/StagedTradeValidator.h"
#include "trades/StagingWriter.h"
#include "trades/TradeScope.h"

namespace velto::trades {

// How a layout reads a number: "as a number" (anything else makes the line
// bad), or as a number or, left blank, 0, for the files that leave a price
// or a quantity blank. Never by its leading digits: "5x1.25" so read would
// book 5 lots, or a price of 5.
enum class NumberRule { Strict, NumberOrBlank };

// Which option types stand for a future, staged as "FX": "XX", "XX" or a
// blank, a blank, or "CF" alone (any other, a blank too, as written).
enum class FuturesMark { Xx, XxOrBlank, Blank, Cf };

// Whose strike a layout reads, as a number or, left blank, 0: an option's
// alone, a future's strike being 0 whatever its field holds (front ends
// write anything there), or every line's, for the files whose future keeps
// the strike the file gives it. Never by its leading digits either: "8x1.5"
// so read is an option of strike 8.
enum class StrikeRule { OptionsOnly, EveryLine };

// One comma-separated trade file of a front end or of the exchange, read a
// line at a time: where each value sits and how it is read, the staging
// policy, and what follows validation. Fields count from 0; -1 is a field
// the layout does not have. Text fields are taken without their blanks
// unless a flag says otherwise; times are the 13th character of their field
// onwards, a trade time in the date's field what follows the date and its
// blank.
struct LineLayout {
    QString procedure;
    int fieldsRead = 0;  // a shorter line is a bad line
    files::Quoting quoting = files::Quoting::None;
    char16_t separator = u',';
    // Lines before the first that holds the separator are a heading, passed
    // over; that line is the file's first.
    bool headingBeforeTrades = false;
    // Fields taken without their blanks before anything reads them.
    QList<int> trimmedFields;
    // The first line's date in this field is the file's date; a line's trade
    // date is in `tradeDateField`, or here when that is -1.
    int dateField = -1;
    int tradeDateField = -1;
    int dateLength = 11;
    files::DateForm dateForm = files::DateForm::DdMonYyyyLoose;
    // The title of "File Doesn't belong to given date".
    const char* otherDayTitle = "Message";

    int tradeNo = 0;
    int status = 1;
    int instrumentType = -1;
    int symbol = -1;
    int expiry = 4;  // -1: the layout's own step finds the expiry
    // Every line gives its contract's expiry, the member's trade or not: a
    // first line without one is of another layout. For the two-sided
    // exchange file, whose line without a member's side is read no further.
    bool expiryOnEveryLine = false;
    int strike = 5;
    StrikeRule strikeRule = StrikeRule::OptionsOnly;
    int optionType = 6;
    FuturesMark futures = FuturesMark::Xx;
    int userId = -1;
    bool userIdBeforeDash = false;  // the part before the first "-", in capitals
    int required = -1;              // a field that must not be blank, or the line is left out
    // Where not empty, a line is a trade only when its instrument type,
    // trimmed and in capitals, is one of these; other lines are left out.
    QStringList instrumentsTaken;
    bool instrumentsExact = false;  // compared as the file writes them, blanks and case alike
    int buySell = -1;
    bool buySellTrimmed = false;
    int quantity = -1;
    NumberRule quantityRule = NumberRule::Strict;
    int price = -1;
    NumberRule priceRule = NumberRule::Strict;
    int client = -1;
    bool clientBeforeDash = false;
    int tmId = -1;  // its first five characters
    int tradeTime = -1;
    int orderNo = -1;
    int orderTime = -1;
    int ctcl = -1;
    bool ctclTrimmed = true;
    int validCode = -1;  // the whole field the "V" filter compares, when not the client

    // The exchange's own file: a side other than "1" or "2", a quantity
    // that is not a positive number of contracts, a time that is no time
    // and a trade of another day than the run's make the line bad.
    bool checksTrades = false;

    // A layout's own values, set on each trade once the shared reading is
    // done (fixed columns the shared ones do not fit); a failure makes the
    // line bad.
    std::function<std::optional<files::Failure>(StagedTrade&, const QStringList& fields)> finishTrade;

    StagingPolicy policy;  // filterExchange empty: the run's exchange
    StagedTradeValidator::Kind validation = StagedTradeValidator::Kind::Common;
    bool bseValidationOffNse = false;  // the other exchanges' validation for any exchange but NSE
    ClientStep clientStep = ClientStep::Price;
};

// The steps every line-by-line trade file shares: the file named and of the
// run's date (its first line's date), every line read into staged trades by
// its layout, bad lines collected (a file with any stages nothing), staging
// under the layout's policy, a layout's own step on the staged rows,
// contracts, validation and transfer, then the brokerage step. No statement
// runs per line.
class LineTradeFrame : public TradeImportProcedure {
public:
    QString name() const override { return layout_.procedure; }
    void prepare(ImportContext& context) override;
    ReaderResult run(ImportContext& context) override;

    // The layout as a run reads it (a check box may change it).
    virtual LineLayout layoutFor(const ImportParams&) const { return layout_; }

    // One line's trade, or why the line is bad; nothing for a line the
    // layout leaves out before staging. `day`, when given, is the run's.
    // Touches no database.
    static files::Parsed<std::optional<StagedTrade>> readLine(const LineLayout& layout, const QStringList& fields,
                                                              const QString& exchange, const QDate& day = {});
    // The trades of one line: by default the one readLine reads. A layout
    // whose values are derived from the file's (a contract code split into
    // symbol and instrument) or whose line carries both sides of a trade
    // reads them here. Touches no database.
    virtual files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields,
                                                const QString& exchange, const QDate& day) const;
    // readLine's trade, as the trades of its line.
    static files::Parsed<LineTrades> readOne(const LineLayout& layout, const QStringList& fields,
                                             const QString& exchange, const QDate& day);
    // The fields of a line as the layout splits and trims them; why the
    // line cannot be split, when it cannot.
    static std::optional<QString> splitLine(const LineLayout& layout, QStringList& fields, QStringView line);
    // The date a line carries in the layout's date field; invalid when none.
    static QDate lineDate(const LineLayout& layout, const QStringList& fields);
    // The refusal of a file of another layout: its first line (after a
    // heading the layout passes over) has fewer fields than the layout
    // reads. Such a file was told as empty, or as of another day.
    static std::optional<ReaderResult> otherLayout(const LineLayout& layout, const ImportParams& params);
    // The refusal of a file whose first trade line, read from `lines` into
    // `first` and split into `fields` (past a heading the layout passes
    // over), is not of the run's day: a file of another layout where the
    // layout's date field (or its expiry, on every line) holds no date,
    // else "File Doesn't belong to given date". Nothing when it is.
    static std::optional<ReaderResult> notOfTheDay(const LineLayout& layout, const ImportParams& params,
                                                   files::LineReader& lines, files::Line& first, QStringList& fields);

protected:
    explicit LineTradeFrame(LineLayout layout) : layout_(std::move(layout)) {}
    // Ahead for a reader whose readSides touches no database and nothing
    // the run changes while it stages (see LineReading).
    virtual LineReading lineReading() const { return LineReading::InTurn; }
    // Whether the writer keeps the rows' keys and names as it writes them
    // (StagingWriter::keepSummary): for a reader whose staged mapping reads
    // them and that rewrites no staged row before.
    virtual bool summarizesStaged() const { return false; }
    // A layout's own work on the file's trades in the session's work table
    // (StagingWriter::incomingTable) before they are staged; a refusal ends
    // the run.
    virtual std::optional<ReaderResult> beforeStaging(ImportContext&, StagingWriter&) { return std::nullopt; }
    // What the file's rows are staged with in place of their columns (see
    // StagedMapping), once beforeStaging is done with them; `waiting` is the
    // day's waiting rows the staged ones join. Nothing by default:
    // validate() maps the staged rows.
    virtual StagedMapping mappingAsStaged(ImportContext&, StagingWriter&, const TradeScope& /*waiting*/) { return {}; }
    // Whether the file's rows are held in the session while the run works
    // on them (StagingWriter::hold: the rows the scope names) and then
    // written into the day's table once, released as releaseAfter says for
    // the run's result; the default stages them into the day's table.
    virtual bool holdsStaged() const { return false; }
    virtual StagingWriter::Release releaseAfter(const ReaderResult&) const { return StagingWriter::Release::AsLeft; }
    // A layout's own work on the scope's staged rows, before contracts.
    virtual void afterStaging(ImportContext&, const TradeScope&) {}
    // What follows staging: contracts, validation and transfer, and the
    // brokerage step, completing `result`.
    virtual void finishStaged(ImportContext& context, const LineLayout& layout, const TradeScope& scope,
                              ReaderResult& result);

private:
    LineLayout layout_;
    QString dayTable_;
};

}  // namespace velto::trades
