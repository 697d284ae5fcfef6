#include "DispatchRun.h"

#include "DocumentTypes.h"
#include "MailSettings.h"
#include "common/ClientMailing.h"
#include "common/DispatchLog.h"
#include "contracts/NoteDaysLock.h"
#include "platform/mail/Signing.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace velto::mail {

namespace {

// DIGITAL_LOGFILE's widths: a row that cannot be held is not mailed.
const int kCodeWidth = 10, kEmailWidth = 150, kPathWidth = 300, kUserWidth = 10;

ui::Message validate(const QString& text, ui::Icon icon = ui::Icon::Warning) {
    return {QStringLiteral("Validate"), text, icon};
}

DispatchResult refused(const QString& text, const char* focus = "") {
    DispatchResult result;
    result.refusal = validate(text);
    result.focus = QString::fromLatin1(focus);
    return result;
}

void notSent(DocumentOutcome& o, const QString& why) {
    o.why = why;
    o.status = notSentStatus(why);
}

// Refused for good in the server's own words: a later run names it and
// mails it only when told to. Refused for now, it is "NOT SENT" and mailed again.
const QString kRefused = QStringLiteral("REFUSED: ");
QString refusedForGood(const ServerReply& reply) { return (kRefused + reply.toString()).left(kDispatchStatusWidth); }

// Every client's address, read before the first mail.
QHash<QString, QString> addresses(const Session& s) {
    QHash<QString, QString> out;
    auto q = s.db().query(QStringLiteral("SELECT PAR_CODE, EMAILNO FROM %1").arg(s.table(tables::CUPARTYMST)));
    while (q.next())
        out.insert(q.text(0), q.text(1).trimmed());
    return out;
}

struct Firm {
    QString certificateMail;  // CERTMAILID of the first row; "x" when empty
    QString company;          // the signed copies' pass phrase
    bool present = false;
};

Firm firm(const Session& s) {
    Firm f;
    if (const auto row =
            s.db().queryRow(QStringLiteral("SELECT CERTMAILID, COMPANY FROM %1").arg(s.table(tables::CUPARA)))) {
        f.present = true;
        f.certificateMail = row->text(0).trimmed().isEmpty() ? QStringLiteral("x") : row->text(0).trimmed();
        f.company = row->text(1);
    }
    return f;
}

// Why the row would not fit its log columns; empty when it does.
QString tooLong(const DispatchRequest& r, const DocumentOutcome& o) {
    if (o.code.size() > kCodeWidth)
        return QStringLiteral("the client code is longer than %1 characters").arg(kCodeWidth);
    if (o.email.size() > kEmailWidth)
        return QStringLiteral("the mail address is longer than %1 characters").arg(kEmailWidth);
    // The signatures are made as each mail goes: their paths are known before.
    for (const QString& path : {o.file, detachedSignatureOf(o.file), signedCopyOf(o.file)})
        if (path.size() > kPathWidth)
            return QStringLiteral("the path %1 is longer than %2 characters").arg(path).arg(kPathWidth);
    if (r.userId.size() > kUserWidth)
        return QStringLiteral("the user id is longer than %1 characters").arg(kUserWidth);
    return {};
}

const QString kSending = QStringLiteral("SENDING");
const QString kSent = QStringLiteral("SEND");

// To the second, as the log keeps it: the row is found again by it.
QDateTime nowToTheSecond() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())};
}

void writeLog(const Session& s, const DispatchRequest& r, const DocumentOutcome& o, const QDateTime& at) {
    s.db().execute(QStringLiteral("INSERT INTO %1 (CODE, EMAILNO, SENDID, SENDDATE, FILENAME, CERTFILE, SIGN_ID, "
                                  "DOC_TYPE, SIGN_FILE, STATUS, EXCHANGE, FILE_DATE, SEGMENT) VALUES (%2)")
                       .arg(s.table(tables::DIGITAL_LOGFILE), db::placeholders(13)),
                   {o.code, o.email, r.userId, at, o.file, o.certFile, r.signingEntry, r.type, o.signFile, o.status,
                    r.exchange, r.date, r.exchange});
}

