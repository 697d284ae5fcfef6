#pragma once

#include "PriceLine.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <functional>

namespace velto::masters {

// The USE "CP" workbook (Excel 97-2003): the first sheet, a heading row, then
// per row: C a code ("USDFUT": symbol, then kind), D the expiry (a date, or
// text month/day/year), E the closing price, F the strike (empty on a future),
// G the option letter ("C", "P"; empty on a future). The sheet carries no
// day: its prices are the trade date's.
class UseWorkbookReader {
public:
    using Sink = std::function<void(PriceLine&&)>;

    QString name() const { return QStringLiteral("USE CP workbook"); }
    // Every good row to `sink`, every bad one to `bad`; refused when the sheet
    // holds no row below its heading.
    files::ReadOutcome read(sheet::WorkbookReader& rows, const Sink& sink, files::BadLines& bad) const;
};

}  // namespace velto::masters
