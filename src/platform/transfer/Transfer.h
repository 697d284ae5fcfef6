#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>

// Files fetched from the exchanges' FTP servers. Each call blocks until the
// transfer ends, is refused, runs out of time or is cancelled: a window runs
// it off its own thread. The password goes to the server's log-in alone:
// never into a URL, a log, a message or a program's arguments.
//
//     transfer::FtpAccount account{host, 21, user, password};
//     const auto got = transfer::download(account, "/cdscommon/MarketReports/X_CN01_01042024_1.CSV.gz",
//                                         dayFolder + "/X_CN01_01042024_1.CSV.gz");
//     if (!got) report(got.message);
namespace velto::transfer {

struct FtpAccount {
    // A name or address, with ":port" where the server is not on `port`;
    // "ftps://name" asks for explicit TLS and refuses a server that does not
    // offer it. Plain FTP otherwise, as the exchanges serve.
    QString host;
    int port = 21;
    QString user;
    QString password;  // in clear, in memory only
};

// How far a transfer has come, in the order a transfer passes through them.
enum class Phase { LookingUp, Connecting, Connected, RequestSent, Receiving, Completed, Failed };

struct TransferOptions {
    std::chrono::seconds connectTimeout{30};
    // The transfer fails when no byte arrives, and the server answers
    // nothing, for this long.
    std::chrono::seconds stallTimeout{60};
    // Set from another thread to stop the transfer; nothing is kept.
    const std::atomic<bool>* cancel = nullptr;
    // Called on the transferring thread at each phase and as bytes arrive.
    std::function<void(Phase phase, qint64 bytes)> progress;
};

struct TransferResult {
    bool done = false;
    bool cancelled = false;
    int replyCode = 0;  // the server's last reply (550, 530 ...), 0 when it gave none
    QString message;    // why it failed: the server's reply line, else the reason the transfer ended
    explicit operator bool() const { return done; }
};

// Copies the file `remotePath` of the server, an absolute case-exact path
// ("/cdsftp/x1234/Onlinebackup/..."), to `localPath`. The file takes its name
// only when it is complete: a failed or cancelled transfer leaves no file,
// and an earlier file of that name as it was.
TransferResult download(const FtpAccount& account, const QString& remotePath, const QString& localPath,
                        const TransferOptions& options = {});

// Whether the server accepts the account's log-in, within `timeout`.
TransferResult checkLogin(const FtpAccount& account, std::chrono::seconds timeout);

}  // namespace velto::transfer