// The row written as "SENDING" at `at` takes what became of the mail, and
// the digest of the document as it was mailed.
void settleLog(const Session& s, const DispatchRequest& r, const DocumentOutcome& o, const QDateTime& at) {
    s.db().execute(QStringLiteral("UPDATE %1 SET STATUS = ?, FILE_DIGEST = ? WHERE CODE = ? AND FILENAME = ? AND "
                                  "DOC_TYPE = ? AND FILE_DATE = ? AND EXCHANGE = ? AND SENDDATE = ? AND STATUS = ?")
                       .arg(s.table(tables::DIGITAL_LOGFILE)),
                   {o.status, o.digest.isEmpty() ? QVariant() : QVariant(o.digest), o.code, o.file, r.type, r.date,
                    r.exchange, at, kSending});
}

// A document of the day and kind, by its client and file name: the copy's
// folder may differ from one "Get Data" to the next.
QString documentKey(const QString& code, const QString& file) {
    return code + QLatin1Char('|') + QFileInfo(file).fileName();
}

// What earlier runs of the exchange, day and kind logged of each document:
// sent, or left being sent (when, the latest). Read as the run's lock
// reaches: another exchange's run of the day, which may be mailing now and
// names its documents alike (a net position, a settlement statement), is
// neither a run that stopped nor one that mailed this exchange's copy.
struct Earlier {
    bool sent = false;
    QDateTime sending;
    // What each mail of it carried; empty for a mail an older version
    // logged, which kept no digest.
    QSet<QString> mailed;
    QString unsent;  // the latest run's status where it was not sent or refused
    QDateTime unsentAt;
    bool refused() const { return unsent.startsWith(kRefused); }
};

QHash<QString, Earlier> earlierRuns(const Session& s, const DispatchRequest& r) {
    QHash<QString, Earlier> out;
    auto q = s.db().query(
        QStringLiteral("SELECT CODE, FILENAME, STATUS, SENDDATE, FILE_DIGEST FROM %1 WHERE FILE_DATE = ? AND "
                       "DOC_TYPE = ? AND EXCHANGE = ? AND (STATUS IN (?, ?) OR STATUS LIKE ? OR STATUS LIKE ?)")
            .arg(s.table(tables::DIGITAL_LOGFILE)),
        {r.date, r.type, r.exchange, kSent, kSending, kRefused + QLatin1Char('%'),
         notSentStatus(QString()) + QLatin1Char('%')});
    while (q.next()) {
        Earlier& e = out[documentKey(q.text(0), q.text(1))];
        const QDateTime at = q.dateTime(3);
        if (q.text(2) == kSent) {
            e.sent = true;
            e.mailed.insert(q.text(4));
        } else if (q.text(2) == kSending) {
            if (!e.sending.isValid() || at > e.sending)
                e.sending = at;
        } else if (!e.unsentAt.isValid() || at >= e.unsentAt) {
            e.unsent = q.text(2);
            e.unsentAt = at;
        }
    }
    return out;
}

// Whether the document as it is now is what an earlier run mailed: one
// written again since is mailed again. A mail an older version logged
// counts as this document, and one that cannot be read is left to the step
// to name.
bool mailedAsItIs(const Earlier& earlier, const QString& file) {
    if (earlier.mailed.contains(QString()))
        return true;
    QString unread;
    const std::optional<Attachment> now = readAttachment(file, &unread);
    return !now || earlier.mailed.contains(digestOf(now->bytes));
}

// A copy "Get Data" made before its note was written again is not the
// note the office keeps.
bool copyOfItsSource(const DispatchItem& item) {
    if (item.source.isEmpty() || !QFileInfo(item.source).isFile() ||
        QFileInfo(item.source).canonicalFilePath() == QFileInfo(item.file).canonicalFilePath())
        return true;
    QString unread;
    const std::optional<Attachment> source = readAttachment(item.source, &unread);
    const std::optional<Attachment> copy = readAttachment(item.file, &unread);
    return !source || !copy || source->bytes == copy->bytes;
}

