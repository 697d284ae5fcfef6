#pragma once

#include "NetPositionQuery.h"
#include "platform/reports/Report.h"

#include <functional>
#include <vector>

namespace velto::reports::netposition {

// One code's file of a per-code output: a client's, a group client's or a
// branch's statement, at `path`.
struct CodeFile {
    QString code;
    QString path;
};

enum class FileKind { Text, Pdf };

struct CodeFilesResult {
    QStringList written;  // the codes whose file is on disk, in the order listed
    QStringList failed;   // "<code>: why", for a file that could not be placed
};

// Writes each code's statement into its file in one pass over one
// statement: the codes go into a work table the statement joins, and each
// code's rows are laid out into its file as they pass (PDFs drawn on the
// machine's cores, report::PdfFiles). A file holds what a run narrowed to
// its code shows; a code without positions gets his file all the same.
// Files are whole or absent; a PDF that cannot be drawn stops the run with
// none placed. `exporting` hears each code, on the calling thread, before
// its text is laid out or once its PDF is drawn. Not inside a transaction:
// the work table is made here.
CodeFilesResult writeCodeFiles(const Session& session, const NetPositionSelection& selection, CodeList::Kind kind,
                               const std::vector<CodeFile>& files, FileKind fileKind,
                               const std::vector<report::PrinterInfo>& installed = {},
                               const std::function<void(const QString& code)>& exporting = {});

}  // namespace velto::reports::netposition
