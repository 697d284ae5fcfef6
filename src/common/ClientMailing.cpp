/*
 * Takes a run's mails from check to result in two passes, so that nothing is sent before each mail
 * is checked and each attachment placed. The first pass settles the mails that are not to go and
 * queues the others as Pending; the second reads, sends and settles the queue in order. Both
 * mailClients overloads run this one path: a log, where given, takes the place of askWhomToSkip
 * and hears the outcomes. Mails, results and log share one index; the queue has its own and leads
 * back through Pending::mail.
 */
#include "ClientMailing.h"

#include "ClientDocumentName.h"
#include "platform/reports/PdfFiles.h"

#include <QFile>
#include <QFileInfo>

namespace velto {

namespace {

// A mail checked and, where it has an attachment, handed over to be drawn.
struct Pending {
    // Index into the run's mails and results, not into the queue: if the first of three mails has
    // no address, the second is queued at 0 with 1 here.
    size_t mail;
    QString path;       // the attachment as mailed; empty: none
    bool made = false;  // made by the run, in its folder
    mail::Message message;
};

QString whyNoFile(const QString& file) {
    return QFileInfo(file).isFile() ? QString() : QStringLiteral("no file %1").arg(QFileInfo(file).fileName());
}

// Declared ahead because both public overloads call it before its definition.
std::vector<ClientMailed> mailed(const MailRun& run, const mail::SmtpAccount& account,
                                 const std::vector<ClientMail>& mails, const MailAgain& again, ClientMailLog* log,
                                 const std::function<void(const QString& client)>& mailing,
                                 const WriteApart& writeApart);

}  // namespace

QString noAddressReason() { return QStringLiteral("no e-mail address"); }

QString refusedBeforeReason(const QString& reply) {
    return QStringLiteral("the mail server refused it for good in an earlier run (%1): not tried again").arg(reply);
}

QString notTriedReason(const QString& failedAt) {
    return QStringLiteral("not tried: the mail server failed at the mail of %1").arg(failedAt);
}

std::vector<ClientMailed> mailClients(const MailRun& run, const mail::SmtpAccount& account,
                                      const std::vector<ClientMail>& mails, const MailAgain& again,
                                      const std::function<void(const QString& client)>& mailing,
                                      const WriteApart& writeApart) {
    return mailed(run, account, mails, again, nullptr, mailing, writeApart);
}

std::vector<ClientMailed> mailClients(const MailRun& run, const mail::SmtpAccount& account,
                                      const std::vector<ClientMail>& mails, ClientMailLog& log,
                                      const std::function<void(const QString& client)>& mailing) {
    return mailed(run, account, mails, {}, &log, mailing, {});
}

namespace {

std::vector<ClientMailed> mailed(const MailRun& run, const mail::SmtpAccount& account,
                                 const std::vector<ClientMail>& mails, const MailAgain& again, ClientMailLog* log,
                                 const std::function<void(const QString& client)>& mailing,
                                 const WriteApart& writeApart) {
    // `clients` holds everyone, for the twin check; `asked` leaves out those who would not be
    // mailed anyway, so that no question is put about them.
    QStringList clients, asked;
    for (const ClientMail& m : mails) {
        clients << m.client;
        if (m.notMailed.isEmpty() && !m.address.trimmed().isEmpty())
            asked << m.client;
    }
    clients.sort();
    if (const QString twins = caseTwinRefusal(clients); !twins.isEmpty())
        throw MailRunRefused(twins);
    // One entry a mail. Without a log they stay blank and `skipped` decides; with one `skipped`
    // stays empty. The loop reads it by the mails' index, so before() must return as many entries
    // as it was given mails.
    std::vector<LoggedMail> logged(mails.size());
    SkippedClients skipped;
    if (log)
        logged = log->before(mails);
    else
        skipped = run.askWhomToSkip(asked, again);

    std::vector<ClientMailed> out(mails.size());
    std::vector<Pending> pending;
    report::PdfFiles drawn;
    std::vector<size_t> drawnOf;  // the pending mail of each file handed to `drawn`
    std::vector<DocumentToWrite> apart;
    std::vector<size_t> apartOf;  // the pending mail of each of `apart`
    for (size_t i = 0; i < mails.size(); ++i) {
        const ClientMail& m = mails[i];
        ClientMailed& o = out[i];
        o.client = m.client;
        // For a mail turned down by the checks below. The outcomes taken over from earlier runs do
        // not pass through here, so the log is not told of them again.
        const auto notMailed = [&, i](const QString& why) {
            o.why = why;
            if (log)
                log->ended(i, o);
        };
        if (!logged[i].unlogged.isEmpty()) {
            o.why = logged[i].unlogged;
            continue;
        }
        if (logged[i].fate == MailFate::SentBefore || skipped.sentBefore.contains(m.client)) {
            o.fate = MailFate::SentBefore;
            continue;
        }
        if (logged[i].fate == MailFate::MayHaveReached || skipped.mayHaveReached.contains(m.client)) {
            o.fate = MailFate::MayHaveReached;
            o.why = mayHaveReachedReason();
            continue;
        }
        if (const auto refused = skipped.refusedBefore.constFind(m.client); refused != skipped.refusedBefore.cend()) {
            o.why = refusedBeforeReason(*refused);
            continue;
        }
        if (!m.notMailed.isEmpty()) {
            notMailed(m.notMailed);
            continue;
        }
        if (m.address.trimmed().isEmpty()) {
            notMailed(noAddressReason());
            continue;
        }
        Pending p{i, {}, false, {}};
        QString why;
        // `why` is shared by both parses: a fault in the copy address holds back the whole mail,
        // not just the copy.
        p.message.to = mail::parseAddresses(m.address, &why);
        if (!m.cc.trimmed().isEmpty() && why.isEmpty())
            p.message.cc = mail::parseAddresses(m.cc, &why);
        if (p.message.to.isEmpty() || !why.isEmpty()) {
            notMailed(why);
            continue;
        }
        p.message.subject = m.subject;
        p.message.body = m.body;
        // A file written beforehand goes before any other source and keeps `made` false, so it is
        // not deleted after reading. Of the rest, writtenApart goes before a report, and a report
        // before bytes.
        if (!m.file.isEmpty()) {
            if (const QString missing = whyNoFile(m.file); !missing.isEmpty()) {
                notMailed(missing);
                continue;
            }
            p.path = m.file;
        } else if (m.report || m.bytes || m.writtenApart) {
            const QString name = clientDocumentName(m.attachment, m.client, &why);
            if (name.isEmpty()) {
                notMailed(why);
                continue;
            }
            p.path = run.attachment(name);
            p.made = true;
            if (m.writtenApart) {
                apart.push_back({m.client, p.path});
                // The size now is the index this mail takes when it is pushed below. Nothing
                // between here and that push may skip the mail, or the reasons for unplaced files
                // would land on another client.
                apartOf.push_back(pending.size());
            } else {
                drawnOf.push_back(pending.size());
                if (m.report)
                    drawn.add(*m.report, p.path);
                else
                    drawn.add(*m.bytes, p.path);
            }
        }
        if (!p.path.isEmpty())
            o.name = QFileInfo(p.path).fileName();
        pending.push_back(std::move(p));
    }
    // One reason for each queued mail, empty where its file is in place. The writers count their
    // own files, so drawnOf and apartOf turn their index into the queue's: a plain mail queued at
    // 0 and a report at 1 make the drawn file 0 belong to 1.
    std::vector<QString> unplaced(pending.size());
    drawn.place([&](qsizetype f, const QString& why) { unplaced[drawnOf[size_t(f)]] = why; });
    // Called only when some mail is writtenApart; the caller must then have passed a writeApart,
    // as an empty std::function throws when called.
    if (!apart.empty())
        writeApart(apart, [&](size_t f, const QString& path, const QString& why) {
            Pending& p = pending[apartOf[f]];
            if (!why.isEmpty()) {
                unplaced[apartOf[f]] = why;
                return;
            }
            // A file written elsewhere than planned is not the run's own, so it loses the mark
            // that would have it deleted after reading.
            p.made = path == p.path;
            p.path = path;
            out[p.mail].name = QFileInfo(path).fileName();
        });

    QString failedAt;  // the client at whose mail the server or the account failed
    for (size_t k = 0; k < pending.size(); ++k) {
        const Pending& p = pending[k];
        const ClientMail& m = mails[p.mail];
        ClientMailed& o = out[p.mail];
        // Once failedAt is set the rest of the queue passes through here, so each client still
        // gets a reason and the log an end for each. The server's failure is the reason given,
        // even where the file was not placed either.
        if (!failedAt.isEmpty() || !unplaced[k].isEmpty()) {
            o.why = failedAt.isEmpty() ? unplaced[k] : notTriedReason(failedAt);
            if (log)
                log->ended(p.mail, o);
            continue;
        }
        mail::Message message = p.message;
        if (!p.path.isEmpty()) {
            QString unread;
            std::optional<mail::Attachment> document = mail::readAttachment(p.path, &unread);
            // Removed whether or not the read succeeded; from here on the bytes in memory are the
            // document.
            if (p.made)
                QFile::remove(p.path);
            if (!document) {
                o.why = unread;
                if (log)
                    log->ended(p.mail, o);
                continue;
            }
            if (!m.kept.isEmpty())
                run.keep(document->bytes, m.kept);
            // Held apart because the next line moves the document away, while the log still needs
            // its bytes.
            const QByteArray bytes = document->bytes;
            message.attachments.push_back(std::move(*document));
            // Added after the document, which keeps its digest first in the result.
            if (log)
                for (mail::Attachment& a : log->alongside(p.mail, bytes))
                    message.attachments.push_back(std::move(a));
        }
        if (mailing)
            mailing(m.client);
        if (log)
            log->sending(p.mail);
        // With a log the batches' record gets no entry; without one it is given the client and the
        // attachment's name, or the subject where nothing is attached.
        const mail::SendResult sent =
            log ? run.send(account, message)
                : run.send(account, message, {m.client, o.name.isEmpty() ? m.subject : o.name});
        o.digests = sent.digests;
        o.refusal = sent.refusal;
        if (sent)
            o.fate = MailFate::Mailed;
        else
            o.why = sent.error;
        // Set last so that it overrides the fate above, while the error stays in `why`.
        if (sent.delivery == mail::Delivery::MayHaveReached)
            o.fate = MailFate::MayHaveReached;
        // Every later mail would meet the same server, or the same account:
        // trying each would cost a wait a client, or a refused log-in a
        // client at the firm's mailbox, which providers lock for it.
        if (sent.serverFailed)
            failedAt = m.client;
        if (log)
            log->ended(p.mail, o);
    }
    return out;
}

}  // namespace

// A mail that may have reached its client is listed with those not mailed, its reason beside the
// code, as in "AB01: no e-mail address" for one without an address.
MailingSummary summarized(const std::vector<ClientMailed>& mailed) {
    MailingSummary out;
    for (const ClientMailed& o : mailed) {
        if (o.fate == MailFate::Mailed)
            out.mailed << o.client;
        else if (o.fate == MailFate::SentBefore)
            out.sentBefore << o.client;
        else
            out.notMailed << o.client + QStringLiteral(": ") + o.why;
    }
    return out;
}

}  // namespace velto
