#pragma once

#include "LineTradeFrame.h"
#include "McxPipeline.h"

// The MCX-SX trade files read a line at a time, each a layout on the one
// frame, followed by the MCX-SX pipeline.
namespace velto::trades {

// What a reader says of a file it cannot read.
enum class UnnamedFile {
    MissingOrInvalid,  // "Missing or Invalid Trade File!", as for a missing file
    SpecifyFile,       // "Specify the file to import."
};

// What the MCX-SX line layouts share (fields from 0): trade number 0,
// instrument 3, pair 4, expiry 5, user id 13, side 15 ("1" buys), lots 16
// (halves to the even), price 17, client 19, the trade's date and time 24,
// staged once per trade and order number, the terminal filter comparing user
// ids as stored. A member id is taken whole.
LineLayout mcxLineLayout(const char* procedure);

// The front ends' files (the terminals' and the Greek one): a blank client
// code rolls the run back, the clients priced are counted in "Imported", and
// the day's trade book is checked for blank codes.
McxVariant frontEndVariant(QList<MappingRule> rules);

// A line layout of the MCX-SX segment: the inputs checked as its readers
// check them, then the frame's staging, then the pipeline.
class McxLineReader : public LineTradeFrame {
public:
    ReaderResult run(ImportContext& context) override;

protected:
    McxLineReader(LineLayout layout, McxVariant variant, UnnamedFile unnamed);
    void finishStaged(ImportContext& context, const LineLayout& layout, const TradeScope& scope,
                      ReaderResult& result) override;

private:
    McxVariant variant_;
    UnnamedFile unnamed_;
};

// The exchange's own file ("FTP File" without speedy import).
class mcximportCSV final : public McxLineReader {
public:
    mcximportCSV();
    // Its lines, as the loader's reader takes them too.
    static LineLayout layout();
};

// The single terminal's, ODIN's and TWS's files: one layout whose member id
// sits in another field for each.
class McxTerminalFile final : public McxLineReader {
public:
    enum class Terminal { Single, Odin, Tws };
    explicit McxTerminalFile(Terminal terminal);
    static LineLayout layout(Terminal terminal);
};

// The Greek front end's file ("Greek " without speedy import): its futures
// and options lines; a trailer line, or any other, is no trade.
class MCXIMPORTTXT_GREEK final : public McxLineReader {
public:
    MCXIMPORTTXT_GREEK();
    static LineLayout layout();
};

// The system's own back-office file ("Corvex Backoffice").
class MCXIMPORT_CORVEX final : public McxLineReader {
public:
    MCXIMPORT_CORVEX();
    static LineLayout layout();
};

}  // namespace velto::trades
