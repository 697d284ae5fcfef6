/*
 * Runs downloads and log-in checks against FtpPeer, a test server that serves named files from
 * memory paths, and looks at both the result and the local folder afterwards. A good transfer must
 * deliver the exact bytes. A refused, stalled or cancelled one must leave the folder as it was,
 * with an earlier file intact and no partial one. The last tests cover hosts, paths and
 * credentials that must be turned down.
 */
#include "FtpPeer.h"
#include "platform/transfer/Transfer.h"

#include <QRandomGenerator>
#include <QTcpServer>

using namespace velto;
using namespace std::chrono_literals;

namespace {

// The fixed seed gives the same bytes on each run, so a failure can be repeated. Values run from 0
// to 255, line ends and zeros included, which a text-mode transfer could alter.
QByteArray randomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(29);
    for (char& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

// A file that cannot be opened reads as empty, so comparisons with non-empty bytes also prove that
// the file exists.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and leaves only this helper: the calling test carries on, with
// the failure recorded.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder of its
// own, removed when the fixture goes.
class TransferTest : public ::testing::Test {
protected:
    QString local(const QString& name) const { return folder.filePath(name); }
    // Nothing in the folder but `kept`.
    void expectOnly(const QStringList& kept) const {
        // Hidden files are listed as well, so a leftover temporary file fails the comparison. The
        // list is sorted by name, and `kept` must be in that order.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), kept);
    }
    QTemporaryDir folder;
};

TEST_F(TransferTest, DownloadsTheFileAtItsExactPathFromTheRootByteForByte) {
    test::FtpPeer peer;
    const QByteArray wanted = randomBytes(300 * 1024);
    peer.serve(QStringLiteral("/CDSftp/X1234/Reports/X_PS03_1234_01042024.CSV.gz"), wanted);
    // This path differs from the wanted one in letter case alone, and its different contents would
    // reveal a lookup that ignores case.
    peer.serve(QStringLiteral("/cdsftp/X1234/Reports/X_PS03_1234_01042024.CSV.gz"), "the wrong folder");
    // The log-in lands in a folder of its own on the exchanges' servers; the
    // path still starts at the root.
    peer.serve(QStringLiteral("/member/CDSftp/X1234/Reports/X_PS03_1234_01042024.CSV.gz"), "relative");

    QList<transfer::Phase> phases;
    transfer::TransferOptions options;
    // Progress may be reported many times within one phase. Only changes are kept, so the list
    // compared below does not depend on how many pieces the data came in.
    options.progress = [&](transfer::Phase p, qint64) {
        if (phases.isEmpty() || phases.last() != p)
            phases << p;
    };
    const auto got = transfer::download(peer.account(), "/CDSftp/X1234/Reports/X_PS03_1234_01042024.CSV.gz",
                                        local("positions.gz"), options);
    ASSERT_TRUE(got) << got.message.toStdString();
    EXPECT_EQ(readAll(local("positions.gz")), wanted);
    using P = transfer::Phase;
    // The whole sequence is compared, so a skipped, repeated or reordered phase fails.
    EXPECT_EQ(phases,
              (QList<P>{P::LookingUp, P::Connecting, P::Connected, P::RequestSent, P::Receiving, P::Completed}));
    expectOnly({QStringLiteral("positions.gz")});
}

TEST_F(TransferTest, ARefusalGivesTheServersReplyAndLeavesAnEarlierFileAsItWas) {
    test::FtpPeer peer;
    peer.serve(QStringLiteral("/cdscommon/MarketReports/X_CN01_01042024_1.CSV.gz"), "prices");
    // The first two cases log in and fail on the file with 550; the last asks for a file that
    // exists and fails at the log-in with 530.
    struct Case {
        const char* what;
        QString password, remote;
        int reply;
    } cases[] = {
        {"a file the server does not have", test::FtpPeer::password(),
         QStringLiteral("/cdscommon/MarketReports/X_CN01_02042024_1.CSV.gz"), 550},
        {"a name in another letter case", test::FtpPeer::password(),
         QStringLiteral("/CDScommon/MarketReports/X_CN01_01042024_1.CSV.gz"), 550},
        {"a wrong password", QStringLiteral("not it"),
         QStringLiteral("/cdscommon/MarketReports/X_CN01_01042024_1.CSV.gz"), 530},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewritten on each pass, so one case cannot pass or fail because of what the previous one
        // left.
        write(local("closing.gz"), "yesterday's");
        transfer::FtpAccount account = peer.account();
        account.password = c.password;
        const auto got = transfer::download(account, c.remote, local("closing.gz"));
        EXPECT_FALSE(got);
        EXPECT_EQ(got.replyCode, c.reply);
        // The server's own reply opens the message, for example "550 " followed by its text. The
        // password must not appear in it, since messages may be shown or logged.
        EXPECT_TRUE(got.message.startsWith(QString::number(c.reply) + QLatin1Char(' '))) << got.message.toStdString();
        EXPECT_FALSE(got.message.contains(c.password));
        EXPECT_EQ(readAll(local("closing.gz")), "yesterday's");
        expectOnly({QStringLiteral("closing.gz")});
    }
}

TEST_F(TransferTest, AServerThatStopsSendingRunsOutOfTimeAndLeavesNoFile) {
    test::FtpPeer peer({QStringLiteral("FINAL_X_01042024_1234.txt.gz"), 0});
    peer.serve(QStringLiteral("/cdsftp/x1234/Onlinebackup/FINAL_X_01042024_1234.txt.gz"), randomBytes(1000));
    transfer::TransferOptions options;
    // With a server that goes quiet, this limit is what ends the download.
    options.stallTimeout = 2s;
    const auto got = transfer::download(peer.account(), "/cdsftp/x1234/Onlinebackup/FINAL_X_01042024_1234.txt.gz",
                                        local("trades.gz"), options);
    EXPECT_FALSE(got);
    // Running out of time is a failure, not a cancellation, so callers can tell it from a stop the
    // user asked for.
    EXPECT_FALSE(got.cancelled);
    EXPECT_FALSE(got.message.isEmpty());
    expectOnly({});
}

TEST_F(TransferTest, ACancelledTransferKeepsNothingOfWhatArrived) {
    test::FtpPeer peer({QString(), 64 * 1024});
    peer.serve(QStringLiteral("/cdsftp/X1234/Reports/X_MG13_1234_01042024.lis.gz"), randomBytes(2 * 1024 * 1024));
    write(local("margin.gz"), "earlier");
    // The options hold a pointer to this flag, so it has to outlive the download. It is atomic so
    // that it can be set while the transfer is running.
    std::atomic<bool> cancel{false};
    qint64 arrived = 0;
    transfer::TransferOptions options;
    options.cancel = &cancel;
    options.progress = [&](transfer::Phase p, qint64 bytes) {
        // Cancelling waits for the first received bytes, so there is partial data to throw away.
        // An earlier cancel would not test that.
        if (p == transfer::Phase::Receiving && bytes > 0) {
            arrived = bytes;
            cancel = true;
        }
    };
    const auto got = transfer::download(peer.account(), "/cdsftp/X1234/Reports/X_MG13_1234_01042024.lis.gz",
                                        local("margin.gz"), options);
    EXPECT_FALSE(got);
    EXPECT_TRUE(got.cancelled);
    // Proves that the callback saw data, and so that the cancel came in mid-transfer.
    EXPECT_GT(arrived, 0);
    EXPECT_EQ(readAll(local("margin.gz")), "earlier");
    expectOnly({QStringLiteral("margin.gz")});
}

TEST_F(TransferTest, TheLogInCheckAsksTheServer) {
    test::FtpPeer peer;
    EXPECT_TRUE(transfer::checkLogin(peer.account(), 10s));

    transfer::FtpAccount wrong = peer.account();
    wrong.password = QStringLiteral("not it");
    const auto refused = transfer::checkLogin(wrong, 10s);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.replyCode, 530);

    // Listening lets the system pick a free port. Its number must be read before close, because a
    // closed server reports port 0.
    QTcpServer closed;  // a port that was free a moment ago and now has no server
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    transfer::FtpAccount nobody = peer.account();
    nobody.port = closed.serverPort();
    closed.close();
    EXPECT_FALSE(transfer::checkLogin(nobody, 10s));
}

TEST_F(TransferTest, RefusesAHostOrPathThatWouldAddressSomethingElse) {
    test::FtpPeer peer;
    peer.serve(QStringLiteral("/cdsftp/file.gz"), "x");
    // In a URL these would change the meaning: a slash starts a path, @ ends a user name, # starts
    // a fragment and ? a query. Port 99999 is above the limit of 65535, and the last host is
    // empty.
    for (const char* host :
         {"127.0.0.1/cdsftp", "evil@127.0.0.1", "127.0.0.1 #", "127.0.0.1?x", "127.0.0.1:99999", ""}) {
        transfer::FtpAccount account = peer.account();
        account.host = QString::fromLatin1(host);
        EXPECT_FALSE(transfer::download(account, "/cdsftp/file.gz", local("f.gz"))) << host;
    }
    EXPECT_FALSE(transfer::download(peer.account(), "cdsftp/file.gz", local("f.gz")))
        << "a path not from the root is refused";
    expectOnly({});
}

TEST_F(TransferTest, AnFtpsHostRefusesAServerWithoutTls) {
    test::FtpPeer peer;
    peer.serve(QStringLiteral("/cdsftp/file.gz"), "x");
    transfer::FtpAccount account = peer.account();
    // The scheme in the host asks for TLS while the port is still the plain peer's. Both calls
    // must fail and not fall back to an unencrypted log-in.
    account.host = QStringLiteral("ftps://127.0.0.1");
    const auto got = transfer::download(account, "/cdsftp/file.gz", local("f.gz"));
    EXPECT_FALSE(got);
    EXPECT_FALSE(transfer::checkLogin(account, 10s));
    expectOnly({});
}

}  // namespace

