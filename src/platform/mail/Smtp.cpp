/*
 * Checks a message and its account, builds the mail with libcurl's MIME functions and hands it to
 * the SMTP server in one transfer. readAttachment and parseAddresses turn paths and typed text
 * into the attachments and recipients a Message holds. sendMail makes its checks before it opens a
 * connection, so a refused mail never reaches the network. After that smtp::Conversation, which
 * listens to the transfer, judges how it ended.
 */
#include "Mail.h"

#include "SmtpTalk.h"
#include "platform/curl/Curl.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <memory>

namespace velto::mail {

namespace {

// One @ with text on both sides, and no spaces, brackets, quotes, commas or semicolons, which
// would upset the "<...>" and the comma-separated lists the address is put into. The domain needs
// no dot, so a bare host name passes.
const QRegularExpression kAddress(QStringLiteral("^[^\\s<>()\\[\\],;:\"@]+@[^\\s<>()\\[\\],;:\"@]+$"));

// The cast matters where char is signed: a byte of a UTF-8 sequence would be negative there and
// pass as ASCII.
bool plainAscii(const QByteArray& utf8) {
    return std::all_of(utf8.cbegin(), utf8.cend(), [](char c) { return static_cast<unsigned char>(c) <= 126; });
}

// A header value as RFC 2047 wants text that is not plain ASCII: encoded
// words of at most 75 characters, each on a line of its own, no character
// split between two. 39 bytes make a word of 64, so that even the first
// line, after "Subject: ", stays within 78.
QByteArray headerText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    if (plainAscii(utf8))
        return utf8;
    constexpr qsizetype kBytesPerWord = 39;
    QByteArrayList words;
    for (qsizetype start = 0; start < utf8.size();) {
        // Steps back while the next word would begin with a continuation byte. Twenty two-byte
        // characters are 40 bytes: the cut at 39 falls inside the last one and moves to 38, so the
        // words hold 38 and 2 bytes. A character has at most 4 bytes, so `end` stays beyond
        // `start`.
        qsizetype end = std::min(start + kBytesPerWord, utf8.size());
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;  // a byte inside a character
        words << "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    // The space after each break marks a folded line; readers drop it between encoded words, so
    // the text joins without a gap.
    return words.join("\r\n ");
}

// An attachment's name as its part's header gives it: outside ASCII as RFC
// 2231 writes a parameter's value, which mail programs read back as typed.
void nameAttachment(curl_mimepart* part, const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    if (plainAscii(utf8)) {
        curl_mime_filename(part, utf8.constData());
        return;
    }
    // The name goes only into the header made here, which libcurl then uses in place of its own
    // Content-Disposition: "ä.pdf" is written as %C3%A4.pdf.
    curl_mime_filename(part, nullptr);
    curl_slist* header = curl_slist_append(
        nullptr, ("Content-Disposition: attachment; filename*=UTF-8''" + utf8.toPercentEncoding()).constData());
    // The 1 hands the list over to the part, which frees it; it must not be freed here.
    curl_mime_headers(part, header, 1);
}

// Unique to the mail, in the sender's domain, as RFC 5322 asks of every
// message: receiving servers and mail programs tell mails apart by it.
QByteArray messageId(const QString& sender) {
    // section with index 1 takes what follows the @; sendMail has matched the sender against
    // kAddress before it calls this.
    return "<" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
           sender.section(QLatin1Char('@'), 1).toUtf8() + ">";
}

int defaultPort(Security security) {
    switch (security) {
    case Security::StartTls:
        return 587;
    case Security::Tls:
        return 465;
    case Security::None:
        return 25;
    }
    // Reached only by a value outside the enumeration; it is treated like StartTls.
    return 587;
}

}  // namespace

std::optional<Attachment> readAttachment(const QString& path, QString* error) {
    QFile file(path);
    // isFile turns folders away as well as missing paths. `error` may be null.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The attachment %1 does not exist: nothing was sent.").arg(path);
        return std::nullopt;
    }
    // Only the file's name travels with the mail, not the folders it lies in.
    return Attachment{QFileInfo(path).fileName(), file.readAll()};
}

QString digestOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// All or nothing: one bad address empties the result, so a mail never goes to just some of the
// people typed in. Empty pieces, as in "a;;b" or after a last semicolon, are skipped, and
// duplicates are kept.
QStringList parseAddresses(const QString& field, QString* error) {
    QStringList out;
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    for (const QString& part : field.split(separators, Qt::SkipEmptyParts)) {
        const QString address = part.trimmed();
        if (address.isEmpty())
            continue;
        if (!kAddress.match(address).hasMatch()) {
            if (error)
                *error = QStringLiteral("\"%1\" is not a mail address: nothing was sent.").arg(address);
            return {};
        }
        out << address;
    }
    if (out.isEmpty() && error)
        *error = QStringLiteral("There is no mail address to send to: nothing was sent.");
    return out;
}

