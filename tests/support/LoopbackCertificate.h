#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace velto::test {

// A self-signed certificate for 127.0.0.1 and localhost, for the servers
// the tests run on loopback; its key readable by its owner only.
inline void makeLoopbackCertificate(const QString& cert, const QString& key) {
    QProcess openssl;
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.setStandardErrorFile(QProcess::nullDevice());
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), cert});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        ADD_FAILURE() << "openssl could not make the test certificate";
    QFile::setPermissions(key, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace velto::test
