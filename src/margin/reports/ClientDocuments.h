#pragma once

#include "common/MailRun.h"
#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/mail/Mail.h"
#include "platform/reports/Report.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// What the margin reports' export and mail runs share: each client's
// document staged and placed with the rest, one mail per client, and the
// mail log that says what became of every mail.
namespace velto::margin {

struct DocumentClient {
    QString code;
    QString email;  // as stored; may hold several addresses
    QString name;
};

enum class DocumentFormat { Pdf, Text };

struct DocumentRun {
    ui::Message message;
    QString lastClient;     // the code of the last client handled, for the client box
    QString lastDocument;   // the full path of the last document written
    QStringList documents;  // every document written, in client order
};

// The export folder the report screens open with: FOLDERS of the parameter
// table's first row, whatever its exchange.
QString parameterFolder(const Session& s);

// "05 Mar 2015 14:07:09", English months whatever the machine's language.
QString logStamp(const QDateTime& at);

// A log's line: code, address, name, time and status, joined by commas.
QString logLine(const DocumentClient& client, const QString& address, const QDateTime& at, const QString& status);

// Writes `lines` to `path` with CRLF line ends, replacing the last; throws
// when it cannot.
void writeLog(const QString& path, const QStringList& lines);

// What a run tells the user at its end: `done` as it stands when every mail
// went; else how many did not, and the log (title "Validate"). Codes that
// could not name a file are listed below either.
ui::Message closingMessage(const QString& done, int mailsFailed, const QString& logPath, const QStringList& refused);

// The documents of a run's clients, each from his own rows of `all` (found
// by the field `codeField`): a code that cannot name a file gets none. All
// are staged first and placed together, so a failure part-way leaves no
// half of a run; folders are made as they are placed. Two codes that
// differ only in case refuse the run (refuseCaseTwins) before any is made.
struct DocumentsWritten {
    DocumentRun run;
    QStringList refused;                // "<code>: <why>"
    std::map<QString, QString> pathOf;  // code -> document placed
    std::map<QString, QString> whyNot;  // code -> why he has none
};
using DocumentPath = std::function<QString(const DocumentClient&)>;
using DocumentReport = std::function<std::shared_ptr<report::Report>(const DocumentClient&, report::ReportData)>;
DocumentsWritten writeClientDocuments(const std::vector<DocumentClient>& clients, const report::ReportData& all,
                                      const QString& codeField, const DocumentPath& pathOf,
                                      const DocumentReport& reportOf, DocumentFormat format,
                                      const report::TextExport& text);

// Each client's document mailed by `run` to `addressOf` him with
// `subjectOf` him and no body; the lines of the mail log, its header first,
// say what became of each. A client without an address or a document is not
// mailed. The run's lock covers every document it mails: their names carry
// what the run is of. Clients an earlier run of the batch mailed are not mailed
// again; those it stopped while mailing, only if `again` answers Yes.
struct Mailing {
    QStringList log;
    int failed = 0;
    int sentBefore = 0;
};
Mailing mailDocuments(const MailRun& run, const std::vector<DocumentClient>& clients, const DocumentsWritten& written,
                      const mail::SmtpAccount& account, const std::function<QString(const DocumentClient&)>& addressOf,
                      const std::function<QString(const DocumentClient&)>& subjectOf, const MailAgain& again);

}  // namespace velto::margin
