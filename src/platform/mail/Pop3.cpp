/*
 * Fetches the messages of a POP3 mailbox over an encrypted connection and hands them to the caller
 * one by one, in the order of the server's list. readMailbox() turns down unusable accounts before
 * it touches the network, then uses one curl handle for the list and the messages. collect()
 * gathers each answer in the same buffer, and the first failed request ends the run with a reason
 * from pop3Error().
 */
#include "Pop3.h"

#include "platform/curl/Curl.h"

#include <memory>

namespace velto::mail {

namespace {

// curl may deliver one answer in several pieces, so each is appended. Returning any other count
// than the bytes given would make curl abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* out) {
    const size_t bytes = size * count;
    static_cast<QByteArray*>(out)->append(data, qsizetype(bytes));
    return bytes;
}

QString pop3Error(CURLcode code, const char* detail, const Pop3Account& account) {
    if (code == CURLE_LOGIN_DENIED)
        return QStringLiteral("The POP3 server %1 refused the log-in of %2.").arg(account.host, account.user);
    if (code == CURLE_USE_SSL_FAILED)
        return QStringLiteral(
                   "The POP3 server %1 offers no encryption: the password would cross the network in "
                   "clear, so the mailbox was not read.")
            .arg(account.host);
    // curl's own detail says more than the general text of the code, but it can be empty.
    const QString text = detail && *detail ? QString::fromUtf8(detail) : QString::fromUtf8(curl_easy_strerror(code));
    return QStringLiteral("The mailbox on %1 could not be read: %2").arg(account.host, text);
}

}  // namespace

MailboxRead readMailbox(const Pop3Account& account,
                        const std::function<void(int index, int count, const QByteArray& message)>& each) {
    if (account.host.isEmpty())
        return {false, 0, QStringLiteral("No POP3 server is set: no mail was read.")};
    if (account.security == Security::None)
        return {false, 0,
                QStringLiteral("The POP3 server %1 is to be reached without encryption: the password would cross "
                               "the network in clear, so the mailbox was not read.")
                    .arg(account.host)};
    if (const QString field = curl::withLineBreak({{"POP3 server", account.host},
                                                   {"POP3 user", account.user},
                                                   {"POP3 password", account.password},
                                                   {"certificates file", account.caFile}});
        !field.isEmpty())
        return {false, 0,
                QStringLiteral("The %1 holds a line break, which the server would take for a command of its own: "
                               "no mail was read.")
                    .arg(field)};

    curl::setUp();
    std::unique_ptr<CURL, curl::Free> curl(curl_easy_init());
    if (!curl)
        return {false, 0, QStringLiteral("The mailbox could not be read.")};
    CURL* c = curl.get();
    const bool tls = account.security == Security::Tls;
    // Port 0 becomes 995 with TLS from the first byte and 110 otherwise.
    const QString base = QStringLiteral("%1://%2:%3/")
                             .arg(tls ? QLatin1String("pop3s") : QLatin1String("pop3"), account.host)
                             .arg(account.port > 0 ? account.port : (tls ? 995 : 110));
    const QByteArray user = account.user.toUtf8(), password = account.password.toUtf8(),
                     caFile = account.caFile.toUtf8();
    curl_easy_setopt(c, CURLOPT_USE_SSL, CURLUSESSL_ALL);
    // User and password go in as options, not in the URL, where characters such as "@" or ":"
    // would need escaping.
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl::setMailPatience(c);
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    QByteArray body;
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);

    // The list first; each message after it on the same connection, which
    // the handle keeps open between requests.
    QByteArray url = base.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    if (const CURLcode code = curl_easy_perform(c); code != CURLE_OK)
        return {false, 0, pop3Error(code, detail, account)};
    QList<int> numbers;
    // A list line "3 1205" means message 3 with 1205 bytes; only the number is kept. Lines that do
    // not start with a positive number, such as an empty last one, are skipped.
    for (const QByteArray& line : body.split('\n'))
        if (const int n = line.trimmed().split(' ').value(0).toInt(); n > 0)
            numbers << n;
    MailboxRead result{true, int(numbers.size()), {}};
    for (int i = 0; i < numbers.size(); ++i) {
        // The buffer still holds the list or the message before, and collect() only appends.
        body.clear();
        // The number after the slash asks for that message; the bare base URL asked for the list.
        url = (base + QString::number(numbers[i])).toUtf8();
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        // The count returned is that of messages already handed over: if the third of five fails,
        // each() has run for 0 and 1 and the result says 2.
        if (const CURLcode code = curl_easy_perform(c); code != CURLE_OK)
            return {false, i, pop3Error(code, detail, account)};
        // The index is the place in the list from 0, not the server's message number. The buffer
        // is reused, so the callback must copy what it wants to keep.
        each(i, result.messages, body);
    }
    return result;
}

}  // namespace velto::mail
