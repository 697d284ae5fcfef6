#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velto::db {
class Connection;
}

// Mail to clients: one message with its attachments, sent over SMTP to the
// installation's mail server. The password goes to the server only; nothing
// here logs or shows it.
//
//     const auto sent = mail::MailViaOutlook(mail::companyMailAccount(con, owner),
//                                            client.email, QString(), pdfPath, subject);
//     if (!sent) ui::inform("Validate", sent.error);
namespace velto::mail {

enum class Security {
    StartTls,  // plain connection upgraded with STARTTLS, which must succeed (port 587)
    Tls,       // TLS from the first byte (port 465)
    None,      // no encryption, and so no log-in: a relay that needs none (port 25)
};

struct SmtpAccount {
    QString host;
    int port = 0;  // 0: the usual port of the security
    Security security = Security::StartTls;
    QString user;      // log-in; none when empty, or without encryption
    QString password;  // in clear, in memory only
    QString sender;    // the From address; the user when empty
    QString caFile;    // PEM certificates to trust for the server instead of the system's; empty: the system's
    // How long a reply of the server may take: RFC 5321 gives the reply to
    // the end of the data ten minutes, and a server that answers late has
    // often taken the mail all the same.
    int replySeconds = 600;
};

// A file a mail carries: the name the client sees and the bytes mailed,
// read once by whoever hands them over. A file read again while it is being
// sent may have been rewritten in between, and the client would get a
// document nobody kept.
struct Attachment {
    QString name;
    QByteArray bytes;
};

// The file at `path` under its own name; nothing, `error` set, when it
// cannot be read.
std::optional<Attachment> readAttachment(const QString& path, QString* error);

// SHA-256 of the bytes, in lower-case hex: what a log keeps of a file mailed.
QString digestOf(const QByteArray& bytes);

struct Message {
    QStringList to;
    QStringList cc;
    QString subject;
    QString body;
    std::vector<Attachment> attachments;
};

// What became of a mail, as far as the program saw it.
enum class Delivery {
    Sent,            // the server's acceptance of the whole message was read
    NotSent,         // refused in the server's words, or stopped before the message's end was handed over
    MayHaveReached,  // the end was handed over and no answer read: the server may hold the mail
};

// A reply of the server: its code and its own words.
struct ServerReply {
    int code = 0;  // 0: none
    QString text;  // its lines, joined by blanks
    bool temporary() const { return code >= 400 && code < 500; }
    bool permanent() const { return code >= 500; }
    QString toString() const { return code ? QString::number(code) + QLatin1Char(' ') + text : QString(); }
};

struct SendResult {
    Delivery delivery = Delivery::NotSent;
    QString error;        // why it was not sent, or may not have been, in the server's words where it had any
    QStringList digests;  // digestOf each attachment's bytes as mailed, in their order
    ServerReply refusal;  // the server's refusal of this mail, where it refused it
    // The server or the account failed (no answer, no encryption, a refused
    // log-in, a server closing): any other mail would fail alike.
    bool serverFailed = false;
    explicit operator bool() const { return delivery == Delivery::Sent; }
    static SendResult notSent(const QString& why) { return {Delivery::NotSent, why, {}, {}, false}; }
};

// Sends one message; nothing is sent when an address is not a mail address,
// the account has a password but asks for no encryption, or the server
// refuses the log-in, the sender or a recipient.
SendResult sendMail(const SmtpAccount& account, const Message& message);

// The addresses of a To field as the desktop mail client took it: separated
// by semicolons or commas, blanks around them ignored. An address that is not
// a plain mail address makes the result empty and says so in `error`.
QStringList parseAddresses(const QString& field, QString* error = nullptr);

// One mail with one attachment to the addresses of `recipient`.
SendResult MailViaOutlook(const SmtpAccount& account, const QString& recipient, const QString& body,
                          const QString& attachment, const QString& subject);

// The company's mail server account of the parameter table: SMTPSERVER
// ("host", "host:port", "smtp://host[:port]" for STARTTLS, "smtps://host[:port]"
// for TLS), SMTPUSERID and the protected SMTPASSWORD of its first row. The
// server must offer TLS: the password never travels in clear. A server
// whose certificate comes from the site's own authority is trusted through
// the PEM file that $VELTO_SMTP_CA_FILE names. Throws
// secrets::SecretError when the stored password cannot be opened.
SmtpAccount companyMailAccount(db::Connection& connection, const QString& owner);
SmtpAccount parseServer(const QString& server);

}  // namespace velto::mail
