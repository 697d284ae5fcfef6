#pragma once

#include "common/MailRun.h"
#include "platform/reports/Report.h"
#include "platform/reports/RowSource.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velto::reports::positions {

// What a mail run to clients came to: who was sent his report, who was not
// and why, and the closing message.
struct ClientMailResult {
    int recipients = 0;  // those mailed this time
    QStringList sent;
    QStringList notReached;  // "<code>: why"
    QStringList sentBefore;  // mailed by an earlier run of the batch, not again
    QString title, text;
};

// How each client's report travels.
struct ClientMail {
    QString fileName;  // "Portfolio_%1.txt": %1 is the client code
    QString subject;   // "%1", where there is one, is the client code
    QString done;      // the closing message when every client was mailed
    QString what;      // what the message says was sent when some were not
    // The client's report laid out from his rows alone.
    std::function<std::shared_ptr<report::Report>(const QString& code, report::RowSource rows)> layout;
    report::TextExport form;
};

// Mails each recipient (code, address) his own report, laid out from his rows
// of `all` (one read of every client's rows, ordered by client, the code
// first) as text, through the run's one mailing step (mailClients): a
// recipient whose rows the read does not hold gets an empty report, one
// whose report cannot be laid out is named and not mailed. The result's
// message is `done`, then the clients not reached with why, then those sent
// before.
ClientMailResult mailEachClient(const MailRun& run, const mail::SmtpAccount& account,
                                const std::vector<std::pair<QString, QString>>& recipients,
                                const report::RowSource& all, const ClientMail& mail, const MailAgain& again);

}  // namespace velto::reports::positions
