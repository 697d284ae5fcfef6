#pragma once

#include "NetPositionSelection.h"
#include "common/MailRun.h"
#include "platform/reports/Report.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace velto {
struct Session;
}

namespace velto::reports::netposition {

// "E-&Mail" sends each client his statement as text, "E-&Mail (PDF)" as a PDF.
enum class MailKind { Text, Pdf };

struct Recipient {
    QString code;
    QString email;
};

// The clients to mail, each once: for the text, the clients with trades of
// the selection's period on its trade table; for the PDF, the clients
// billed on Date From. Only clients with an address; in code order.
std::vector<Recipient> mailRecipients(const Session& session, const NetPositionSelection& selection, MailKind kind);

struct MailResult {
    int sent = 0;
    QStringList failed;      // "<code>: why"
    QStringList sentBefore;  // mailed by an earlier run of the exchange and day, not again
    // The message to show: "No Client Found!" (title "Validate"), or what
    // was sent and what was not (title "Message").
    QString title, text;
};

// Writes every listed client's file in one pass, in the run's own folder
// (one run of an exchange and day at a time, MailRun), then mails each his
// own through the company's mail account and deletes it after his turn; the
// PDFs' day folder is made and stays. The subjects and bodies are the desktop mail
// clients' ("MS Outlook", "Outlook Express"). Clients an earlier run of the
// exchange and day mailed are not mailed again; those it stopped while mailing, only if `again` answers Yes.
MailResult mailNetPositions(const Session& session, const NetPositionSelection& selection, MailKind kind,
                            const QString& applicationFolder, const std::vector<report::PrinterInfo>& installed = {},
                            const MailAgain& again = {});

}  // namespace velto::reports::netposition
