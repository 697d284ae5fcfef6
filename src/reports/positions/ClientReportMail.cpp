/*
 * Lays out one text report per recipient from a single read of all rows, then passes the whole
 * batch to mailClients and turns its summary into counts and a closing message. A report that
 * fails to lay out is marked on its own mail, so the other recipients still go through.
 */
#include "ClientReportMail.h"

#include "common/ClientMailing.h"
#include "common/MailClosing.h"

#include <map>

namespace velto::reports::positions {

namespace {

// QString::arg warns when the text has no marker, hence the check.
QString withCode(const QString& text, const QString& code) {
    return text.contains(QLatin1String("%1")) ? text.arg(code) : text;
}

}  // namespace

ClientMailResult mailEachClient(const MailRun& run, const mail::SmtpAccount& account,
                                const std::vector<std::pair<QString, QString>>& recipients,
                                const report::RowSource& all, const ClientMail& mail, const MailAgain& again) {
    ClientMailResult result;
    // Every row read before the first mail: the mails' record is written
    // between them.
    std::map<QString, std::vector<QVariantList>> rowsOf;
    // emplace keeps the first run of a code and ignores a later one, so the rows must arrive
    // ordered by client.
    for (auto& [code, rows] : all.collectRuns(0))
        rowsOf.emplace(code, std::move(rows));
    std::vector<velto::ClientMail> mails;
    for (const auto& [code, email] : recipients) {
        velto::ClientMail m;
        m.client = code;
        m.address = email;
        m.subject = withCode(mail.subject, code);
        m.attachment = QString(mail.fileName).replace(QLatin1String("%1"), QLatin1String("{code}"));
        // The rows are moved out below, so a code should occur once among the recipients; a repeat
        // would find no rows left.
        auto held = rowsOf.find(code);
        try {
            m.bytes = mail.layout(code, report::RowSource::held(all.fields(),
                                                                held == rowsOf.end() ? std::vector<QVariantList>()
                                                                                     : std::move(held->second),
                                                                all.kinds()))
                          ->text(mail.form)
                          .toUtf8();
        } catch (const std::exception& e) {
            m.notMailed = QStringLiteral("his file could not be written (%1)").arg(QString::fromUtf8(e.what()));
        }
        mails.push_back(std::move(m));
    }
    const MailingSummary mailed = summarized(mailClients(run, account, mails, again));
    result.sent = mailed.mailed;
    result.sentBefore = mailed.sentBefore;
    result.notReached = mailed.notMailed;
    // Those not reached still count: 10 recipients with 3 sent before give 7, even if one of the 7
    // failed.
    result.recipients = int(recipients.size() - result.sentBefore.size());

    result.title = QStringLiteral("Message");
    result.text = mailClosingText(mail.done, mail.what, int(result.sent.size()), result.notReached);
    result.text += sentBeforeLine(int(result.sentBefore.size()));
    return result;
}

}  // namespace velto::reports::positions
