#pragma once

#include "DeliveryGainReports.h"
#include "common/MailRun.h"
#include "platform/mail/Mail.h"

namespace velto::reports::fifo {

// The clients of the clientwise report files and of their mailing, with
// their addresses, in code order: those of the work with trades in the
// request's range, the member's own account left out, narrowed to the branch
// and the client when given. The files go to the clients with jobbing rows
// in the range; the mails to those with any rows and an address.
enum class ReportClients { Files, Mail };
std::vector<std::pair<QString, QString>> reportClients(const Session& s, const DeliveryGainReportRequest& r,
                                                       ReportClients which);

// What became of each client's mail.
struct ReportMails {
    QStringList sent;        // client codes
    QStringList notMailed;   // "code: why": no report file of the day, or the server refused it
    QStringList sentBefore;  // mailed by an earlier run of the exchange and range, not again
};

// Mails each client of the work with an address and trades in the request's
// range (the member's own account, and the branch and client when given,
// as the report lists them) his report file of the day from `folder`,
// subject "Profit/Loss Report". A client whose file is not there is not
// mailed, and is listed: older versions mailed him without it and said all
// had gone. Clients an earlier run of the exchange and range mailed are
// not mailed again; those it stopped while mailing, only if `again` answers Yes.
ReportMails mailClientReports(const Session& s, const DeliveryGainReportRequest& r, bool intraday,
                              const QString& folder, const mail::SmtpAccount& account, const MailAgain& again = {});

}  // namespace velto::reports::fifo
