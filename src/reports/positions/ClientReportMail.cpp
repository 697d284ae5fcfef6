#include "ClientReportMail.h"

#include "platform/files/FileNames.h"
#include "platform/mail/Mail.h"

#include <QFile>

#include <map>

namespace velto::reports::positions {

namespace {

QString withCode(const QString& text, const QString& code) {
    return text.contains(QLatin1String("%1")) ? text.arg(code) : text;
}

}  // namespace

ClientMailResult mailEachClient(const MailRun& run, const mail::SmtpAccount& account,
                                const std::vector<std::pair<QString, QString>>& recipients,
                                const report::RowSource& all, const ClientMail& mail) {
    ClientMailResult result;
    result.recipients = int(recipients.size());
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
        const mail::SendResult sent = run.send(account, email, QString(), path, withCode(mail.subject, code));
        QFile::remove(path);
        if (sent)
            result.sent << code;
        else
            result.notReached << QStringLiteral("%1: %2").arg(code, sent.error);
    };
    // Each client's rows become his report as soon as the next client's begin.
    std::map<QString, QString> emailOf(recipients.begin(), recipients.end());
    QString current;
    std::vector<QVariantList> held;
    const auto flush = [&] {
        if (!current.isEmpty() && emailOf.count(current))
            sendOne(current, emailOf.at(current), std::move(held));
        emailOf.erase(current);
        held.clear();
    };
    all.open([&](const QVariantList& row) {
        const QString code = row[0].toString();
        if (code != current) {
            flush();
            current = code;
        }
        if (emailOf.count(code))
            held.push_back(row);
    });
    flush();
    for (const auto& [code, email] : std::map<QString, QString>(emailOf))
        sendOne(code, email, {});

    result.title = QStringLiteral("Message");
    result.text = mail.done;
    if (!result.notReached.isEmpty())
        result.text += QStringLiteral("\nNot sent to %1 of %2 clients:\n%3")
                           .arg(result.notReached.size())
                           .arg(recipients.size())
                           .arg(result.notReached.join(QLatin1Char('\n')));
    return result;
}

}  // namespace velto::reports::positions
