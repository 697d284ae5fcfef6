#pragma once

#include "TradeConfirmationReport.h"
#include "common/MailRun.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/mail/Mail.h"

#include <QStringList>

namespace velto::contracts {

// The confirmations as files of a dated folder, per client or per client
// group, and as mail to the clients. Each client's or group's file holds the
// confirmation of the request narrowed to it; the lists come from the
// confirmation's own rows, so nobody gets a file or a mail without trades.
struct ConfirmationOutput {
    ConfirmationRequest request;
    ConfirmationLayout layout;
    QString exchangeText;  // as the exchange box shows it, "All" included
    QString acGroup;       // ACGROUP group whose clients alone are taken; empty: all
};

struct ConfirmationFiles {
    QStringList written;  // paths
    QStringList skipped;  // "code: reason" of codes that cannot name a file
};

// "<code>_<exchange>_CONF_RIR_<ddmmyyyy of the first day>.<extension>"
QString confirmationFileName(const QString& code, const QString& exchangeText, const QDate& from,
                             const QString& extension);

// The dated folder of the day's exports: the application folder and the
// server's date, ddMMyyyy; created when missing.
QString datedExportFolder(const QString& applicationFolder, const QDate& serverDate);

// One file per client: PDF, or paginated text.
ConfirmationFiles exportClientFiles(const Session& s, const ConfirmationOutput& output, const QString& folder,
                                    bool pdf);
// One text file per client group; a request with client groups takes only those.
ConfirmationFiles exportGroupFiles(const Session& s, const ConfirmationOutput& output, const QString& folder);

// How the mail goes out: "MS Outlook" sends the file with an empty body,
// "Outlook Express" with the body "Trade Confirmation".
enum class MailType { Outlook, OutlookExpress };

struct ConfirmationMail {
    int sent = 0;
    QStringList failed;      // "code: reason"
    QStringList sentBefore;  // mailed by an earlier run of the period, not again
};

// What the windows say of a mail run: success when every mail went, else
// how many went and who was not reached, and why.
ui::Message confirmationMailMessage(const ConfirmationMail& mailed);

// "Confirmation_{code}_<ddmmyyyy>.txt", or "..._<ddmmyyyy>_<ddmmyyyy>.txt"
// for a period, "{code}" standing for the client's: the mail's attachment,
// which tells the client whose and which days' it is.
QString confirmationMailName(const QDate& from, const QDate& to);

// Mails each client with a mail address his confirmation as its attachment,
// written in the run's own folder; one run of an exchange and period at a
// time, and the clients an earlier run of it mailed only if `again` says Yes
// (MailRun).
ConfirmationMail mailConfirmations(const Session& s, const ConfirmationOutput& output, const mail::SmtpAccount& account,
                                   MailType type, const MailAgain& again = {});

}  // namespace velto::contracts
