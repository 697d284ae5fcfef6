#pragma once

#include "platform/transfer/Transfer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velto::test {

// The FTP server script kept with the test kit.
QString ftpServerScript();

// A real FTP server (pyftpdlib) on a free loopback port serving a folder as
// its whole tree, with one user.
class FtpPeer {
public:
    struct Options {
        QString stall;  // a file name whose request is never answered with data
        int rate = 0;   // bytes a second, 0: as fast as it goes
    };

    FtpPeer() : FtpPeer(Options{}) {}
    explicit FtpPeer(const Options& options) {
        QStringList args{ftpServerScript(), root_.path(), user(), password()};
        if (!options.stall.isEmpty())
            args << QStringLiteral("--stall") << options.stall;
        if (options.rate > 0)
            args << QStringLiteral("--rate") << QString::number(options.rate);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("/usr/bin/python3"), args);
        if (!server_.waitForStarted() || !server_.waitForReadyRead(20000))
            ADD_FAILURE() << "the FTP server did not start";
        port_ = server_.readLine().trimmed().toInt();
    }
    ~FtpPeer() {
        server_.kill();
        server_.waitForFinished();
    }

    static QString user() { return QStringLiteral("member"); }
    static QString password() { return QStringLiteral("ftp pas1"); }  // eight characters, as the settings box takes

    transfer::FtpAccount account() const { return {QStringLiteral("127.0.0.1"), port_, user(), password()}; }

    // Puts a file at the server's absolute `path`, making its folders.
    void serve(const QString& path, const QByteArray& bytes) const {
        const QString local = root_.path() + path;
        QDir().mkpath(QFileInfo(local).path());
        QFile file(local);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir root_;
    QProcess server_;
    int port_ = 0;
};

}  // namespace velto::test
