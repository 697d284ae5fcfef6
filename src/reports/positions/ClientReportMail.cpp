#include "ClientReportMail.h"

#include "platform/files/FileNames.h"
#include "platform/mail/Mail.h"

#include <QFile>
#include <QFileInfo>

#include <map>

namespace velto::reports::positions {

namespace {

QString withCode(const QString& text, const QString& code) {
    return text.contains(QLatin1String("%1")) ? text.arg(code) : text;
}

}  // namespace

ClientMailResult mailEachClient(const MailRun& run, const mail::SmtpAccount& account,
                                const std::vector<std::pair<QString, QString>>& recipients,
                                const report::RowSource& all, const ClientMail& mail, const MailAgain& again) {
    ClientMailResult result;
    QStringList codes;
    for (const auto& recipient : recipients)
        codes << recipient.first;
    const SkippedClients before = run.askWhomToSkip(codes, again);
    result.recipients = int(recipients.size() - before.sentBefore.size());
    const auto sendOne = [&](const QString& code, const QString& email, std::vector<QVariantList> held) {
        if (!files::canBeFileName(code)) {
            result.notReached << QStringLiteral("%1: the client code cannot name a file").arg(code);
            return;
        }
        const QString path = run.attachment(withCode(mail.fileName, code));
        try {
            mail.layout(code, report::RowSource::held(all.fields(), std::move(held), all.kinds()))
                ->exportText(path, mail.form);
        } catch (const std::exception& e) {
            QFile::remove(path);
            result.notReached
                << QStringLiteral("%1: his file could not be written (%2)").arg(code, QString::fromUtf8(e.what()));
            return;
        }
        const mail::SendResult sent =
            run.send(account, email, QString(), path, withCode(mail.subject, code), {code, QFileInfo(path).fileName()});
        QFile::remove(path);
        if (sent)
            result.sent << code;
        else
            result.notReached << QStringLiteral("%1: %2").arg(code, sent.error);
    };
    std::map<QString, QString> emailOf;
    for (const auto& [code, email] : recipients)
        if (before.sentBefore.contains(code))
            result.sentBefore << code;
        else if (before.mayHaveReached.contains(code))
            result.notReached << QStringLiteral("%1: %2").arg(code, mayHaveReachedReason());
        else
            emailOf.emplace(code, email);
    // Every row read before the first mail: the mails' record is written
    // between them.
    for (auto& [code, rows] : all.collectRuns(0))
        if (const auto email = emailOf.find(code); email != emailOf.end()) {
            sendOne(code, email->second, std::move(rows));
            emailOf.erase(email);
        }
    for (const auto& [code, email] : emailOf)
        sendOne(code, email, {});

    result.title = QStringLiteral("Message");
    result.text = mail.done;
    if (!result.notReached.isEmpty())
        result.text += QStringLiteral("\nNot sent to %1 of %2 clients:\n%3")
                           .arg(result.notReached.size())
                           .arg(result.recipients)
                           .arg(result.notReached.join(QLatin1Char('\n')));
    result.text += sentBeforeLine(int(result.sentBefore.size()));
    return result;
}

}  // namespace velto::reports::positions
