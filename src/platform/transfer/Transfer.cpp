/*
 * Downloads one file over FTP with libcurl, or only tries the log-in, and tells the caller how far
 * it got. Both entry points refuse a malformed account before anything is sent, then hand a curl
 * handle to perform(), which sets the shared options, runs the request and words a failure. The
 * libcurl callbacks work on one Transfer, which carries the phase, the byte count and the server's
 * last reply. A download reaches Completed only after its local file is committed.
 */
#include "Transfer.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include "platform/curl/Curl.h"
#include <QRegularExpression>
#include <QUrl>

#include <memory>

namespace velto::transfer {

namespace {

// A host name, an IPv4 address or a bracketed IPv6 one: anything else could
// change what the URL built from it addresses.
const QRegularExpression kHost(QStringLiteral("^([A-Za-z0-9._-]+|\\[[0-9A-Fa-f:.]+\\])(:([0-9]{1,5}))?$"));

// Either `error` is set or `base` is usable; callers test `error` first.
struct Server {
    QByteArray base;  // scheme, host and port: "ftp://host:21"
    bool tls = false;
    QString error;
};

Server serverOf(const FtpAccount& account) {
    Server s;
    QString host = account.host.trimmed();
    if (host.startsWith(QLatin1String("ftps://"), Qt::CaseInsensitive)) {
        s.tls = true;
        host = host.mid(7);
    } else if (host.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive)) {
        host = host.mid(6);
    }
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    const QRegularExpressionMatch m = kHost.match(host);
    const int port = m.hasMatch() && m.hasCaptured(3) ? m.captured(3).toInt() : account.port;
    if (!m.hasMatch() || port <= 0 || port > 65535) {
        s.error = QStringLiteral("The FTP host \"%1\" is not a host name or address.").arg(account.host);
        return s;
    }
    // Explicit TLS starts on the plain FTP port: the scheme stays ftp and
    // the library is told to demand the upgrade.
    s.base = "ftp://" + m.captured(1).toUtf8() + ':' + QByteArray::number(port);
    return s;
}

// Everything one transfer's callbacks share.
struct Transfer {
    const TransferOptions* options = nullptr;
    files::SaveFile* file = nullptr;
    Phase phase = Phase::LookingUp;
    qint64 bytes = 0;
    QString lastReply;
    bool writeFailed = false;

    // Moves forward only, by the declared order of Phase: a phase equal to or below the current
    // one is dropped, so repeated replies report nothing. Receiving is the exception and reports
    // again for each block, which is how the byte count reaches the caller.
    void reach(Phase next) {
        if (next <= phase && !(next == Phase::Receiving && phase == Phase::Receiving))
            return;
        phase = next;
        if (options->progress)
            options->progress(phase, bytes);
    }
    // Without a flag the transfer cannot be cancelled. The flag is read atomically, so another
    // thread may set it during the transfer.
    bool cancelled() const { return options->cancel && options->cancel->load(); }
};

size_t write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const auto length = qint64(bytes);
    if (t->file->write(data, length) != length) {
        // Returning fewer bytes than given makes libcurl stop; this flag lets perform() name the
        // file as the cause.
        t->writeFailed = true;
        return 0;
    }
    // Added before reach(), so the count reported includes this block.
    t->bytes += length;
    t->reach(Phase::Receiving);
    return bytes;
}

// A non-zero answer makes libcurl abort. It also asks while no data arrives, so a stalled transfer
// can be cancelled.
int progressed(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled() ? 1 : 0;
}

int socketMade(void* user, curl_socket_t, curlsocktype purpose) {
    if (purpose == CURLSOCKTYPE_IPCXN)
        static_cast<Transfer*>(user)->reach(Phase::Connecting);
    return CURL_SOCKOPT_OK;
}

// The server's replies give the phases and the text of a refusal. What the
// client sends is looked at only for the request that starts the transfer:
// the log-in it sends is never kept.
int traced(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (type == CURLINFO_HEADER_IN) {
        const QString line = QString::fromLatin1(data, int(size)).trimmed();
        // Each reply replaces the one before, so after a refusal this holds the server's reason.
        if (!line.isEmpty())
            t->lastReply = line;
        t->reach(Phase::Connected);
    } else if (type == CURLINFO_HEADER_OUT && size >= 4 && qstrncmp(data, "RETR", 4) == 0) {
        t->reach(Phase::RequestSent);
    }
    return 0;
}

// The path part of the URL for an absolute path. A URL's path is taken from
// the folder the log-in lands in; "%2F" starts it at the server's root.
QByteArray urlPath(const QString& remotePath) {
    QByteArray out = "/%2F";
    const QStringList parts = remotePath.mid(1).split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i)
        out += (i ? "/" : "") + QUrl::toPercentEncoding(parts[i]);
    return out;
}

// Builds a fresh result, so a reply code or the cancelled mark has to be set after this call.
TransferResult failed(Transfer& t, QString message) {
    TransferResult r;
    r.message = std::move(message);
    t.reach(Phase::Failed);
    return r;
}

