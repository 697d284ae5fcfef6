#pragma once

#include "billing/BillMail.h"
#include "common/MailRun.h"
#include "common/RunResult.h"
#include "common/Session.h"
#include "platform/mail/Mail.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace velto::billing {

// What "Advance Brok List" asks: the schemes running on `asOn`, of the
// client range when `fromClient` is given, near their end or used up.
struct AdvanceStatusRequest {
    QDate asOn;                    // invalid: nothing is listed
    QString fromClient, toClient;  // a from code without a to code lists nothing
    QString daysText;              // "No of days Left": empty applies no days test
    QString consumedText;          // "Consumed %": the brokerage variant only
    bool withBrokerage = false;    // "Scheme2-- With Brok Amt Summary"
};

// One listed scheme, as the work table ADV_DETAIL keeps it.
struct AdvanceStatusRow {
    QString code, name;
    QDate start, end;
    int remainingDays = 0;
    double amount = 0;
    double consumed = 0;  // the link account's transfers over the scheme's period; 0 in the first variant
    QString schemeType;   // "SCHEME1" or "SCHEME2"
    QString email, rm;

    double unused() const { return amount - consumed; }
    // The consumed brokerage as a share of the advance; none for an advance of 0.
    std::optional<double> consumedShare() const;
};

// Fills the session's ADV_DETAIL afresh (a table of this session alone:
// older versions kept one table for the whole database, so one user's
// reminders went to whatever another had listed last) and returns its rows
// in client order. The schemes, clients and ledger are the company's own.
QList<AdvanceStatusRow> buildAdvanceStatus(const Session& s, const AdvanceStatusRequest& r);
// The statement that reads the work table back, in its order.
QString advanceStatusQuery();

// The reminder's text for a row; `withBrokerage` chooses the variant.
QString reminderBody(const AdvanceStatusRow& row, bool withBrokerage);

struct ReminderResult : RunResult {
    QStringList mailed;
    QList<UnmailedClient> notMailed;
    QStringList sentBefore;  // reminded by an earlier run of the day, not again
};

// Mails a reminder to every client of the session's last list who has an
// address, with a copy to his relationship manager where the manager has
// one. `mailing` is told each client's code before his mail goes. The
// message keeps "Report Emailed to Clients Successfully" only when every
// mail went; else it names each client not mailed and why. A client
// reminded earlier in the day is not reminded again; those it stopped while mailing, only if `again` answers Yes.
ReminderResult mailAdvanceReminders(const Session& s, bool withBrokerage, const mail::SmtpAccount& account,
                                    const std::function<void(const QString& code)>& mailing = {},
                                    const MailAgain& again = {});

}  // namespace velto::billing
