#pragma once

#include "Session.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/mail/Mail.h"

#include <QDate>
#include <QString>
#include <memory>
#include <stdexcept>

class QTemporaryDir;

namespace velto::db {
class SessionLock;
}

namespace velto {

// A batch of mails to the clients, as the clerk knows it: what it mails and
// the batch's own scope (its exchange, its day or period). Two workstations
// that start one batch together each read what is left to mail before
// either has mailed anything, and each client gets every mail twice.
struct MailBatch {
    QString kind;      // "Trade Confirmation", "PENALTY", a document type...
    QString exchange;  // empty: a batch of no one exchange
    QDate from;        // the day, or the period's first; invalid: a batch of no day
    QDate to;          // the period's last; invalid or `from`: one day
};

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

    // A copy of an attachment where the clerk keeps the run's documents,
    // replacing an earlier run's. Throws when it cannot be written.
    void keep(const QString& attachment, const QString& kept) const;

    mail::SendResult send(const mail::SmtpAccount& account, const mail::Message& message) const;
    // One attachment to the addresses of `recipient`, as the desktop mail
    // client of older installations took them.
    mail::SendResult send(const mail::SmtpAccount& account, const QString& recipient, const QString& body,
                          const QString& attachment, const QString& subject) const;

private:
    MailRun(std::unique_ptr<db::SessionLock> held);
    std::unique_ptr<db::SessionLock> held_;
    mutable std::unique_ptr<QTemporaryDir> folder_;  // made for the first attachment
};

}  // namespace velto
