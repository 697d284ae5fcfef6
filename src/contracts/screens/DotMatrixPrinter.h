#pragma once

#include "platform/reports/Report.h"

namespace velto::contracts {

// The offices print these reports on their wide dot-matrix printers: the
// last installed one of the known models takes the report, on paper of the
// report's own size (tenths of a millimetre, length first), and becomes the
// program's printer. Without one the report keeps the default printer.
void chooseDotMatrixPrinter(report::Report& report, int length, int width);

}  // namespace velto::contracts
