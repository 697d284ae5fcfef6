#include "SmtpTalk.h"

namespace velto::mail::smtp {

namespace {

int traced(CURL*, curl_infotype type, char* data, size_t size, void* conversation) {
    static_cast<Conversation*>(conversation)->heard(type, data, size);
    return 0;
}

QByteArray verbOf(const QByteArray& line) {
    const qsizetype blank = line.indexOf(' ');
    return (blank < 0 ? line : line.left(blank)).toUpper();
}

// "<a@b>" of "RCPT TO:<a@b> ...".
QString addressIn(const QByteArray& command) {
    const qsizetype open = command.indexOf('<'), close = command.indexOf('>', open);
    return open < 0 || close < 0 ? QString() : QString::fromUtf8(command.mid(open, close - open + 1));
}

// What the refused command asked for, as the clerk reads it.
QString askedFor(const QByteArray& command, const SmtpAccount& account) {
    const QByteArray verb = verbOf(command);
    if (verb.isEmpty())
        return QStringLiteral("the connection");
    if (verb == "EHLO" || verb == "HELO")
        return QStringLiteral("the greeting");
    if (verb == "STARTTLS")
        return QStringLiteral("encryption (STARTTLS)");
    if (verb == "AUTH")
        return QStringLiteral("the log-in of %1").arg(account.user);
    if (verb == "MAIL")
        return QStringLiteral("the sender %1").arg(addressIn(command));
    if (verb == "RCPT")
        return QStringLiteral("the recipient %1").arg(addressIn(command));
    if (verb == "DATA")
        return QStringLiteral("the mail");
    return QStringLiteral("the command %1").arg(QString::fromLatin1(verb));
}

QString libcurlText(CURLcode code, const char* detail) {
    return detail && *detail ? QString::fromUtf8(detail) : QString::fromUtf8(curl_easy_strerror(code));
}

}  // namespace

void Conversation::listen(CURL* c) {
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, traced);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
}

void Conversation::heard(curl_infotype type, const char* data, size_t size) {
    if (type != CURLINFO_HEADER_OUT && type != CURLINFO_HEADER_IN)
        return;
    for (const QByteArray& line : QByteArray(data, qsizetype(size)).split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (text.isEmpty())
            continue;
        if (type == CURLINFO_HEADER_OUT)
            said(text);
        else
            replied(text);
    }
}

void Conversation::said(const QByteArray& line) {
    static const QByteArrayList kCommands{"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT",
                                          "DATA", "RSET", "NOOP",     "QUIT", "VRFY"};
    const QByteArray verb = verbOf(line);
    // Anything else answers the log-in's challenge: a secret, never kept.
    if (!kCommands.contains(verb))
        return;
    // libcurl says goodbye to a server as it drops a failed connection: the
    // farewell tells nothing of the mail.
    quitting_ = verb == "QUIT";
    command_ = verb == "AUTH" ? verb : line;
}

void Conversation::replied(const QByteArray& line) {
    if (quitting_)
        return;
    lines_ << QString::fromUtf8(line.mid(4)).trimmed();
    if (line.size() > 3 && line[3] == '-')
        return;  // more lines of the reply follow
    bool number = false;
    const int code = line.left(3).toInt(&number);
    last_ = {number ? code : 0, lines_.join(QLatin1Char(' '))};
    lines_.clear();
    answered_ = command_;
    if (dataBegan_)
        endAnswered_ = true;
    else if (verbOf(command_) == "DATA" && code == 354)
        dataBegan_ = true;
}

SendResult Conversation::judged(CURLcode code, const char* detail, const SmtpAccount& account) const {
    if (code == CURLE_OK || (endAnswered_ && last_.code > 0 && last_.code < 400))
        return {Delivery::Sent, {}, {}, {}, false};
    if (last_.code >= 400) {
        // A refusal of this mail's recipient or of its message is this
        // mail's; any other (the greeting, encryption, the log-in, the
        // sender, a server closing) is the server's or the account's.
        const QByteArray verb = verbOf(answered_);
        const bool thisMails = last_.code != 421 && (verb == "RCPT" || verb == "DATA");
        return {Delivery::NotSent,
                QStringLiteral("The mail server %1 refused %2: %3 (%4)")
                    .arg(account.host, askedFor(answered_, account), last_.toString(),
                         last_.temporary() ? QStringLiteral("refused for now") : QStringLiteral("refused for good")),
                {},
                thisMails ? last_ : ServerReply{},
                !thisMails};
    }
    if (!dataBegan_)
        return {
            Delivery::NotSent,
            code == CURLE_LOGIN_DENIED
                ? QStringLiteral("The mail server %1 refused the log-in of %2.").arg(account.host, account.user)
                : QStringLiteral("The mail was not sent through %1: %2").arg(account.host, libcurlText(code, detail)),
            {},
            {},
            true};
    // The message was being handed over. A send that failed never handed
    // over its end, the final dot, so the server cannot deliver it; anything
    // else (the connection lost after it, a reply too late) leaves it with
    // the server, which may deliver it.
    if (code == CURLE_SEND_ERROR)
        return {Delivery::NotSent,
                QStringLiteral("The mail was not sent through %1: the connection failed before the whole mail was "
                               "handed over (%2)")
                    .arg(account.host, libcurlText(code, detail)),
                {},
                {},
                true};
    return {Delivery::MayHaveReached,
            QStringLiteral("The mail server %1 was handed the whole mail, and its answer was not read (%2): it may "
                           "have reached the client")
                .arg(account.host, libcurlText(code, detail)),
            {},
            {},
            true};
}

}  // namespace velto::mail::smtp
