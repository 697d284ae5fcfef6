#pragma once

#include "BillReport.h"
#include "common/MailRun.h"
#include "common/RunResult.h"
#include "platform/mail/Mail.h"

#include <QList>
#include <functional>

namespace velto::billing {

// The mails of a bill window: one for each client of the window's own
// selection who has a bill of its first day and an e-mail address, his
// bills of the whole range attached as text or PDF.
struct BillMail {
    BillReportRequest report;
    QString heading;  // the report's heading
    bool pdf = false;
    // The subject and the attachment's name of a client's mail.
    std::function<QString(const QString& client)> subject;
    std::function<QString(const QString& client)> attachment;
    // The closing message when every mail went.
    QString doneText;
};

// A client who was not mailed, and why.
struct UnmailedClient {
    QString client;
    QString reason;
};

// The closing message of a mailing ("Message"): mailClosingText's, a line
// for each client not mailed with the reason, then the clients mailed.
ui::Message mailingMessage(const QString& doneText, const QString& what, const QStringList& mailed,
                           const QList<UnmailedClient>& notMailed);

struct BillMailResult : RunResult {
    QStringList mailed;
    QList<UnmailedClient> notMailed;
    QStringList sentBefore;  // mailed by an earlier run of the kind, exchange and period, not again
};

// The three mails of the bill windows, with their subjects and files.
BillMail dailyTextMail(const BillReportRequest& report);
BillMail dailyPdfMail(const BillReportRequest& report);
BillMail expiryTextMail(const BillReportRequest& report);

// Sends the mails through `account`, each client's file written into the
// run's own folder from his rows (the bills are read in one query, ordered
// by client, before the first mail) and removed once his mail is sent or
// refused; one run
// of a kind, exchange and period at a time (MailRun). A code that cannot
// name a file is not mailed. Clients an earlier run of the kind, exchange
// and period mailed are not mailed again; those it stopped while mailing, only if `again` answers Yes. The
// message ("Message") keeps the window's text only when every mail went;
// else it names each client not mailed and why.
BillMailResult mailBills(const Session& s, const BillMail& mail, const mail::SmtpAccount& account,
                         const MailAgain& again = {});

}  // namespace velto::billing
