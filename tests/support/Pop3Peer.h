/*
 * Runs a Dovecot server for one test, from its configuration to its shutdown. The constructor does
 * all the work in order: folder rights, ports, Maildir, certificate, configuration, start, and a
 * wait until the plain port answers. Every file lies in one temporary folder, from which account()
 * and stored() also work, so a test connects with account() and then counts what is left on disk.
 */
#pragma once

#include "LoopbackCertificate.h"
#include "platform/mail/Pop3.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace velto::test {

// Written into Dovecot's passwd file and handed out by account(), so that server and client agree.
inline const QString kPop3User = QStringLiteral("bounces@broker.test");
inline const QString kPop3Password = QStringLiteral("pop s3cret");

// A real POP3 server (Dovecot) on free loopback ports, with a configuration
// of its own and a Maildir holding the given messages: POP3S on tlsPort(),
// STLS on plainPort(); with Encryption::None it offers no encryption at all.
class Pop3Peer {
public:
    enum class Encryption { Offered, None };

    explicit Pop3Peer(const QStringList& messages, Encryption encryption = Encryption::Offered) {
        // Dovecot's login processes run as another user, which must reach the folder.
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                               QFileDevice::ExeGroup);
        plain_ = freePort();
        tls_ = freePort();
        const bool root = ::getuid() == 0;
        // Mail users may not be root: as root the mailbox belongs to Dovecot's own user.
        const passwd* owner = root ? ::getpwnam("dovecot") : ::getpwuid(::getuid());
        // Leaves before any server is started; the destructor then finds no process to end.
        if (!owner) {
            ADD_FAILURE() << "Dovecot's user is missing: scripts/install-deps --test";
            return;
        }
        const QString me = QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name);
        QDir().mkpath(path(QStringLiteral("Maildir/new")));
        QDir().mkpath(path(QStringLiteral("Maildir/cur")));
        QDir().mkpath(path(QStringLiteral("Maildir/tmp")));
        int n = 0;
        for (const QString& message : messages) {
            // The counter goes into both parts of the name, so no two messages clash: the first
            // becomes 1709640000.0.test, the second 1709640001.1.test. That matters because
            // QFile::copy doesn't overwrite. In a Maildir, the folder "new" holds mail no client
            // has seen yet.
            QFile::copy(message, path(QStringLiteral("Maildir/new/%1.%2.test").arg(1709640000 + n).arg(n)));
            ++n;
        }
        // Must follow the copying: the change of owner reaches only the files already there, and
        // Dovecot's user has to move and delete them.
        if (root)
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("dovecot:dovecot"),
                                                        path(QStringLiteral("Maildir"))});
        write(QStringLiteral("passwd"), QStringLiteral("%1:{PLAIN}%2\n").arg(kPop3User, kPop3Password));
        const bool encrypted = encryption == Encryption::Offered;
        if (encrypted)
            makeCertificate();
        // The first arg call fills %1 to %3 in one pass, the next two the lowest number left, so
        // %4 gets the uid and %5 the gid. The %u stays as it is for Dovecot, since arg replaces
        // only a % with digits after it.
        QString conf =
            QStringLiteral(
                "protocols = pop3\nlisten = 127.0.0.1\nbase_dir = %1/run\nlog_path = %1/dovecot.log\n"
                "auth_mechanisms = plain\nmail_location = maildir:%1/Maildir\nfirst_valid_uid = 0\n"
                "default_login_user = %2\ndefault_internal_user = %3\n"
                "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN username_format=%u %1/passwd\n}\n"
                "userdb {\n  driver = static\n  args = uid=%4 gid=%5 home=%1\n}\n"
                "service anvil {\n  chroot =\n}\n")
                .arg(dir_.path(), root ? QStringLiteral("dovenull") : me, root ? QStringLiteral("dovecot") : me)
                .arg(owner->pw_uid)
                .arg(owner->pw_gid);
        // With "ssl = required" a client on the plain port has to go through STLS before it logs
        // in. Without encryption, port 0 switches the POP3S listener off, and plain-text logins
        // have to be allowed expressly.
        if (encrypted)
            conf += QStringLiteral(
                        "ssl = required\nssl_cert = <%1\nssl_key = <%2\n"
                        "service pop3-login {\n  chroot =\n  inet_listener pop3 {\n    port = %3\n  }\n"
                        "  inet_listener pop3s {\n    port = %4\n    ssl = yes\n  }\n}\n")
                        .arg(cert(), path(QStringLiteral("key.pem")))
                        .arg(plain_)
                        .arg(tls_);
        else
            conf += QStringLiteral(
                        "ssl = no\ndisable_plaintext_auth = no\n"
                        "service pop3-login {\n  chroot =\n  inet_listener pop3 {\n    port = %1\n  }\n"
                        "  inet_listener pop3s {\n    port = 0\n  }\n}\n")
                        .arg(plain_);
        write(QStringLiteral("dovecot.conf"), conf);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // With -F Dovecot stays in the foreground, so server_ holds the real master process and
        // the destructor can end it.
        server_.start(QStringLiteral("/usr/sbin/dovecot"),
                      {QStringLiteral("-F"), QStringLiteral("-c"), path(QStringLiteral("dovecot.conf"))});
        if (!server_.waitForStarted())
            ADD_FAILURE() << "Dovecot did not start: scripts/install-deps --test";
        // A started process doesn't listen yet; without this wait a test's first connection could
        // be refused.
        waitForPort(plain_);
    }
    ~Pop3Peer() {
        // The polite signal lets the master stop its child processes; only after ten seconds is it
        // killed. This runs before the members go, so the folder is removed once the server has
        // ended.
        server_.terminate();
        if (!server_.waitForFinished(10000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }

    mail::Pop3Account account(mail::Security security) const {
        mail::Pop3Account a;
        a.host = QStringLiteral("127.0.0.1");
        a.security = security;
        // Only Security::Tls goes to the POP3S port; every other setting, STLS included, begins on
        // the plain one.
        a.port = security == mail::Security::Tls ? tls_ : plain_;
        a.user = kPop3User;
        a.password = kPop3Password;
        a.caFile = cert();
        return a;
    }
    QString cert() const { return path(QStringLiteral("cert.pem")); }
    int plainPort() const { return plain_; }
    int tlsPort() const { return tls_; }
    // Messages still on the server, read or not.
    int stored() const {
        // Dovecot moves a message from "new" to "cur" once a session has seen it, so both folders
        // count; a deleted message is in neither.
        return int(QDir(path(QStringLiteral("Maildir/new"))).entryList(QDir::Files).size() +
                   QDir(path(QStringLiteral("Maildir/cur"))).entryList(QDir::Files).size());
    }

private:
    QString path(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QString& text) const {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
    }
    static int freePort() {
        // Listening on port 0 has the system pick a free port; the probe closes on return and so
        // gives it up for Dovecot.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
    static void waitForPort(int port) {
        // A hundred tries: about ten seconds when each connection is refused at once, about thirty
        // when each uses up its 200 ms.
        for (int i = 0; i < 100; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, quint16(port));
            if (socket.waitForConnected(200))
                return;
            QThread::msleep(100);
        }
        ADD_FAILURE() << "Dovecot does not answer on port " << port;
    }
    void makeCertificate() const { makeLoopbackCertificate(cert(), path(QStringLiteral("key.pem"))); }

    // Under /tmp itself, whatever TMPDIR says: dovecot's sockets live in the
    // folder, and a socket's path holds at most 107 characters; its login
    // processes, of another user, must pass through every folder above it.
    QTemporaryDir dir_{QStringLiteral("/tmp/velto-pop3-XXXXXX")};
    QProcess server_;
    int plain_ = 0, tls_ = 0;
};

}  // namespace velto::test
