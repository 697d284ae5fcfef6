#include "DotMatrixPrinter.h"

#include "platform/reports/Printing.h"

namespace velto::contracts {

void chooseDotMatrixPrinter(report::Report& report, int length, int width) {
    static const QStringList models{QStringLiteral("EPSON LQ-2090 ESC/P 2 Ver 2.0"),
                                    QStringLiteral("Epson LQ-2070 ESC/P 2"), QStringLiteral("Epson LQ-1070 ESC/P 2")};
    QString chosen;
    for (const QString& printer : report::installedPrinters())
        if (models.contains(printer))
            chosen = printer;
    if (chosen.isEmpty())
        return;
    report.setUserPaperSize(length, width);
    report::setCurrentPrinter(chosen);
}

}  // namespace velto::contracts
