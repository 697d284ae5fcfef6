/*
 * Writes trade confirmations to files per client or per client group, or mails them to the
 * clients. Each path first asks for the list of codes, then copies the request, narrows the copy
 * to one code and has showcoconf build that report. Codes that cannot name a file are set aside
 * with a reason while the others go on. Text files are written one by one, PDFs are collected and
 * placed at the end, and mails are all prepared before the first is sent.
 */
#include "ConfirmationExport.h"
#include "common/ClientDocumentName.h"

#include "common/ClientMailing.h"
#include "common/MailClosing.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"
#include "platform/reports/PdfFiles.h"

#include <QDir>

namespace velto::contracts {

namespace {

// Besides being the subject, this text is part of what MailRun::start is given and is the body of
// the Outlook Express mails, so a new wording reaches further than the subject line.
const QString kSubject = QStringLiteral("Trade Confirmation");

// A code unfit for a file name, or an exchange text unfit for one, as a reason.
QString refusal(const QString& code, const QString& what, const QString& exchangeText) {
    // The code is judged first, so its reason wins when both texts are unfit; an empty result
    // means that both can stand in a file name.
    QString reason = files::whyNoFileName(code, what);
    if (reason.isEmpty())
        reason = files::whyNoFileName(exchangeText, QStringLiteral("the exchange"));
    return reason;
}

}  // namespace

// Client C101 on exchange "All" from 5 March 2024 as "pdf" gives C101_All_CONF_RIR_05032024.pdf.
// The last day of the period does not enter the name.
QString confirmationFileName(const QString& code, const QString& exchangeText, const QDate& from,
                             const QString& extension) {
    return clientDocumentName(QStringLiteral("{code}_%1_CONF_RIR_%2.%3")
                                  .arg(exchangeText, from.toString(QStringLiteral("ddMMyyyy")), extension),
                              code);
}

QString datedExportFolder(const QString& applicationFolder, const QDate& serverDate) {
    const QString folder = QDir(applicationFolder).filePath(serverDate.toString(QStringLiteral("ddMMyyyy")));
    // Throwing here stops an export before any report is built for a folder that does not exist.
    if (!files::makePrivateFolder(folder))
        throw report::ReportError(QStringLiteral("the folder %1 cannot be made").arg(folder));
    return folder;
}

ConfirmationFiles exportClientFiles(const Session& s, const ConfirmationOutput& output, const QString& folder,
                                    bool pdf) {
    ConfirmationFiles out;
    // The PDFs are drawn on the machine's cores and placed together: one that
    // cannot be drawn stops the run with none placed.
    report::PdfFiles pdfs;
    // Runs parallel to pdfs: a path must be added here each time a report is added there, because
    // place reports back by position.
    QStringList drawn;
    const std::vector<ConfirmationClient> clients = confirmationClients(s, output.request, output.acGroup);
    QStringList codes;
    for (const ConfirmationClient& client : clients)
        codes << client.code;
    // Looks at the whole list ahead of the loop, so a refusal comes before the first file is
    // written.
    refuseCaseTwins(codes);
    for (const ConfirmationClient& client : clients) {
        if (const QString reason = refusal(client.code, QStringLiteral("the client code"), output.exchangeText);
            !reason.isEmpty()) {
            out.skipped << client.code + QStringLiteral(": ") + reason;
            continue;
        }
        // A fresh copy for each client keeps the other limits of the request, such as its days,
        // and leaves the caller's request unchanged.
        ConfirmationRequest one = output.request;
        one.fromCode = one.toCode = client.code;
        const auto r = showcoconf(s, one, output.layout);
        const QString path =
            QDir(folder).filePath(confirmationFileName(client.code, output.exchangeText, output.request.from,
                                                       pdf ? QStringLiteral("pdf") : QStringLiteral("txt")));
        if (pdf) {
            // The path is not yet counted as written, since the file is only put in place after
            // the loop.
            pdfs.add(*r, path);
            drawn << path;
            continue;
        }
        r->exportText(path, kConfirmationText);
        out.written << path;
    }
    // The index counts the added PDFs, not the clients: of A, B and C with B skipped, C is
    // drawn[1]. With text output nothing was added and out.written is already complete.
    pdfs.place([&](qsizetype i, const QString& why) {
        if (!why.isEmpty())
            throw report::ReportError(QStringLiteral("cannot write %1: %2").arg(drawn[i], why));
        out.written << drawn[i];
    });
    return out;
}

ConfirmationFiles exportGroupFiles(const Session& s, const ConfirmationOutput& output, const QString& folder) {
    ConfirmationFiles out;
    for (const QString& group : confirmationGroups(s, output.request, output.acGroup)) {
        if (const QString reason = refusal(group, QStringLiteral("the group code"), output.exchangeText);
            !reason.isEmpty()) {
            out.skipped << group + QStringLiteral(": ") + reason;
            continue;
        }
        ConfirmationRequest one = output.request;
        // Replaces the whole list of groups, so a request for several groups still gives one file
        // for each.
        one.clientGroups = {group};
        const QString path = QDir(folder).filePath(
            confirmationFileName(group, output.exchangeText, output.request.from, QStringLiteral("txt")));
        showcoconf(s, one, output.layout)->exportText(path, kConfirmationText);
        out.written << path;
    }
    return out;
}

// From 5 to 7 March 2024 the name is Confirmation_{code}_05032024_07032024.txt; an invalid last
// day, or one equal to the first, leaves only 05032024. "{code}" stays in the text as it is.
QString confirmationMailName(const QDate& from, const QDate& to) {
    QString period = from.toString(QStringLiteral("ddMMyyyy"));
    if (to.isValid() && to != from)
        period += QLatin1Char('_') + to.toString(QStringLiteral("ddMMyyyy"));
    return QStringLiteral("Confirmation_{code}_%1.txt").arg(period);
}

ui::Message confirmationMailMessage(const ConfirmationMail& mailed) {
    // A single client not reached is enough to change the title to "Validate"; the icon stays the
    // same.
    return {mailed.failed.isEmpty() ? QStringLiteral("Message") : QStringLiteral("Validate"),
            mailClosingText(QStringLiteral("Confirmation Report Emailed to Clients Successfully"),
                            QStringLiteral("Trade Confirmation"), mailed.sent, mailed.failed) +
                sentBeforeLine(int(mailed.sentBefore.size())),
            ui::Icon::Information};
}

ConfirmationMail mailConfirmations(const Session& s, const ConfirmationOutput& output, const mail::SmtpAccount& account,
                                   MailType type, const MailAgain& again) {
    const ConfirmationRequest& r = output.request;
    const MailRun run = MailRun::start(s, {kSubject, r.exchange, r.from, r.to});
    const std::vector<ConfirmationClient> clients = confirmationClients(s, r, {}, true);
    std::vector<ClientMail> mails;
    for (const ConfirmationClient& client : clients) {
        ClientMail m;
        m.client = client.code;
        m.address = client.email;
        m.subject = kSubject;
        m.body = type == MailType::OutlookExpress ? kSubject : QString();
        m.attachment = confirmationMailName(r.from, r.to);
        // The exchange is not checked as it is for the exported files, because the attachment's
        // name does not contain it.
        m.notMailed = files::whyNoFileName(client.code, QStringLiteral("the client code"));
        if (m.notMailed.isEmpty()) {
            ConfirmationRequest one = r;
            one.fromCode = one.toCode = client.code;
            m.bytes = showcoconf(s, one, output.layout)->text(kConfirmationText).toUtf8();
        }
        // A client with a reason in notMailed is passed on too, without bytes, so that the reason
        // can reach the summary.
        mails.push_back(std::move(m));
    }
    // Every confirmation has been built by now, so a report that throws in the loop stops the run
    // before a mail has gone out.
    const MailingSummary mailed = summarized(mailClients(run, account, mails, again));
    return {int(mailed.mailed.size()), mailed.notMailed, mailed.sentBefore};
}

}  // namespace velto::contracts
