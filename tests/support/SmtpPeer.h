#pragma once

#include "LoopbackCertificate.h"
#include "platform/mail/Mail.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <vector>

namespace velto::test {

inline const QString kUser = QStringLiteral("backoffice@broker.test");
inline const QString kPassword = QStringLiteral("s3cret pass");

// The SMTP server script kept with the test kit.
QString smtpServerScript();

// A real SMTP server (aiosmtpd) on a free loopback port that keeps every
// message it accepts as JSON in a folder.
class SmtpPeer {
public:
    enum class Mode { Plain, StartTls, Tls };

    // `refused`: a recipient the server refuses; `held`: one whose first mail
    // waits at its recipient until release(); `script`: more of the script's
    // options ("--defer", "--drop-after-dot", "--answer-after", "--silent",
    // "--greeting"; see the script).
    explicit SmtpPeer(Mode mode, bool auth = true, const QString& refused = {}, const QString& held = {},
                      const QStringList& script = {}) {
        QStringList args{smtpServerScript(), inbox_.path()};
        if (mode != Mode::Plain) {
            makeCertificate();
            args << (mode == Mode::Tls ? QStringLiteral("--tls") : QStringLiteral("--starttls")) << cert() << key();
        }
        if (auth)
            args << QStringLiteral("--auth") << kUser << kPassword;
        if (!refused.isEmpty())
            args << QStringLiteral("--refuse") << refused;
        if (!held.isEmpty())
            args << QStringLiteral("--hold") << held;
        args << script;
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("/usr/bin/python3"), args);
        if (!server_.waitForStarted() || !server_.waitForReadyRead(20000))
            ADD_FAILURE() << "the SMTP server did not start";
        port_ = server_.readLine().trimmed().toInt();
    }
    ~SmtpPeer() {
        server_.kill();
        server_.waitForFinished();
    }

    mail::SmtpAccount account(mail::Security security) const {
        mail::SmtpAccount a;
        a.host = QStringLiteral("127.0.0.1");
        a.port = port_;
        a.security = security;
        a.user = kUser;
        a.password = kPassword;
        a.caFile = cert();
        return a;
    }

    // Waits until the held mail is waiting (a minute at most, for a server
    // that never gets it); false when it did not come.
    bool waitUntilHeld() const {
        for (int i = 0; i < 3000 && !QFile::exists(QDir(inbox_.path()).filePath(QStringLiteral("held"))); ++i)
            QThread::msleep(20);
        return QFile::exists(QDir(inbox_.path()).filePath(QStringLiteral("held")));
    }
    // The held mail goes on.
    void release() const {
        QFile file(QDir(inbox_.path()).filePath(QStringLiteral("release")));
        file.open(QIODevice::WriteOnly);
    }

    std::vector<QJsonObject> received() const {
        std::vector<QJsonObject> out;
        const QDir dir(inbox_.path());
        for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            out.push_back(QJsonDocument::fromJson(file.readAll()).object());
        }
        return out;
    }

private:
    QString cert() const { return certs_.filePath(QStringLiteral("cert.pem")); }
    QString key() const { return certs_.filePath(QStringLiteral("key.pem")); }
    void makeCertificate() const { makeLoopbackCertificate(cert(), key()); }

    QTemporaryDir inbox_, certs_;
    QProcess server_;
    int port_ = 0;
};

}  // namespace velto::test