TEST_F(TransferTest, ALineBreakInTheUserPasswordOrPathIsRefusedBeforeTheServerHearsIt) {
    test::FtpPeer peer;
    peer.serve(QStringLiteral("/cdsftp/file.gz"), "x");
    // `field` picks which input gets the line break, and `setting` is the name the message must
    // use for it.
    const struct {
        const char* field;
        const char* setting;
    } cases[] = {{"user", "FTP user id"},
                 {"password", "FTP password"},
                 {"path", "path on the FTP server"},
                 {"host", "FTP host"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        transfer::FtpAccount account = peer.account();
        QString path = QStringLiteral("/cdsftp/file.gz");
        const QString field = QString::fromLatin1(c.field);
        // FTP ends a command at a line break, so the text after it would reach the server as a
        // separate DELE. The password case uses a bare \n, to show that it is refused without \r
        // too.
        if (field == QLatin1String("user"))
            account.user += QStringLiteral("\r\nDELE /cdsftp/file.gz");
        else if (field == QLatin1String("password"))
            account.password += QStringLiteral("\nDELE /cdsftp/file.gz");
        else if (field == QLatin1String("path"))
            path += QStringLiteral("\r\nDELE /cdsftp/file.gz");
        else
            account.host += QStringLiteral("\r\n");
        const auto got = transfer::download(account, path, local("f.gz"));
        EXPECT_FALSE(got);
        EXPECT_EQ(got.message, QStringLiteral("The %1 holds a line break, which the server would take for a command "
                                              "of its own: nothing was sent.")
                                   .arg(QString::fromLatin1(c.setting)));
        // checkLogin takes no path, so the path case has nothing to test here.
        if (field != QLatin1String("path")) {
            const auto login = transfer::checkLogin(account, 10s);
            EXPECT_FALSE(login);
            EXPECT_TRUE(login.message.contains(QString::fromLatin1(c.setting))) << login.message.toStdString();
        }
    }
    // This must come before the last download, which puts f.gz in the folder.
    expectOnly({});
    EXPECT_TRUE(transfer::download(peer.account(), "/cdsftp/file.gz", local("f.gz"))) << "the file is still served";
}