ui::Message refusedQuestion(const DocumentOutcome& o, const Earlier& before) {
    return {QStringLiteral("Send Mail"),
            QStringLiteral("On %1 the mail server refused %2 to %3 (%4) for good: %5. Try it again?")
                .arg(before.unsentAt.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")), QFileInfo(o.file).fileName(),
                     o.code, o.email, before.unsent.mid(kRefused.size())),
            ui::Icon::Question, ui::Buttons::YesNo};
}

ui::Message resendQuestion(const DocumentOutcome& o, const QDateTime& at) {
    return {QStringLiteral("Send Mail"),
            QStringLiteral("An earlier run stopped on %1 while mailing %2 to %3 (%4): it may have reached the "
                           "client. Send it again?")
                .arg(at.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")), QFileInfo(o.file).fileName(), o.code, o.email),
            ui::Icon::Question, ui::Buttons::YesNo, true};
}

// The dispatch's own log of the step's mails, one DIGITAL_LOGFILE row a
// document: what earlier runs logged of it is read once the run's lock is
// held, each copy is signed as its mail goes, from the bytes mailed, and
// each row is written as "SENDING" before its mail and settled after it.
class DispatchLog : public ClientMailLog {
public:
    DispatchLog(const Session& s, const DispatchRequest& r, const DispatchPrompts& prompts, const Signer* signer,
                const QString& company, std::vector<DocumentOutcome> documents, DispatchResult& result)
        : s_(s),
          r_(r),
          prompts_(prompts),
          signer_(signer),
          company_(company),
          documents_(std::move(documents)),
          at_(documents_.size()),
          result_(result) {}

    std::vector<LoggedMail> before(const std::vector<ClientMail>& mails) override {
        const QHash<QString, Earlier> earlier = earlierRuns(s_, r_);
        std::vector<LoggedMail> out(mails.size());
        for (size_t i = 0; i < mails.size(); ++i) {
            DocumentOutcome& o = documents_[i];
            const Earlier before = earlier.value(documentKey(o.code, o.file));
            if (before.sent && mailedAsItIs(before, o.file)) {
                out[i].fate = MailFate::SentBefore;
                ++result_.sentBefore;
                continue;
            }
            if (before.sent)
                result_.regenerated << QStringLiteral("%1: %2").arg(o.code, QFileInfo(o.file).fileName());
            if (before.sending.isValid() &&
                !(prompts_.resendUncertain && prompts_.resendUncertain(resendQuestion(o, before.sending)))) {
                out[i].fate = MailFate::MayHaveReached;
                result_.uncertain << QStringLiteral("%1: %2").arg(o.code, QFileInfo(o.file).fileName());
                continue;
            }
            // Unlogged: the earlier refusal stays the document's last word.
            if (!before.sending.isValid() && before.refused() &&
                !(prompts_.resendUncertain && prompts_.resendUncertain(refusedQuestion(o, before)))) {
                out[i].unlogged = QStringLiteral("refused for good in an earlier run (%1): not tried again")
                                      .arg(before.unsent.mid(kRefused.size()));
                notSent(o, out[i].unlogged);
                ended_.push_back(i);
                continue;
            }
            if (const QString why = tooLong(r_, o); !why.isEmpty()) {
                out[i].unlogged = why;
                notSent(o, why);
                ended_.push_back(i);
            }
        }
        return out;
    }

    // The copies are signed from the bytes the step mails, never from the
    // file read again: the notes run may have rewritten it since.
    std::vector<Attachment> alongside(size_t mail, const QByteArray& document) override {
        DocumentOutcome& o = documents_[mail];
        std::vector<Attachment> out;
        if (!r_.excludeCertificate) {
            if (const Signed sig = signer_->signDetached(o.file, document)) {
                o.certFile = sig.path;
                out.push_back({QFileInfo(sig.path).fileName(), sig.bytes});
            } else {
                result_.signingProblems << sig.error;
            }
        }
        if (const Signed copy = makeSignedCopy(signer_, o.file, document, company_))
            o.signFile = copy.path;
        else
            result_.signingProblems << copy.error;
        return out;
    }

    void sending(size_t mail) override {
        DocumentOutcome& o = documents_[mail];
        o.status = kSending;
        at_[mail] = nowToTheSecond();
        writeLog(s_, r_, o, at_[mail]);
    }

    void ended(size_t mail, const ClientMailed& fate) override {
        DocumentOutcome& o = documents_[mail];
        // Handed over whole and no answer read: the row stays "SENDING",
        // as a killed run leaves it, and the next run asks about it.
        if (fate.fate == MailFate::MayHaveReached && at_[mail].isValid()) {
            o.why = fate.why + QStringLiteral("; the next run asks");
            o.logged = true;
            ended_.push_back(mail);
            return;
        }
        if (fate.fate == MailFate::Mailed) {
            o.status = kSent;
            o.digest = fate.digests.value(0);
        } else if (o.email.isEmpty())
            o.status = QStringLiteral("EMAIL ADD. NOT DEFINED");
        else if (fate.refusal.permanent()) {
            o.why = fate.why;
            o.status = refusedForGood(fate.refusal);
        } else
            notSent(o, fate.why);
        if (at_[mail].isValid()) {
            settleLog(s_, r_, o, at_[mail]);
        } else {
            at_[mail] = nowToTheSecond();
            writeLog(s_, r_, o, at_[mail]);
        }
        o.logged = true;
        ended_.push_back(mail);
    }

    // Each document logged or refused its row, in the grid's order.
    std::vector<DocumentOutcome> outcomes() {
        std::sort(ended_.begin(), ended_.end());
        std::vector<DocumentOutcome> out;
        out.reserve(ended_.size());
        for (const size_t i : ended_)
            out.push_back(documents_[i]);
        return out;
    }

private:
    const Session& s_;
    const DispatchRequest& r_;
    const DispatchPrompts& prompts_;
    const Signer* signer_;
    QString company_;
    std::vector<DocumentOutcome> documents_;  // one a mail of the step
    std::vector<QDateTime> at_;               // of each row written
    std::vector<size_t> ended_;
    DispatchResult& result_;
};

}  // namespace

