// The report on paper.
#include "Printing.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace velto::report {

namespace {
// Empty until setCurrentPrinter() stores a name; print() turns to it only when neither its caller
// nor the report names a printer.
QString currentPrinterName;
}  // namespace

void print(const Report& report, const QString& deviceName) {
    if (!deviceName.isEmpty() && !installedPrinters().contains(deviceName))
        throw ReportError(QStringLiteral("the printer \"%1\" is not installed").arg(deviceName));
    QString name = !deviceName.isEmpty()         ? deviceName
                   : !report.printer().isEmpty() ? report.printer()
                                                 : currentPrinter();
    if (name.isEmpty())
        name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty())
        throw ReportError(QStringLiteral("no printer is installed to print report %1").arg(report.name()));
    // A name given by the caller has passed this test already; it is repeated for the others,
    // since Report::setPrinter() stores a name untested and the current printer may have been
    // removed since it was set.
    if (!installedPrinters().contains(name))
        throw ReportError(QStringLiteral("the printer \"%1\" is not installed").arg(name));
    QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    printer.setDocName(report.name());
    // Puts the origin at the paper's corner instead of the printable area's, and has to be set
    // before painting starts.
    printer.setFullPage(true);
    report.paint(printer);
}

QStringList installedPrinters() { return QPrinterInfo::availablePrinterNames(); }

void setCurrentPrinter(const QString& deviceName) {
    if (!deviceName.isEmpty() && !installedPrinters().contains(deviceName))
        throw ReportError(QStringLiteral("the printer \"%1\" is not installed").arg(deviceName));
    currentPrinterName = deviceName;
}

QString currentPrinter() { return currentPrinterName; }

std::vector<PrinterInfo> printerList() {
    std::vector<PrinterInfo> out;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        out.push_back({info.printerName(), info.description()});
    return out;
}

QString choosePrinter(Report& report, const QStringList& names, bool paperOnMatch) {
    const QString chosen = choosePrinter(report, names, paperOnMatch, printerList());
    // An empty choice must stop here: setCurrentPrinter() accepts an empty name and would clear
    // the current printer.
    if (!chosen.isEmpty())
        setCurrentPrinter(chosen);
    return chosen;
}

}  // namespace velto::report
