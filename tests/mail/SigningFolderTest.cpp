/*
 * Reads a site's signing settings back from a velto.ini in a temporary application folder: first
 * with no file, then with an absolute folder and a protected phrase, then with a relative folder.
 */
#include "mail/SigningFolder.h"
#include "platform/secrets/Secrets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {

void writeIni(const QTemporaryDir& app, const QByteArray& text) {
    QFile ini(app.filePath(QStringLiteral("velto.ini")));
    // WriteOnly truncates, so a second call replaces the whole file and leaves no
    // RestorePassPhrase line from the first.
    ini.open(QIODevice::WriteOnly);
    ini.write(text);
}

TEST(SigningFolder, TheSiteNamesItsCertificatesAndItsRestorePassPhrase) {
    QTemporaryDir app, keys;
    qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit());
    EXPECT_EQ(mail::certificatesFolder(app.path()), app.filePath(QStringLiteral("certificates")));
    EXPECT_EQ(mail::restorePassphrase(app.path()), QStringLiteral("TRAVOK")) << "until the site sets its own";
    writeIni(app,
             "[Signing]\nFolder=/srv/velto/certs\nRestorePassPhrase=" +
                 secrets::protect(QStringLiteral("site phrase"), QStringLiteral("velto.ini:Signing/RestorePassPhrase"))
                     .toUtf8() +
                 "\n");
    EXPECT_EQ(mail::certificatesFolder(app.path()), QStringLiteral("/srv/velto/certs"));
    EXPECT_EQ(mail::restorePassphrase(app.path()), QStringLiteral("site phrase"));
    // A relative Folder is joined to the application folder, while the absolute path above came
    // back unchanged.
    writeIni(app, "[Signing]\nFolder=certs\n");
    EXPECT_EQ(mail::certificatesFolder(app.path()), app.filePath(QStringLiteral("certs")));
    qunsetenv("VELTO_SITE_KEY");
}

}  // namespace
