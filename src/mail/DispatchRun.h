#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/mail/Mail.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// "Proceed": each collected copy signed, mailed to its client and logged in
// DIGITAL_LOGFILE. A document's row is written as "SENDING" before its mail
// and settled right after it, so that whatever stops the run, the log tells
// what went, what did not and the one document whose fate is unknown. A run
// again for the day and kind mails nothing the log holds as sent; one run of
// an exchange, day and kind mails at a time, another workstation's refused.
namespace velto::mail {

// "MS Outlook" and "Outlook Express" send through the company's mail account
// (the desktop mail program of older installations), "Using SMTP Server"
// through the mail settings' account.
enum class Transport { Outlook, OutlookExpress, Smtp };

struct DispatchItem {
    QString code, file;  // the grid's client code and copy
    QString source;      // the file "Get Data" copied; empty: not known
};

struct DispatchRequest {
    std::vector<DispatchItem> items;
    QString signingEntry;  // "<thumbprint>|<name>" as the "Digital Id" list holds it
    QString certificatesFolder;
    QString type;
    QDate date;
    QString dataFolder;
    QString exchange;
    bool excludeCertificate = false;  // "Exclude Cert.": no detached signature, no address check
    Transport transport = Transport::Outlook;
    QString mailText;  // the kind's text, for the company's account
    QString userId;    // as typed at log-in
};

struct DocumentOutcome {
    QString code, email, file;
    QString status;  // "SEND", "EMAIL ADD. NOT DEFINED", "NOT SENT: <why>"; "SENDING" while mailed
    QString why;     // of one not sent, whole
    QString digest;  // of the document as mailed
    QString certFile, signFile;
    bool logged = false;
};

struct DispatchResult {
    std::optional<ui::Message> refusal;  // nothing was sent
    bool stopped = false;                // the user stopped it at the certificate question
    QString focus;                       // the field the refusal is about
    int sent = 0, rejected = 0, notSent = 0;
    int sentBefore = 0;  // logged as sent by an earlier run of the day and kind: not mailed again
    // "<code>: <file name>" of each document an earlier run stopped while
    // mailing, not mailed again unasked.
    QStringList uncertain;
    // "<code>: <file name>" of each document an earlier run mailed that has
    // been written again since: mailed again, and named.
    QStringList regenerated;
    std::vector<DocumentOutcome> outcomes;  // of the grid's clients, in order
    QStringList signingProblems;            // documents that went unsigned, and why
};

struct DispatchPrompts {
    // The certificate's address is not the firm's: go on? No stops the run.
    std::function<bool(const ui::Message&)> confirm;
    // Called after each document: how many of the items are done.
    std::function<void(int)> progress;
    // An earlier run stopped while mailing this document, or the server
    // refused it for good: mail it again? Without an answer it is not mailed.
    std::function<bool(const ui::Message&)> resendUncertain;
};

// "<type> (Currency) FOR dd-mm-yyyy-<code>"
QString mailSubject(const QString& type, const QDate& date, const QString& code);

DispatchResult runDispatch(const Session& s, const DispatchRequest& request, const DispatchPrompts& prompts);

// The closing message: the counts, and each document not sent with why.
ui::Message dispatchMessage(const DispatchResult& result);

}  // namespace velto::mail