// Why the account or the path cannot go onto the control connection.
QString lineBreakRefusal(const FtpAccount& account, const QString& remotePath = {}) {
    const QString field = curl::withLineBreak({{"FTP host", account.host},
                                               {"FTP user id", account.user},
                                               {"FTP password", account.password},
                                               {"path on the FTP server", remotePath}});
    if (field.isEmpty())
        return {};
    return QStringLiteral(
               "The %1 holds a line break, which the server would take for a command of its own: "
               "nothing was sent.")
        .arg(field);
}

// Sets what every request shares and runs it; answers the result.
TransferResult perform(CURL* curl, Transfer& t, const FtpAccount& account, const Server& server,
                       const QByteArray& url) {
    // Starts empty, so a first character other than zero later shows that libcurl wrote a text of
    // its own.
    char reason[CURL_ERROR_SIZE] = {};
    const QByteArray user = account.user.toUtf8(), password = account.password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    // Keeps libcurl from using signals for its timeouts, which would not suit a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Matches each host, so a proxy set in the environment is not used.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    // The path goes whole into the transfer command, with no change of folder before it.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    // Demands TLS for both the log-in and the data: a server that does not offer it makes the
    // request fail, not go on in plain text.
    if (server.tls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(t.options->connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(t.options->stallTimeout.count()));
    // Under 1 byte a second for the whole stall time counts as a timeout.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(t.options->stallTimeout.count()));
    // Without this libcurl would not call progressed(), and a cancel would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressed);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, socketMade);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, &t);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, traced);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &t);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);  // feeds the trace above; nothing is printed

    // Reported directly, because the transfer starts in this phase and reach() would drop it.
    if (t.options->progress)
        t.options->progress(Phase::LookingUp, 0);
    const CURLcode code = curl_easy_perform(curl);
    long reply = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);

    TransferResult r;
    r.replyCode = int(reply);
    if (code == CURLE_OK) {
        r.done = true;
        return r;
    }
    // The most specific cause comes first. A cancel or a failed write also shows up as a libcurl
    // error, and a refusal such as 530 is clearer in the server's words than in the library's.
    if (code == CURLE_ABORTED_BY_CALLBACK && t.cancelled()) {
        r = failed(t, QStringLiteral("The transfer was cancelled."));
        r.cancelled = true;
    } else if (t.writeFailed) {
        r = failed(t, QStringLiteral("The file could not be written: %1").arg(t.file->errorString()));
    } else if (reply >= 400 && !t.lastReply.isEmpty()) {
        r = failed(t, t.lastReply);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r = failed(t, QStringLiteral("No answer from %1 for %2 seconds.")
                          .arg(account.host)
                          .arg(t.phase >= Phase::Connected ? t.options->stallTimeout.count()
                                                           : t.options->connectTimeout.count()));
    } else {
        r = failed(t, QString::fromUtf8(*reason ? reason : curl_easy_strerror(code)));
    }
    r.replyCode = int(reply);
    return r;
}

}  // namespace

TransferResult download(const FtpAccount& account, const QString& remotePath, const QString& localPath,
                        const TransferOptions& options) {
    // Declared before the curl handle and so destroyed after it: closing the connection can still
    // call traced() with this object.
    Transfer t;
    t.options = &options;
    if (const QString refusal = lineBreakRefusal(account, remotePath); !refusal.isEmpty())
        return failed(t, refusal);
    const Server server = serverOf(account);
    if (!server.error.isEmpty())
        return failed(t, server.error);
    if (!remotePath.startsWith(QLatin1Char('/')) || remotePath.endsWith(QLatin1Char('/')))
        return failed(t, QStringLiteral("\"%1\" is not a file's path from the server's root.").arg(remotePath));

    // Opened before connecting, so a place that cannot be written is reported without troubling
    // the server.
    files::SaveFile file(localPath);
    if (!files::openPrivate(file))
        return failed(t, QStringLiteral("%1 could not be written: %2").arg(localPath, file.errorString()));
    t.file = &file;

    curl::setUp();
    std::unique_ptr<CURL, curl::Free> curl(curl_easy_init());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &t);
    TransferResult r = perform(curl.get(), t, account, server, server.base + urlPath(remotePath));
    if (!r.done) {
        file.cancelWriting();
        return r;
    }
    // A complete transfer still fails if its file cannot be committed, so Completed comes after
    // this.
    if (!file.commit())
        return failed(t, QStringLiteral("%1 could not be written: %2").arg(localPath, file.errorString()));
    t.reach(Phase::Completed);
    return r;
}

// Runs the same request as a download but fetches nothing, so no file or write callback is set.
TransferResult checkLogin(const FtpAccount& account, std::chrono::seconds timeout) {
    TransferOptions options;
    options.connectTimeout = timeout;
    options.stallTimeout = timeout;
    Transfer t;
    t.options = &options;
    if (const QString refusal = lineBreakRefusal(account); !refusal.isEmpty())
        return failed(t, refusal);
    const Server server = serverOf(account);
    if (!server.error.isEmpty())
        return failed(t, server.error);
    curl::setUp();
    std::unique_ptr<CURL, curl::Free> curl(curl_easy_init());
    // Connecting alone logs in and stops there.
    curl_easy_setopt(curl.get(), CURLOPT_CONNECT_ONLY, 1L);
    // Caps the attempt as a whole; the connect and stall limits alone would each allow `timeout`
    // seconds, one after the other.
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, long(timeout.count()));
    return perform(curl.get(), t, account, server, server.base + '/');
}

}  // namespace velto::transfer
