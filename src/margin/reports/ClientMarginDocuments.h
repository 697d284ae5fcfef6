#pragma once

#include "ClientDocuments.h"
#include "ClientMarginReport.h"

#include <optional>

// The daily margin report leaves the program as one document per client in
// a dated folder (with a list of the clients), as the same documents mailed
// to the clients (with a mail log), or as a text print.
namespace velto::margin {

// "File Name Convention": "MGN_ddMMyyyy_Code_Exchange.txt",
// "MGN_Code_ddMMyyyy_Exchange.txt", "RevMGN_Code_ddMMyyyy_Exchange.txt".
enum class MarginFileNames { DateFirst, CodeFirst, Revised };

struct MarginDocumentOptions {
    QString exportFolder;       // "Export Path": must exist
    bool pdf = false;           // "Export in PDF Format"; else paginated text
    bool clientFolders = true;  // "Make Client Folders"
    MarginFileNames names = MarginFileNames::DateFirst;
    QDate today;  // the machine's date, which names the day folder whatever the report day
};

// A client's document name; PDFs put the code first under both "MGN" names.
QString marginDocumentName(const MarginDocumentOptions& o, const QString& code, const QDate& day,
                           const QString& exchange);

// "Export Path is Missing!" or "Specified Path Does not Exist!" (title
// "Validate") when the folder will not do.
std::optional<ui::Message> refuseMarginExportFolder(const QString& folder);

// Every client with margin rows on either day gets his document, and a line
// in "mgn_<exchange>_<ddmmyyyy>.csv" of the day folder. The report is built
// once for them all; a client outside the "Sundry" groups gets a document
// without rows; a code that cannot name a file gets none and is listed.
DocumentRun exportClientMargins(const Session& s, const ClientMarginSelection& selection,
                                const MarginDocumentOptions& options,
                                const std::vector<report::PrinterInfo>& installed);

// The same documents for the clients with an address, each mailed to his
// first address, the log "mgn_<exchange>_<ddmmyyyy>.csv" in the export
// folder telling what became of each mail. Clients an earlier run of the
// exchange and day mailed are not mailed again; those it stopped while mailing, only if `again` answers Yes.
DocumentRun mailClientMargins(const Session& s, const ClientMarginSelection& selection,
                              const MarginDocumentOptions& options, const mail::SmtpAccount& account,
                              const std::vector<report::PrinterInfo>& installed, const MailAgain& again = {});

// The report of the selection to the site's print command, always as
// paginated text: the dot-matrix printers take nothing else.
QString printClientMargins(const Session& s, const ClientMarginSelection& selection,
                           const std::vector<report::PrinterInfo>& installed);

}  // namespace velto::margin
