#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/mail/Mail.h"

#include <optional>

// The one row of mail settings (MSGSETUP): the SMTP account the mail screen
// sends through, the POP3 mailbox the bounce check reads, the folder the
// collected copies go to, and what the settings window keeps for the site.
namespace velto::mail {

// As the settings window shows them: numbers as text, the passwords in
// clear (in memory only).
struct MailSettings {
    QString smtpHost, smtpUser, smtpPassword, smtpPort;
    QString pop3Host, pop3User, pop3Password, pop3Port;
    QString uploadPath, subject, body;
    QString nextQueueDelay, mailInQueue, timedOut;
    QString fileMethod, mailOption;  // empty: none chosen
    QString contractFolder, billFolder, finFolder, marginFolder;
    bool smtpSsl = false, pop3Ssl = false;
};

// The first row, its passwords revealed; nothing without a row. A stored
// password without the protection marker is the password itself. Throws
// secrets::SecretError when a protected one cannot be opened.
std::optional<MailSettings> readMailSettings(const Session& s);

// The save's checks in their order: the first that fails, as its message.
std::optional<ui::Message> settingsRefusal(const MailSettings& settings);

// Replaces the row in one transaction (the old row stays on any failure),
// the passwords protected. Subject and body are stored without apostrophes.
void saveMailSettings(const Session& s, const MailSettings& settings);

// What "Using SMTP Server" sends through: host, port, user (also the
// sender) and password of the row, always encrypted (TLS from the first
// byte at 465, STARTTLS elsewhere). Empty fields without a row.
SmtpAccount smtpAccount(const Session& s);
// Whether the run may start: host, user, password and port all set.
bool complete(const SmtpAccount& account);

// The folder the collectors copy into: UPLOAD_PATH, or the application
// folder without a row.
QString uploadFolder(const Session& s);

}  // namespace velto::mail
