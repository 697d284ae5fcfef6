#pragma once

#include "ClientProfileReport.h"
#include "common/MailRun.h"
#include "platform/mail/Mail.h"

namespace velto::clients {

struct WelcomeLetterRequest {
    ClientProfileRequest profile;  // the exchange and the clients' opening days
    QString client;                // one client only, when given
    QString applicationFolder;     // the PDFs go to a folder named by "Date From" inside it
    mail::SmtpAccount account;
    MailAgain again;  // whether clients an earlier run of the batch mailed get theirs again
};

// What became of one client's welcome letter.
struct WelcomeLetter {
    enum class Result { Sent, Skipped, Failed, SentBefore };
    QString client, email;
    Result result = Result::Skipped;
    QString reason;  // why it was skipped, or the server's answer
};

// The mail body: "Dear Client, ", the site's covering text of REPORTMSG
// "Welcome Letter" ("Please Find Attached File" without one), CR LF between.
QString welcomeLetterBody(const Session& s);

// Where the run's PDFs go: the application folder, and inside it "Date From"
// as ddmmyyyy when it is a day.
QString welcomeLetterFolder(const QString& applicationFolder, const QDate& dateFrom);

// Mails each client with an e-mail address (of the opening days when both are
// given, of the one client when given) his profile as
// "Client_Profile_<code>.pdf", subject "Client Profile". A client without
// settings on the exchange is skipped, as his profile would be empty; a
// refused message is listed with the server's reason; a client an earlier
// run of the same exchange and days mailed is not mailed again; those it stopped while mailing, only if the
// request's question is answered Yes. One entry per client.
QList<WelcomeLetter> sendWelcomeLetters(const Session& s, const WelcomeLetterRequest& request,
                                        const std::function<void(const QString& client)>& progress = {});

}  // namespace velto::clients
