#pragma once

#include "PriceLine.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <functional>
#include <optional>

namespace velto::masters {

// The kinds of closing-price file the screen offers, one option each.
enum class PriceFileKind { MsBc, Cp, Ps0304, CnFile, Md, CsvFut, CsvOpt, Sett };

// What to do when the exchange's day is imported already, for the readers
// that ask before replacing it (MCX-SX, USE, NCDEX, NMCE).
enum class WhenImported {
    Ask,      // the result asks the question, and nothing changed
    Replace,  // the day's prices are replaced
    Keep,     // nothing changes, nothing is said
};

struct ClosingPriceRequest {
    QString exchange;  // compared exactly
    QDate tradeDate;
    QString file;
    PriceFileKind kind = PriceFileKind::CnFile;
    bool deletePrevious = false;  // "Delete Previous Import"
    WhenImported whenImported = WhenImported::Ask;
    QString userId;       // whose data lock applies
    QString companyName;  // the customer variants
    bool batchMode = false;
};

// Loads one exchange's closing-price file of a day into the closing prices
// (CUDAILYPRICE) and the symbols' prices of an expiry day (CUSYMBOLCLOSPRICE,
// COSYMBOLCLOSPRICE for the commodity exchanges), for the screen and the
// day-end batch alike. It shows nothing and asks nothing: the result carries
// the message, and the question of a day imported already.
//
// A run is one transaction: the file is read and checked first; a file of
// another day or kind, or with any bad line, changes nothing. Then the
// exchange's day is locked, so that two workstations importing it queue, and
// the day is cleared as the layout clears it (whole, the futures or options
// half, or contract by contract), the prices written, the symbols' prices of
// the day's expiries and the copies into NSE made, and all committed together.
class ClosingPriceImport {
public:
    // Told the number of prices written so far: 0 at the start, then after each.
    using Progress = std::function<void(qint64 written)>;

    explicit ClosingPriceImport(Session& session) : session_(session) {}

    // The layout a file of the exchange and kind is read in; none where the
    // exchange has no reader of that kind.
    static std::optional<PriceLayout> layoutFor(const QString& exchange, PriceFileKind kind);
    // The file proposed for the exchange, kind and day, in its import
    // folder: NCDEX "NCDEX_CN01_DDMMYYYY.CSV", MCX "BCYYYYMMDD.CSV", NSE's
    // "CN File" "X_CN01_DDMMYYYY_1.CSV"; the file itself where it lies in the
    // folder's sub-folder of the day (findDayFile); empty for the others.
    static QString defaultFile(const Session& s, const QString& exchange, PriceFileKind kind, const QDate& tradeDate);

    // Proceed: the data lock, then the reader of the exchange and kind.
    RunResult run(const ClosingPriceRequest& request, const Progress& progress = {});
    // The reader of `layout` alone (the commodity readers, which no option
    // selects); the position file's prices go to the request's exchange.
    RunResult run(PriceLayout layout, const ClosingPriceRequest& request, const Progress& progress = {});

private:
    Session& session_;
};

}  // namespace velto::masters