QString mailSubject(const QString& type, const QDate& date, const QString& code) {
    return QStringLiteral("%1 (Currency) FOR %2-%3").arg(type, date.toString(QStringLiteral("dd-MM-yyyy")), code);
}

DispatchResult runDispatch(const Session& s, const DispatchRequest& r, const DispatchPrompts& prompts) {
    if (r.signingEntry.isEmpty())
        return refused(QStringLiteral("Please Specify The Digital ID"), "Combo2");
    if (r.type.isEmpty())
        return refused(QStringLiteral("Please Specify The File Type"), "Combo3");
    if (!r.date.isValid())
        return refused(QStringLiteral("Please Specify The Date"), "Text3");
    if (r.dataFolder.isEmpty())
        return refused(QStringLiteral("Please Specify The Data Folder"), "Text1");

    const bool smtp = r.transport == Transport::Smtp;
    const SmtpAccount account = smtp ? smtpAccount(s) : companyMailAccount(s.db(), s.user);
    if (smtp && !complete(account))
        return refused(QStringLiteral("Check SMTP Setting, Invalid SMTP Setting !"));
    if (account.host.isEmpty())
        return refused(QStringLiteral("No mail server is set for the company: nothing was sent."));

    // The certificate is looked up once; one gone since the list was made
    // refuses the run rather than mail every document unsigned.
    const QString key = r.signingEntry.section(QLatin1Char('|'), 0, 0);
    QString missing;
    const std::optional<SigningIdentity> identity = findIdentity(r.certificatesFolder, key, &missing);
    if (!identity && !r.excludeCertificate)
        return refused(QStringLiteral("The certificate %1 cannot be found: nothing was sent.").arg(r.signingEntry));
    // The key is opened once for the run; a file that no longer opens refuses it.
    std::optional<Signer> signer;
    if (identity) {
        QString unopened;
        signer = Signer::open(*identity, &unopened);
        if (!signer && !r.excludeCertificate)
            return refused(QStringLiteral("The certificate %1 cannot be used: %2").arg(r.signingEntry, unopened));
    }
    const Firm owner = firm(s);
    if (!r.excludeCertificate && owner.present &&
        identity->email.compare(owner.certificateMail, Qt::CaseInsensitive) != 0) {
        const ui::Message ask{QStringLiteral("Validate"),
                              QStringLiteral(" Certificate Mail Id And System Mail Id's Are Not Same "),
                              ui::Icon::Warning, ui::Buttons::YesNo};
        if (!prompts.confirm || !prompts.confirm(ask)) {
            DispatchResult stopped;
            stopped.stopped = true;
            stopped.focus = QStringLiteral("Combo2");
            return stopped;
        }
    }

    // Taken before the log is read for what is left to mail, and held to the
    // last mail: two runs started together each read the day's log before
    // either had mailed anything, and each mailed every document, the second
    // taking the first one's documents being mailed for a stopped run's.
    std::optional<MailRun> running;
    try {
        running.emplace(MailRun::start(s, {r.type, r.exchange, r.date, {}}));
    } catch (const MailRunRefused& e) {
        return refused(e.message().text);
    }
    // The day's notes stay as they are until the last of them is mailed.
    std::unique_ptr<contracts::NoteDaysLock> notes;
    if (const DocumentType* kind = documentType(r.type); kind && kind->contractNotes) {
        QString why;
        notes = contracts::NoteDaysLock::tryTake(s, r.exchange, r.date, r.date, &why);
        if (!notes)
            return refused(why);
    }
    const QHash<QString, QString> clients = addresses(s);
    const QString body = smtp ? QStringLiteral("You A/C Statement") : r.mailText;
    std::vector<ClientMail> mails;
    std::vector<DocumentOutcome> documents;
    for (const DispatchItem& item : r.items) {
        // A code the client master does not know was listed in red: nothing to do.
        if (!clients.contains(item.code))
            continue;
        DocumentOutcome o;
        o.code = item.code;
        o.email = clients.value(item.code);
        o.file = item.file;
        ClientMail m;
        m.client = o.code;
        m.address = o.email;
        m.subject = mailSubject(r.type, r.date, o.code);
        m.body = body;
        m.file = o.file;
        if (!QFileInfo(o.file).isFile())
            m.notMailed = QStringLiteral("%1 is no longer there").arg(o.file);
        else if (notes && !copyOfItsSource(item))
            m.notMailed =
                QStringLiteral("%1 was written again after Get Data copied it: press Get Data again").arg(item.source);
        mails.push_back(std::move(m));
        documents.push_back(std::move(o));
    }
    DispatchResult result;
    DispatchLog log(s, r, prompts, signer ? &*signer : nullptr, owner.company, std::move(documents), result);
    int done = 0;
    if (prompts.progress)
        prompts.progress(done);
    try {
        mailClients(*running, account, mails, log, [&](const QString&) {
            if (prompts.progress)
                prompts.progress(++done);
        });
    } catch (const MailRunRefused& e) {
        return refused(e.message().text);
    }
    result.outcomes = log.outcomes();
    for (const DocumentOutcome& o : result.outcomes)
        if (o.status == kSent)
            ++result.sent;
        else if (o.logged && o.email.isEmpty())
            ++result.rejected;
        else
            ++result.notSent;
    if (prompts.progress)
        prompts.progress(int(r.items.size()));
    return result;
}

ui::Message dispatchMessage(const DispatchResult& result) {
    QString text =
        QStringLiteral("No Of Files Send: %1\nNo. Of Files Rejected: %2").arg(result.sent).arg(result.rejected);
    if (result.notSent > 0) {
        text += QStringLiteral("\nNo. Of Files Not Sent: %1").arg(result.notSent);
        for (const DocumentOutcome& o : result.outcomes)
            if (!o.why.isEmpty())
                text += QStringLiteral("\n%1: %2").arg(o.code, o.why);
    }
    if (!result.regenerated.isEmpty())
        text += QStringLiteral("\nRegenerated after it was mailed, mailed again:\n") +
                result.regenerated.join(QLatin1Char('\n'));
    text += sentBeforeLine(result.sentBefore);
    if (!result.uncertain.isEmpty())
        text +=
            QStringLiteral("\nNot mailed again, an earlier run stopped while mailing them (they may have gone):\n") +
            result.uncertain.join(QLatin1Char('\n'));
    return {QStringLiteral("Send Mail"), text, ui::Icon::Information};
}

}  // namespace velto::mail
