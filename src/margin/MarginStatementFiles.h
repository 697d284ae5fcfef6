#pragma once

#include "MarginStatement.h"
#include "platform/dialogs/Dialogs.h"

#include <QStringList>
#include <QVariantMap>
#include <optional>

// The margin statement leaves the margin screen as "report.txt" for the
// site's print command, as a text file of the user's, as one PDF per client
// in the day's folder, and to the mail screen, which picks the PDFs up by
// their names.
namespace velto::margin {

struct StatementFolders {
    QString exportFolder;           // "Export File": must exist
    bool clientWiseFolder = false;  // "ClientWise Folder For Daily Margin Report"
};

// <export folder>/<ddmmyyyy>, made when missing; the export folder itself
// is not made.
QString makeStatementDayFolder(const QString& exportFolder, const QDate& marginDate);

// "MGN_<client>_<ddmmyyyy>_<exchange>.Pdf", the name the mail screen takes
// for a margin statement; empty, with why, for a code that cannot name one.
QString statementPdfName(const QString& client, const QDate& marginDate, const QString& exchange,
                         QString* why = nullptr);

struct ClientStatementFiles {
    QString dayFolder;
    QStringList written;  // in client order
    QStringList refused;  // "<code>: <why>" of codes that cannot name a file or a folder
};

// Every client of the day gets his "Daily Margin" statement as a PDF in the
// day folder (or his own folder below it), replacing the last; a client
// without MG13 rows gets one without rows. The day is read once.
ClientStatementFiles writeClientStatements(const Session& s, const MarginStatementRequest& request,
                                           const StatementFolders& folders);

// The list of the request as text to `file`, 60 lines a page at the list's
// characters an inch (statementText); the day folder is made as for the PDFs.
void exportStatementText(const Session& s, const MarginStatementRequest& request, const StatementFolders& folders,
                         const std::vector<report::PrinterInfo>& installed, const QString& file);

// Prints the statement through the site's print command without waiting:
// the list at its characters an inch, "Daily Margin" the day's statement of
// every client at 12. Returns the printer chosen for the list (empty: none).
QString printStatement(const Session& s, const MarginStatementRequest& request,
                       const std::vector<report::PrinterInfo>& installed);

// What the mail screen ("frmsendmail") is handed for the day's statements.
struct StatementMail {
    QDate date;
    QString folder;               // the day folder, read without its subfolders
    QString firstCode, lastCode;  // the codes of the day's statements there, lowest and highest
    QString exchange;
    // Its inputs: "date" (QDate), "folder", "firstCode", "lastCode",
    // "exchange", "documentType" ("MARGIN_FILE").
    QVariantMap inputs() const;
};

struct StatementMailing {
    std::optional<ui::Message> refusal;
    ClientStatementFiles files;  // written for "Daily Margin"
    StatementMail mail;
};

// "Email With Log" up to the mail screen: refused while client folders are
// asked for, since the mail screen reads the day folder alone; "Daily
// Margin" writes the day's PDFs first; the code range is that of the day's
// statements in the day folder.
StatementMailing prepareStatementMail(const Session& s, const MarginStatementRequest& request,
                                      const StatementFolders& folders);

}  // namespace velto::margin
