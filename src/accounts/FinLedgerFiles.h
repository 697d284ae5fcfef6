#pragma once

#include "FinancialLedger.h"
#include "common/MailRun.h"
#include "platform/mail/Mail.h"

#include <QList>
#include <QStringList>

#include <functional>

// The financial ledger as one file per client, written to a dated export
// folder and mailed to each client with his file.
namespace velto::accounts {

struct FinLedgerFileOptions {
    QString exportPath;  // the export folder; the application folder's when empty (text files)
    QString applicationFolder;
    bool pdf = false;  // "Export In PDF"
    bool clientWiseFolder = false;
    bool zembrilaNames = false;  // "FIN_<date>_<client>.pdf"
};

// The client's file for the period ending `to`; empty for a code that cannot
// be part of a path ("/", "\", "..", ":" or a control character).
QString financialLedgerFile(const FinLedgerFileOptions& options, const QDate& to, const QString& client);

struct FinLedgerRun {
    QStringList written;                         // files, in client order
    QList<std::pair<QString, QString>> notDone;  // client and why
    QStringList sentBefore;                      // mailed by an earlier run of the period, not again
};

// One file per client with a ledger line in the selection's period; PDF
// files only for clients with a mail address, drawn on the machine's cores
// and placed together: a ledger that cannot be drawn stops the run (it
// throws) with none of them placed. `written` hears each client, on the
// calling thread, once his file is written.
FinLedgerRun exportFinancialLedgerFiles(const Session& s, const FinLedgerRequest& selection,
                                        const FinLedgerFileOptions& options,
                                        const std::function<void(const QString& client)>& written = {});

// As the export, for the clients with a mail address, each mailed his file
// ("Financial Ledger") over the company's account; a client whose mail fails
// is listed and the run goes on. Clients an earlier run of the exchange and
// period mailed are not mailed again; those it stopped while mailing, only if `again` answers Yes. `written`
// hears each client as his file is written, before the first mail goes.
FinLedgerRun mailFinancialLedgers(const Session& s, const FinLedgerRequest& selection,
                                  const FinLedgerFileOptions& options, const mail::SmtpAccount& account,
                                  const MailAgain& again = {},
                                  const std::function<void(const QString& client)>& written = {});

}  // namespace velto::accounts