SendResult sendMail(const SmtpAccount& account, const Message& message) {
    if (account.host.isEmpty())
        return SendResult::notSent(QStringLiteral("No mail server is set: nothing was sent."));
    QStringList attachmentNames;
    for (const Attachment& a : message.attachments)
        attachmentNames << a.name;
    // withLineBreak names the field that holds a break, and an empty answer means none does. The
    // attachment names are joined so that one entry covers them.
    if (const QString field = curl::withLineBreak({{"mail server", account.host},
                                                   {"mail user", account.user},
                                                   {"mail password", account.password},
                                                   {"sender", account.sender},
                                                   {"certificates file", account.caFile},
                                                   {"attachment's name", attachmentNames.join(QLatin1Char('/'))}});
        !field.isEmpty())
        return SendResult::notSent(
            QStringLiteral("The %1 holds a line break, which the server would take for a command of "
                           "its own: nothing was sent.")
                .arg(field));
    // Without a sender of its own the account's user stands in, and must then be a mail address.
    // The result serves the envelope, the From header and the Message-ID.
    const QString sender = account.sender.isEmpty() ? account.user : account.sender;
    if (!kAddress.match(sender).hasMatch())
        return SendResult::notSent(
            QStringLiteral("The sender \"%1\" is not a mail address: nothing was sent.").arg(sender));
    // Recipients in cc alone are not enough: at least one must be in `to`.
    if (message.to.isEmpty())
        return SendResult::notSent(QStringLiteral("There is no mail address to send to: nothing was sent."));
    for (const QString& address : message.to + message.cc)
        if (!kAddress.match(address).hasMatch())
            return SendResult::notSent(QStringLiteral("\"%1\" is not a mail address: nothing was sent.").arg(address));
    if (message.subject.contains(QLatin1Char('\r')) || message.subject.contains(QLatin1Char('\n')))
        return SendResult::notSent(QStringLiteral("The subject runs over more than one line: nothing was sent."));
    // Only the password makes this combination impossible; with None and no password the mail goes
    // out without a log-in.
    if (account.security == Security::None && !account.password.isEmpty())
        return SendResult::notSent(
            QStringLiteral("The mail server %1 is to be reached without encryption, and its account has a "
                           "password that would then cross the network in clear: nothing was sent.")
                .arg(account.host));

    curl::setUp();
    std::unique_ptr<CURL, curl::Free> curl(curl_easy_init());
    if (!curl)
        return SendResult::notSent(QStringLiteral("The mail could not be prepared."));
    CURL* c = curl.get();
    const QByteArray url =
        QStringLiteral("%1://%2:%3")
            .arg(account.security == Security::Tls ? QLatin1String("smtps") : QLatin1String("smtp"), account.host)
            .arg(account.port > 0 ? account.port : defaultPort(account.security))
            .toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // CURLUSESSL_ALL makes the transfer fail when the server offers no encryption, instead of
    // going on in clear with the password.
    curl_easy_setopt(c, CURLOPT_USE_SSL, account.security == Security::None ? CURLUSESSL_NONE : CURLUSESSL_ALL);
    const QByteArray caFile = account.caFile.toUtf8();
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    const QByteArray user = account.user.toUtf8(), password = account.password.toUtf8();
    // Without encryption there is no log-in at all: the user only names the sender.
    if (!user.isEmpty() && account.security != Security::None) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray from = "<" + sender.toUtf8() + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* rcpt = nullptr;
    // The envelope decides who gets the mail, the To and Cc headers only show it, so both lists go
    // in here.
    for (const QString& address : message.to + message.cc)
        rcpt = curl_slist_append(rcpt, ("<" + address.toUtf8() + ">").constData());
    // libcurl keeps just the pointer to this list, as it does for the headers and the MIME tree
    // below, so their owners must live until curl_easy_perform has returned.
    std::unique_ptr<curl_slist, curl::Free> recipients(rcpt);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);

    curl_slist* headerList = nullptr;
    // An empty entry stands for a header to leave out, as Cc is when nobody is in copy.
    for (const QByteArray& header :
         {"Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8(),
          "Message-ID: " + messageId(sender), "From: " + sender.toUtf8(),
          "To: " + message.to.join(QLatin1String(", ")).toUtf8(),
          message.cc.isEmpty() ? QByteArray() : "Cc: " + message.cc.join(QLatin1String(", ")).toUtf8(),
          "Subject: " + headerText(message.subject)})
        if (!header.isEmpty())
            headerList = curl_slist_append(headerList, header.constData());
    std::unique_ptr<curl_slist, curl::Free> headers(headerList);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headerList);

    std::unique_ptr<curl_mime, curl::Free> mime(curl_mime_init(c));
    // Added first, so that mail programs show it as the message, ahead of the attachments.
    curl_mimepart* text = curl_mime_addpart(mime.get());
    const QByteArray body = message.body.toUtf8();
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    // Keeps the lines short and in ASCII, whatever the body holds, so that servers need not carry
    // 8-bit text.
    curl_mime_encoder(text, "quoted-printable");
    QStringList digests;
    for (const Attachment& a : message.attachments) {
        // libcurl copies the bytes: the part never goes back to a file.
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_data(part, a.bytes.constData(), size_t(a.bytes.size()));
        nameAttachment(part, a.name);
        curl_mime_type(part, "application/octet-stream");
        curl_mime_encoder(part, "base64");
        // Taken from the same bytes libcurl was given, so it names what was mailed even if the
        // file has changed since.
        digests << digestOf(a.bytes);
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    curl::setMailPatience(c, account.replySeconds);
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    smtp::Conversation conversation;
    // Has to be attached before the transfer starts, since judged is asked about it right
    // afterwards.
    conversation.listen(c);
    SendResult result = conversation.judged(curl_easy_perform(c), detail, account);
    // A mail that was surely not sent carries no digests; any other outcome does, in the order of
    // the attachments.
    if (result.delivery != Delivery::NotSent)
        result.digests = digests;
    return result;
}

}  // namespace velto::mail
