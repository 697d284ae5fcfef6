#pragma once

#include "platform/mail/Pop3.h"

#include <QString>

// Which received mails are bounces of the firm's mails, of which kind, and
// which address bounced.
namespace velto::mail {

struct Bounce {
    int type = 0;     // 0: no bounce; 1 to 13 as bounceTypeText names them
    QString address;  // the address that failed; may be empty
};

// RFC 3464 delivery-status parts first (Action, Status, Final-Recipient),
// then the headers and subject: Auto-Submitted, mailer-daemon senders,
// "Undelivered..." notices, virus notices, challenge/response, address
// changes.
Bounce classifyBounce(const ReceivedMail& mail);

// The text the bounce list shows and BOUNCE_MAIL keeps; "Unknown Error"
// for a number that is none of the kinds.
QString bounceTypeText(int type);

}  // namespace velto::mail
