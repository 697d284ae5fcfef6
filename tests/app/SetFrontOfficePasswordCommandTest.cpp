/*
 * Runs the built program as a child process to set the front office password, then inspects the
 * velto.ini it leaves and reads the password back inside the test process. Both processes find the
 * site key through VELTO_SITE_KEY, which points into the temporary folder.
 */
#include "TestPaths.h"
#include "platform/settings/SettingsFile.h"
#include "utilities/frontoffice/FrontOfficeFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;

namespace {

int setPassword(const QTemporaryDir& app, const QString& typed) {
    QProcess velto;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELTO_SITE_KEY"), app.filePath(QStringLiteral("site.key")));
    velto.setProcessEnvironment(environment);
    velto.start(test::builtProgram(QStringLiteral("velto")),
                {QStringLiteral("--set-frontoffice-password"), QStringLiteral("--app-dir"), app.path()});
    velto.write((typed + QLatin1Char('\n')).toUtf8());
    // Ends standard input, so the program cannot go on waiting after the one typed line.
    velto.closeWriteChannel();
    EXPECT_TRUE(velto.waitForFinished(60000));
    return velto.exitCode();
}

TEST(SetFrontOfficePasswordCommand, KeepsThePasswordProtectedAndRefusesAnEmptyOne) {
    QTemporaryDir app;
    EXPECT_EQ(setPassword(app, QString()), 1);
    EXPECT_FALSE(QFile::exists(app.filePath(QStringLiteral("velto.ini"))));
    EXPECT_EQ(setPassword(app, QStringLiteral("Front#1")), 0);
    const QString ini = app.filePath(QStringLiteral("velto.ini"));
    const QString stored =
        settings::SettingsFile::read(ini).value(QStringLiteral("FrontOffice"), QStringLiteral("InitialPassword"));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("ENC2:")));
    // The mask keeps just the group and other read bits, and neither may be set.
    EXPECT_EQ(QFile::permissions(ini) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // The read below runs in this process, so it needs the key path the child was given; it is
    // unset afterwards to keep it from later tests.
    qputenv("VELTO_SITE_KEY", app.filePath(QStringLiteral("site.key")).toLocal8Bit());
    EXPECT_EQ(utilities::frontoffice::initialPassword(app.path()), QStringLiteral("Front#1"));
    qunsetenv("VELTO_SITE_KEY");
}

}  // namespace
