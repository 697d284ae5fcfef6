#pragma once

#include "Session.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/mail/Mail.h"
#include "schema/Step.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

class QTemporaryDir;

namespace velto::db {
class Params;
class SessionLock;
}  // namespace velto::db

namespace velto {

// A batch of mails to the clients, as the clerk knows it: what it mails and
// the batch's own scope (its exchange, its day or period). Two workstations
// that start one batch together each read what is left to mail before
// either has mailed anything, and each client gets every mail twice; one
// that starts it after another has ended mails again whatever that one
// mailed unless the batch keeps a record.
struct MailBatch {
    QString kind;      // "Trade Confirmation", "PENALTY", a document type...
    QString exchange;  // empty: a batch of no one exchange
    QDate from;        // the day, or the period's first; invalid: a batch of no day
    QDate to;          // the period's last; invalid or `from`: one day
};

// The batches' record of what they mailed, per client and document: a
// row is written before each mail and settled after it.
QList<schema::Step> mailRunSteps();

// "<kind> of <exchange> for <day>", as the clerk knows the batch.
QString mailBatchText(const MailBatch& batch);

// "Mail of <kind> of <exchange> for <day> is in progress on another
// workstation!", without the exchange or the day where the batch has none;
// a period reads "<from> to <to>".
QString mailBatchRefusal(const MailBatch& batch);

// Another workstation, or another window of this one, runs the same batch:
// nothing was mailed. The error reporter says it as "Validate".
class MailRunRefused : public std::runtime_error {
public:
    explicit MailRunRefused(const QString& text);
    ui::Message message() const;
};

// What a run is asked of the clients an earlier run of its batch mailed:
// true to mail them again. None, or no answer, is No.
using MailAgain = std::function<bool(const ui::Message&)>;
// The question asked of the clerk in the window `parent`.
MailAgain askedIn(QWidget* parent);

// The line a closing message gains for the documents not mailed again;
// nothing when there are none.
QString sentBeforeLine(int documents);

// Whom a run skips of the clients an earlier run of its batch reached, or
// may have reached.
struct SkippedClients {
    QSet<QString> sentBefore;               // surely mailed: never mailed again
    QSet<QString> mayHaveReached;           // the earlier run stopped while mailing them; the clerk said No
    QHash<QString, QString> refusedBefore;  // refused for good, with the server's reply; the clerk said No
    bool contains(const QString& client) const {
        return sentBefore.contains(client) || mayHaveReached.contains(client) || refusedBefore.contains(client);
    }
};

// Why a client the earlier run stopped while mailing was not mailed again.
QString mayHaveReachedReason();
// The line a closing message gains for them; nothing when there are none.
QString mayHaveReachedLine(const QSet<QString>& clients);

// One mail of a batch to one client: what the record keeps of it.
struct MailedDocument {
    QString client;
    QString document;  // the file the client gets, or the mail's subject
};

// One run of a batch, and the one door its mails go out by. The lock is
// taken by `start`, before the run reads what is left to mail, and held
// until the run goes, past its last mail. Each run writes the files it
// attaches in a folder of its own, its user's alone and removed with the
// run: older versions rewrote one "Confirmation.txt" of the application
// folder for every client, so two runs at once could mail one client
// another's confirmation.
class MailRun {
public:
    // Throws MailRunRefused while the batch runs elsewhere.
    static MailRun start(const Session& s, const MailBatch& batch);
    MailRun(MailRun&&) noexcept;
    MailRun& operator=(MailRun&&) = delete;
    ~MailRun();

    // The file the run attaches as `name` (as the client sees it, perhaps
    // under a folder of its own): a path in the run's folder, its folders
    // made. Throws when the run's folder cannot be made.
    QString attachment(const QString& name) const;

    // A copy of an attachment's bytes where the clerk keeps the run's
    // documents, replacing an earlier run's. Throws when it cannot be written.
    void keep(const QByteArray& attachment, const QString& kept) const;

    // Of `clients`, those this run skips: every one an earlier run of the
    // batch surely mailed, unasked; every one an earlier run stopped while
    // mailing (the server may or may not have taken it) unless `again`
    // answers Yes to the one question that names them; and every one whose
    // mail the server refused for good unless `again` answers Yes to a
    // second. Those it refused for now are mailed again.
    SkippedClients askWhomToSkip(const QStringList& clients, const MailAgain& again) const;

    // A mail of the batch, recorded: the row is written before the mail and
    // settled after it: sent; refused in the server's words, for good or for
    // now, its reply kept; or gone where nothing went. A run stopped in
    // between, or a mail handed over whole whose answer was not read,
    // leaves it unsettled, its client asked about.
    mail::SendResult send(const mail::SmtpAccount& account, const mail::Message& message,
                          const MailedDocument& mailed) const;

    // Unrecorded: for the step, of a run that keeps a log of its own.
    mail::SendResult send(const mail::SmtpAccount& account, const mail::Message& message) const;

private:
    MailRun(const Session& s, const MailBatch& batch, std::unique_ptr<db::SessionLock> held);
    mail::SendResult recorded(const MailedDocument& mailed, const std::function<mail::SendResult()>& mailIt) const;
    // " WHERE ..." of the batch's rows in the record, its values added to `params`.
    QString batchRows(db::Params& params) const;
    const Session& session_;
    MailBatch batch_;
    QString id_;  // the run's rows in the record
    std::unique_ptr<db::SessionLock> held_;
    mutable std::unique_ptr<QTemporaryDir> folder_;  // made for the first attachment
};

}  // namespace velto
