#pragma once

#include "platform/reports/Report.h"

#include <QStringList>

namespace velto::trades {

// The dot-matrix printers the registers go to.
inline const QStringList kRegisterPrinters{QStringLiteral("EPSON LQ-2090 ESC/P 2 Ver 2.0"),
                                           QStringLiteral("Epson LQ-2070 ESC/P 2"),
                                           QStringLiteral("Epson LQ-1070 ESC/P 2")};

// The report's text as "report.txt" of the user's print folder, which the
// site's print command and the users' own tools read; answers the file.
// Throws report::ReportError.
QString exportToPrintFolder(const report::Report& report, const report::TextExport& options);

}  // namespace velto::trades
