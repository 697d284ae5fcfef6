#pragma once

#include "PriceLine.h"
#include "platform/dialogs/Dialogs.h"

namespace velto::masters {

// How each layout's import differs from the others: the exchanges' files and
// habits grew apart, and each keeps its own.
struct PricePolicy {
    QString exchange;  // empty: the request's

    enum class Clearing {
        WholeDay,  // the exchange's day
        Futures,   // the day's contracts named "FUT..."
        Options,   // the day's contracts named "OPT..."
        ByRow,     // only the rows the file's lines replace
    };
    Clearing clearing = Clearing::WholeDay;
    bool asks = false;  // asks before replacing a day imported already

    // "Delete Previous Import": deletes the day's prices and stops (and the
    // commodity symbols' prices too); else it only spares a missing file.
    bool deleteOnly = false;
    bool deleteOnlyClearsSymbols = false;
    bool deleteSparesMissingFile = false;
    ui::Message missingFile;  // empty title: an empty name is refused, a missing file fails as it opens

    enum class Repeats { Refused, FirstWins, LastWins };
    Repeats repeats = Repeats::Refused;
    bool contractOnlyKey = false;  // a repeat is a line of the same contract, whatever strike and type

    enum class Symbols {
        None,
        Futures,         // option type beginning "F"
        ZeroStrike,      // strike 0 (MCX-SX)
        ZeroOrNoStrike,  // strike 0 or none (USE)
        FromLines,       // each line's own symbol price (NCDEX)
        Expiring,        // every row expiring on the day (NMCE)
    };
    Symbols symbols = Symbols::None;
    bool commodity = false;      // symbols' prices in COSYMBOLCLOSPRICE
    bool clearsSymbols = false;  // the day's symbol prices go before new ones come

    enum class NseCopy { None, WhenClearingAtNse, Always };
    NseCopy nseCopy = NseCopy::None;

    // A line whose contract the exchange's contract master lacks is a bad
    // line: a garbled or unknown name would give the day a price nothing
    // values, and leave the real contract without one.
    bool knownContractsOnly = false;

    ui::Message done;
    bool quietInBatch = false;  // the day-end batch is not told of success
};

PricePolicy pricePolicy(PriceLayout layout);

// The message of a refusal of the reader (PriceRefusal) with its text.
ui::Message refusalMessage(PriceLayout layout, int refusal, const QString& text);

}  // namespace velto::masters
