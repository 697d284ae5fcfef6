/*
 * Runs the openssl program to make a throwaway certificate authority and a signing identity that
 * it issues, and packs the identity into a PKCS#12 file in an application folder. The constructor
 * makes everything, in an order where later commands read the files that earlier ones wrote; a
 * test then takes the paths, reads the identity back or checks a signature against the authority.
 * The place of the site key goes through an environment variable, which belongs to the whole
 * process, so two kits alive at once would share it.
 */
#pragma once

#include "platform/mail/Signing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velto::test {

// Runs openssl with `args`; its exit code, its standard output in `out`.
inline int openssl(const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    p.waitForFinished(60000);
    if (out)
        *out = p.readAllStandardOutput();
    // A crashed process has no meaningful exit code, so it is reported as -1.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// An application folder whose certificates folder holds one signing identity issued by a
// test authority (ca.pem), its pass phrase stored protected with a site key
// of the kit's own.
class SigningKit {
public:
    enum class Passphrase { Stored, NotStored };
    explicit SigningKit(const QString& email = QStringLiteral("certs@broker.test"),
                        const QString& name = QStringLiteral("Broker Signing"),
                        Passphrase stored = Passphrase::Stored) {
        // Set before setIdentityPassphrase() runs below, which needs the site key. The key's
        // folder is apart from dir_, so the application folder does not hold it.
        qputenv("VELTO_SITE_KEY", keys_.filePath(QStringLiteral("site.key")).toLocal8Bit());
        const QString ca = work(QStringLiteral("ca.pem")), caKey = work(QStringLiteral("ca.key"));
        const QString key = work(QStringLiteral("id.key")), csr = work(QStringLiteral("id.csr")),
                      cert = work(QStringLiteral("id.pem"));
        const QString ext = work(QStringLiteral("ext.cnf"));
        QFile f(ext);
        f.open(QIODevice::WriteOnly);
        f.write("keyUsage=digitalSignature,nonRepudiation\nextendedKeyUsage=emailProtection\n");
        // Closed here so that the buffered lines are on disk before openssl reads them through
        // -extfile.
        f.close();
        EXPECT_EQ(openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Test Authority",
                           "-keyout", caKey, "-out", ca}),
                  0);
        EXPECT_EQ(openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj",
                           QStringLiteral("/CN=%1/emailAddress=%2").arg(name, email), "-keyout", key, "-out", csr}),
                  0);
        // The new authority has no serial number file yet, so -CAcreateserial makes one.
        EXPECT_EQ(openssl({"x509", "-req", "-in", csr, "-CA", ca, "-CAkey", caKey, "-CAcreateserial", "-days", "2",
                           "-extfile", ext, "-out", cert}),
                  0);
        QDir().mkpath(folder());
        EXPECT_EQ(openssl({"pkcs12", "-export", "-inkey", key, "-in", cert, "-certfile", ca, "-passout",
                           QStringLiteral("pass:") + passphrase(), "-out", p12()}),
                  0);
        QFile::setPermissions(p12(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // With NotStored the identity file is there all the same, but no pass phrase is stored for
        // it.
        if (stored == Passphrase::Stored) {
            EXPECT_EQ(mail::setIdentityPassphrase(folder(), QStringLiteral("firm.p12"), passphrase()), QString());
        }
    }
    ~SigningKit() { qunsetenv("VELTO_SITE_KEY"); }

    // An application folder whose default certificates folder holds the identity.
    QString root() const { return dir_.path(); }
    QString folder() const { return dir_.filePath(QStringLiteral("certificates")); }
    QString p12() const { return QDir(folder()).filePath(QStringLiteral("firm.p12")); }
    QString caFile() const { return work(QStringLiteral("ca.pem")); }
    static QString passphrase() { return QStringLiteral("firm pass phrase"); }
    mail::SigningIdentity identity() const {
        // Anything but one identity fails the test and lists the problems found. An empty list
        // gives a default identity, because front() of an empty list is undefined.
        const auto list = mail::listIdentities(folder());
        EXPECT_EQ(list.identities.size(), 1u) << list.problems.join(QLatin1Char('\n')).toStdString();
        return list.identities.empty() ? mail::SigningIdentity{} : list.identities.front();
    }
    // Whether openssl accepts `signature` as the detached signature of `content`.
    bool verifies(const QString& signature, const QString& content) const {
        // -binary keeps openssl from converting line ends, so the content is checked byte for
        // byte, and -CAfile makes the kit's own authority the trusted one.
        return openssl({"cms", "-verify", "-binary", "-inform", "DER", "-in", signature, "-content", content, "-CAfile",
                        caFile(), "-purpose", "any", "-out", "/dev/null"}) == 0;
    }

private:
    QString work(const QString& name) const { return dir_.filePath(name); }
    // Both folders are deleted with the kit, so the paths it gave out end with it.
    QTemporaryDir dir_, keys_;
};

}  // namespace velto::test
