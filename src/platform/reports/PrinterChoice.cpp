#include "Report.h"

namespace velto::report {

QString choosePrinter(Report& report, const QStringList& names, bool paperOnMatch,
                      const std::vector<PrinterInfo>& installed) {
    QString chosen;
    // The whole list is walked: the last match wins, as the sites' setups expect.
    for (const PrinterInfo& printer : installed)
        if (names.contains(printer.name) || (!printer.description.isEmpty() && names.contains(printer.description)))
            chosen = printer.name;
    if (chosen.isEmpty())
        return {};
    report.setPrinter(chosen);
    if (paperOnMatch)
        report.setUserPaperSize(2400, 3500);
    return chosen;
}

}  // namespace velto::report
