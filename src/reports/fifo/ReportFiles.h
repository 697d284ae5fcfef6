#pragma once

#include "DeliveryGainReports.h"

namespace velto::reports::fifo {

// The report grid as its CSV file: the heading row, then every row, each of
// the seventeen columns' texts with "," turned to "/" (so that every line
// keeps its fields), joined by ",", ended by CR LF, in Windows-1252.
QByteArray reportCsv(const ReportGrid& grid);

// The day's folder of the report files: <application folder>/CURJDFLAG/ddMMyyyy.
QString reportFolder(const QString& applicationFolder, const QDate& day);
// "FIFOReport_<kind>_<tag>.csv" in `folder`: the intraday report's kind
// "Intraday", the others' "AllClient_Tax"; the tag "ALL" or a client code.
QString reportFile(const QString& folder, bool intraday, const QString& tag);

// Writes one report file; empty on success, else why it could not.
QString writeReport(const QString& path, const ReportGrid& grid);

// What became of each client's file.
struct ClientFiles {
    QStringList written;     // client codes
    QStringList notWritten;  // "code: why": a code that cannot name a file, or a failed write
};
// Every client's report as his own file in `folder`, staged first and then put in place.
ClientFiles writeClientReports(const QString& folder, bool intraday, const std::vector<ClientReport>& reports);

}  // namespace velto::reports::fifo
