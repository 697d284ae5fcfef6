#pragma once

#include <QString>

namespace velto::trades {

// The bulk loader's control files of the MCX-SX readers, line for line as
// older installations wrote them (each line ended by CR LF), for the trade
// file at `path` and the company's owner. The loader reads them in memory;
// nothing is written to disk. An apostrophe in the path is doubled.
QString sqlfile_MCX(const QString& path, const QString& owner);       // the exchange's file into TRMCX
QString sqlfile_MCXGREEK(const QString& path, const QString& owner);  // the Greek file into TRMCX_GREEK

}  // namespace velto::trades
