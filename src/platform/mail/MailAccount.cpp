/*
 * Turns the mail settings of the parameter table into an SMTP account and sends mails with one
 * attachment through it. companyMailAccount() reads the row and leaves the server text to
 * parseServer(); MailViaOutlook() takes a finished account, checks recipients and file in that
 * order, and calls sendMail() only when both are usable.
 */
#include "Mail.h"

#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/secrets/Places.h"
#include "platform/secrets/Secrets.h"

#include <QUrl>

namespace velto::mail {

SmtpAccount parseServer(const QString& server) {
    SmtpAccount account;
    QString text = server.trimmed();
    if (text.startsWith(QLatin1String("smtps://"), Qt::CaseInsensitive))
        account.security = Security::Tls;
    else if (!text.startsWith(QLatin1String("smtp://"), Qt::CaseInsensitive))
        text.prepend(QLatin1String("smtp://"));
    // The scheme put in front lets QUrl tell host from port: "relay:2525" alone would be read as a
    // scheme "relay". With no port given, 0 stays for the usual one.
    const QUrl url(text);
    account.host = url.host();
    account.port = url.port(0);
    return account;
}

SmtpAccount companyMailAccount(db::Connection& connection, const QString& owner) {
    const auto row = connection.queryRow(QStringLiteral("SELECT SMTPSERVER, SMTPUSERID, SMTPASSWORD FROM %1")
                                             .arg(db::qualified(owner, QStringLiteral("CUPARA"))));
    // An empty table is no error here: the caller gets an account with an empty host.
    if (!row)
        return {};
    SmtpAccount account = parseServer(row->text(0));
    account.user = row->text(1);
    account.password = secrets::reveal(row->text(2), secrets::places::kCompanyMailPassword.place());
    account.caFile = qEnvironmentVariable("VELTO_SMTP_CA_FILE");
    return account;
}

SendResult MailViaOutlook(const SmtpAccount& account, const QString& recipient, const QString& body,
                          const QString& attachment, const QString& subject) {
    QString error;
    const QStringList to = parseAddresses(recipient, &error);
    if (to.isEmpty())
        return SendResult::notSent(error);
    if (attachment.isEmpty())
        return SendResult::notSent(QStringLiteral("No file to attach was given: nothing was sent."));
    const std::optional<Attachment> file = readAttachment(attachment, &error);
    if (!file)
        return SendResult::notSent(error);
    return sendMail(account, {to, {}, subject, body, {*file}});
}

}  // namespace velto::mail
