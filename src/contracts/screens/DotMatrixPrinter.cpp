#include "DotMatrixPrinter.h"

#include "platform/reports/Printing.h"

namespace velto::contracts {

void chooseDotMatrixPrinter(report::Report& report, int length, int width) {
    QString chosen;
    for (const QString& printer : report::installedPrinters())
        if (report::kDotMatrixPrinters.contains(printer))
            chosen = printer;
    if (chosen.isEmpty())
        return;
    report.setUserPaperSize(length, width);
    report::setCurrentPrinter(chosen);
}

}  // namespace velto::contracts
