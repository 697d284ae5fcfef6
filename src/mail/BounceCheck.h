#pragma once

#include "common/Session.h"
#include "platform/mail/Pop3.h"

#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

// "Check Bounce": the bounce mailbox read, its bounces listed, and each
// bounce of a client who had a contract note that day recorded in
// BOUNCE_MAIL, one row per client and day (the last bounce of the mailbox).
namespace velto::mail {

// What the screen's boxes hold: host, user, password, port, and "1" for TLS
// from the first byte (otherwise STLS, which must succeed).
struct Pop3Boxes {
    QString host, user, password, port, ssl;
};

// The boxes from the settings row; nothing without a row.
std::optional<Pop3Boxes> pop3Settings(const Session& s);
Pop3Account pop3Account(const Pop3Boxes& boxes);

struct BounceRow {
    QDateTime received;  // the bounce mail's date
    QString address;     // the address that bounced
    QString sender;      // the bounce mail's sender
    QString subject;
    QString type;          // its text
    QString when() const;  // "dd-mm-yyyy hh:mm:ss AM"
};

struct BounceCheckResult {
    MailboxRead read;
    std::vector<BounceRow> bounces;  // in mailbox order
};

// Reads the mailbox, message by message (`progress` after each: done, count).
BounceCheckResult readBounces(const Pop3Account& account, const std::function<void(int, int)>& progress = {});

// Records the bounces in one transaction: for each client and day with a
// bounce (the address matched without regard to case; of clients sharing
// it, the lowest code), the day's row is replaced by the last bounce, kept
// only when the client had a contract note that day. Returns the rows kept.
qint64 recordBounces(const Session& s, const std::vector<BounceRow>& bounces);

}  // namespace velto::mail
