#pragma once

#include "ClientDocuments.h"
#include "SecurityRegister.h"

#include <optional>

// Each client's register of securities as a text file of his own, and the
// same files mailed to the clients with a log of the mails.
namespace velto::margin {

struct RegisterFolders {
    QString exportFolder;        // "Export Path": must exist
    bool clientFolders = false;  // "Make Client Folders"
};

// "SecReg_<to ddmmyyyy>_<code>.txt".
QString registerFileName(const QDate& to, const QString& code);

// "Export Path is Missing" or "Specified Export Path does not Exist!"
// (title "Validate").
std::optional<ui::Message> refuseRegisterExportFolder(const QString& folder);

// The clients whose demat ledger (DEMATLGR, kept by the sister back office)
// shows collateral taken in ('C') in the range each get their register,
// built once for them all. Refused, naming the table, where the company
// has no demat ledger.
DocumentRun exportSecurityRegisters(const Session& s, const SecurityRegisterRequest& request,
                                    const RegisterFolders& folders, const std::vector<report::PrinterInfo>& installed);

// The clients with deposit movements in the range each get their register
// and a mail of it ("Security Register"); "SecReg_<to ddmmyyyy>.csv" in the
// export folder tells what became of each mail. A client without an
// address gets his file and no mail. Clients an earlier run of the day
// mailed are not mailed again; those it stopped while mailing, only if `again` answers Yes.
DocumentRun mailSecurityRegisters(const Session& s, const SecurityRegisterRequest& request,
                                  const RegisterFolders& folders, const mail::SmtpAccount& account,
                                  const std::vector<report::PrinterInfo>& installed, const MailAgain& again = {});

}  // namespace velto::margin
