#pragma once

#include "MailRun.h"
#include "platform/reports/Report.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The one per-client step of every mail run: each client's mail is asked
// about, checked, drawn, placed, sent and recorded here, by `run`, so that a
// guarantee of the runs is kept in one place.
namespace velto {

// What one client of a run is sent.
struct ClientMail {
    QString client;
    QString address;  // as stored: one address or several
    QString cc;       // as stored; empty: no copy
    QString subject, body;
    // What he is sent, if anything: a report drawn into a PDF or the bytes
    // of a file made already (a report's text), under `attachment`, or a
    // file its writer named and wrote before the run, attached where it lies.
    std::shared_ptr<const report::Report> report;
    std::optional<QByteArray> bytes;
    // Or written by the run with the others in one pass of its own (one
    // statement read for every client), once the step has said whom it mails.
    bool writtenApart = false;
    // The name the client sees, "{code}" where his code stands as stored (a
    // folder may lead it).
    QString attachment;
    QString file;
    QString kept;       // where a copy is kept, replacing an earlier one; empty: none
    QString notMailed;  // why he is not mailed, known before the step; empty: he is
};

enum class MailFate {
    Mailed,
    SentBefore,  // an earlier run of the batch mailed him: never again
    // An earlier run stopped while mailing him, and the clerk said No; or
    // this run handed his mail over whole and read no answer.
    MayHaveReached,
    NotMailed,
};

struct ClientMailed {
    QString client;
    MailFate fate = MailFate::NotMailed;
    QString why;                // of one not mailed, or one it may have reached
    QString name;               // the attachment's name, as mailed
    QStringList digests;        // mail::digestOf each attachment as mailed, his document first
    mail::ServerReply refusal;  // the server's refusal of his mail, where it refused it
};

// Why a client without an address is not mailed.
QString noAddressReason();
// Why one whose mail the server refused for good before (`reply`) is not.
QString refusedBeforeReason(const QString& reply);
// Why those after the mail at which the server or the account failed are not.
QString notTriedReason(const QString& failedAt);

// The documents a run writes apart, each a client's and where the step
// would attach it from (in the run's folder, named). `written` is told of
// each, by its index, the file written (there or elsewhere), or why none was.
struct DocumentToWrite {
    QString client;
    QString path;
};
using WriteApart =
    std::function<void(const std::vector<DocumentToWrite>& documents,
                       const std::function<void(size_t index, const QString& path, const QString& why)>& written)>;

// What a run that keeps a log of its own says of one mail before any goes.
struct LoggedMail {
    std::optional<MailFate> fate;  // SentBefore or MayHaveReached: left out, as earlier runs left him
    QString unlogged;              // why he is not mailed, nor logged
};

// The log of a run that keeps one of its own in place of the batches'
// record (the mail screen's dispatch): it says of each mail what earlier
// runs left of it, asking where that is unknown, and records each client's
// fate, a mail's row written before it goes and settled after it, so that
// a run stopped in between leaves it unsettled, never counted as sent.
class ClientMailLog {
public:
    virtual ~ClientMailLog() = default;
    virtual std::vector<LoggedMail> before(const std::vector<ClientMail>& mails) = 0;
    // What a mail carries after its document, made from the document's
    // bytes as the step read them (their signature), just before it goes.
    virtual std::vector<mail::Attachment> alongside(size_t mail, const QByteArray& document) = 0;
    virtual void sending(size_t mail) = 0;
    // Of each mail left in, mailed or not.
    virtual void ended(size_t mail, const ClientMailed& fate) = 0;
};

// Mails each of `mails` in their order, one mail a client, and says what
// became of each, in the same order. Clients whose codes differ only in
// case refuse the run by name (MailRunRefused) before anything is asked or
// written; a client an earlier run of the batch mailed is left out unasked,
// and those whose fate an earlier run left unknown are asked about in one
// question (askWhomToSkip). Every attachment is drawn and placed before the
// first mail goes (a report that cannot be drawn stops the run with nothing
// mailed). The run stops at the first mail at which the server or the
// account fails: the clients after it are not tried (notTriedReason).
// Each attachment is read once, just before its mail: the bytes
// read are the ones kept, signed and mailed, whatever the file becomes; one
// the run made in its own folder is removed once read.
// `mailing` hears each client as his mail goes; `writeApart` writes the
// documents written apart, after every other is placed.
std::vector<ClientMailed> mailClients(const MailRun& run, const mail::SmtpAccount& account,
                                      const std::vector<ClientMail>& mails, const MailAgain& again,
                                      const std::function<void(const QString& client)>& mailing = {},
                                      const WriteApart& writeApart = {});
// The same, the run's log of its own asked and told in place of the
// batches' record.
std::vector<ClientMailed> mailClients(const MailRun& run, const mail::SmtpAccount& account,
                                      const std::vector<ClientMail>& mails, ClientMailLog& log,
                                      const std::function<void(const QString& client)>& mailing = {});

// The step's result as most runs tell it: the codes mailed, those sent
// before, and "<code>: <why>" of every other, each in the mails' order.
struct MailingSummary {
    QStringList mailed, sentBefore, notMailed;
};
MailingSummary summarized(const std::vector<ClientMailed>& mailed);

}  // namespace velto
