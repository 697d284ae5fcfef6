#pragma once

#include "Mail.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <functional>

// The incoming side: a POP3 mailbox read over TLS, and received messages
// taken apart into what the bounce check needs of them.
namespace velto::mail {

struct Pop3Account {
    QString host;
    int port = 0;                            // 0: 995 with Tls, 110 with StartTls
    Security security = Security::StartTls;  // None is refused: the password would cross in clear
    QString user;
    QString password;  // in clear, in memory only
    QString caFile;    // PEM certificates to trust for the server; empty: the system's
};

struct MailboxRead {
    bool read = false;
    int messages = 0;
    QString error;  // why the mailbox could not be read
    explicit operator bool() const { return read; }
};

// Reads the mailbox on one connection: its list, then one message at a time
// handed to `each` (its number from 0, the count, the raw message), so that
// memory does not grow with the mailbox. Nothing is deleted on the server.
MailboxRead readMailbox(const Pop3Account& account,
                        const std::function<void(int index, int count, const QByteArray& message)>& each);

// One received message: its headers (names in lower case, folded lines
// joined, encoded words decoded), the parts a bounce is read from.
struct ReceivedMail {
    QDateTime date;  // the Date header; invalid when missing or unreadable
    QString from;    // the sender's address alone
    QString subject;
    QMultiHash<QString, QString> headers;
    QString text;            // the text/plain parts, decoded, one after another
    QString deliveryStatus;  // the message/delivery-status part (RFC 3464), empty when none
    QString header(const QString& name) const { return headers.value(name.toLower()); }
};

ReceivedMail parseMail(const QByteArray& raw);

}  // namespace velto::mail
