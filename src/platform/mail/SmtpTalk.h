#pragma once

#include "Mail.h"
#include "platform/curl/Curl.h"

#include <QByteArray>

// What one mail's SMTP conversation showed, read from libcurl's trace of it,
// and what the program may say of the mail from it. libcurl's own error
// tells neither the server's words nor whether the message's end had been
// handed over when the connection failed; the trace tells both.
namespace velto::mail::smtp {

class Conversation {
public:
    // Traces `c`'s conversation into this, for as long as this lives.
    void listen(CURL* c);

    // The mail's fate once libcurl ended with `code` (its `detail`).
    SendResult judged(CURLcode code, const char* detail, const SmtpAccount& account) const;

    // libcurl's trace of the conversation.
    void heard(curl_infotype type, const char* data, size_t size);

private:
    void said(const QByteArray& line);
    void replied(const QByteArray& line);

    QByteArray command_;        // the last command, without a log-in's arguments; empty before the first
    QByteArray answered_;       // the command the last whole reply answered
    ServerReply last_;          // the last whole reply
    QStringList lines_;         // the reply being read, line by line
    bool dataBegan_ = false;    // the server asked for the message (354): it is being handed over
    bool endAnswered_ = false;  // a reply came after the message
    bool quitting_ = false;     // QUIT said: what follows is no answer about the mail
};

}  // namespace velto::mail::smtp
