#pragma once

#include "NetPositionFiles.h"
#include "NetPositionSelection.h"

namespace velto::reports::netposition {

// What "E&xport(F7)" writes: the first export box ticked decides, in the
// screen's order; none ticked, one file of the whole selection.
enum class ExportKind { Single, ClientWise, GroupClientWise, Pdf, BranchWise };
ExportKind exportKind(const NetPositionSelection& selection);

// The codes the kind writes a file for: those with trades in the period on
// the selection's own trade table, narrowed by the exchange, the client
// range, symbol, branch, the "Multi Group" codes and the client group; in
// code order.
QStringList exportCodes(const Session& session, const NetPositionSelection& selection, ExportKind kind);

// A code's file name: "<code>_RIR_ASON_<ddmmyyyy>.txt" or
// "<code>_RIR_DTRNG_<ddmmyyyy>_<ddmmyyyy>.txt"; a PDF
// "NetPosition_<ddmmyyyy>_<code>.pdf", the name the mail screen picks up.
QString exportFileName(const NetPositionSelection& selection, ExportKind kind, const QString& code);
// The folder the kind writes into: the day of the run under the
// application folder for text files, the report's first day for PDFs.
QString exportFolder(const NetPositionSelection& selection, ExportKind kind, const QString& applicationFolder,
                     const QDate& serverDay);

// One client's PDF under its own name (exportFileName) in the PDF folder
// of the report's first day, the file the mail screen picks up.
CodeFilesResult exportClientPdf(const Session& session, const NetPositionSelection& selection,
                                const QString& applicationFolder, const QString& client,
                                const std::vector<report::PrinterInfo>& installed = {});

struct ExportResult {
    ExportKind kind = ExportKind::Single;
    QStringList written;  // codes, or the single file
    QStringList refused;  // codes that cannot be a file name
    QStringList failed;   // "<code>: why"
    QString singleFile;   // the single file's path
};

// Writes the export's files in one pass (the caller checks the masters);
// the single file goes to `singleFile`, which the user chose.
ExportResult exportNetPosition(const Session& session, const NetPositionSelection& selection,
                               const QString& applicationFolder, const QDate& serverDay, const QString& singleFile,
                               const std::vector<report::PrinterInfo>& installed = {});

}  // namespace velto::reports::netposition
