#pragma once

#include "Report.h"

// Printing a report on paper: the windows' part of the report engine.
namespace velto::report {

// Prints every page on the printer of that exact device name; without one,
// on the report's own printer, else the program's current printer, else the
// system's default. Throws ReportError when the printer is not installed or
// there is none.
void print(const Report& report, const QString& deviceName = {});

// The installed printers' device names, and the program's current printer
// (empty: the system's default).
QStringList installedPrinters();
void setCurrentPrinter(const QString& deviceName);
QString currentPrinter();

// The installed printers with their descriptions, in the system's order.
std::vector<PrinterInfo> printerList();
// choosePrinter over the installed printers; the printer chosen also becomes
// the program's current printer.
QString choosePrinter(Report& report, const QStringList& names, bool paperOnMatch);

}  // namespace velto::report
