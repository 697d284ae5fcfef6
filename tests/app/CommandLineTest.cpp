/*
 * Starts the built velto program as a separate process without a display and checks its exit code,
 * its output and the company list it leaves on disk. The helper `velto` cleans the inherited
 * environment, starts the program, feeds its standard input and hands back an `Outcome`. The tests
 * steer the application folder by --app-dir, by HOME or by $VELTO_APP_DIR, and the folders they
 * name are temporary ones.
 */
#include "TestPaths.h"
#include "shell/DbListFile.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// The program as a machine without a display starts it: no X or Wayland
// display, no platform chosen for it.
struct Outcome {
    // A run that crashed is reported as -1, because QProcess gives no meaningful exit code for it;
    // the tests expect 0 or 2.
    int exitCode = -1;
    QString out, err;
};
// `appDir`: the $VELTO_APP_DIR it is given, none when empty.
Outcome velto(const QStringList& arguments, const QByteArray& input = {}, const QString& home = {},
              const QString& appDir = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The inherited values go first, so the result does not depend on the desktop session the
    // tests run in. $VELTO_APP_DIR comes back below only when a test passes `appDir`.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VELTO_APP_DIR"})
        env.remove(QString::fromLatin1(name));
    if (!home.isEmpty())
        env.insert(QStringLiteral("HOME"), home);
    if (!appDir.isEmpty())
        env.insert(QStringLiteral("VELTO_APP_DIR"), appDir);
    p.setProcessEnvironment(env);
    p.start(test::builtProgram(QStringLiteral("velto")), arguments);
    p.write(input);
    // The end of input lets a program that reads to the end go on; with the channel left open it
    // could wait until the time limit. QProcess still sends what was written before it closes.
    p.closeWriteChannel();
    // No event loop runs here, so this wait also moves the data through the pipes. It gives up
    // after two minutes.
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(CommandLine, HelpAndCompanyCreationNeedNoDisplay) {
    const Outcome help = velto({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--create-company")));

    const Outcome version = velto({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    // The two adjacent literals are joined by the compiler, and trimmed() drops the line end the
    // program prints.
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("Velto " VELTO_VERSION_TEXT));

    QTemporaryDir app;
    const Outcome created = velto(
        {QStringLiteral("--create-company"), QStringLiteral("--app-dir"), app.path(), QStringLiteral("--data-source"),
         QStringLiteral("sqlite:acme"), QStringLiteral("--owner"), QStringLiteral("ACME"), QStringLiteral("--company"),
         QStringLiteral("Acme Forex"), QStringLiteral("--admin"), QStringLiteral("boss")},
        "Secret12\n");
    EXPECT_EQ(created.exitCode, 0) << created.err.toStdString();
    const auto rows = shell::readDbList(app.filePath(QStringLiteral("dblist.dbl")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].database, QStringLiteral("sqlite:acme"));
}

// Without --app-dir an installed program works on the user's ~/velto, as
// its desktop entry does, not on the folder of /usr/bin.
TEST(CommandLine, WithoutAnAppDirTheCommandsWorkOnTheUsersVeltoFolder) {
    QTemporaryDir home;
    const Outcome created =
        velto({QStringLiteral("--create-company"), QStringLiteral("--data-source"), QStringLiteral("sqlite:acme"),
               QStringLiteral("--owner"), QStringLiteral("ACME"), QStringLiteral("--company"),
               QStringLiteral("Acme Forex"), QStringLiteral("--admin"), QStringLiteral("boss")},
              "Secret12\n", home.path());
    EXPECT_EQ(created.exitCode, 0) << created.err.toStdString();
    EXPECT_EQ(shell::readDbList(home.filePath(QStringLiteral("velto/dblist.dbl"))).size(), 1);

    // The same HOME is used again, so the list made above is there but holds no "Nobody". The
    // error text has to name the folder that was searched.
    const Outcome batch = velto({QStringLiteral("--batch"), QStringLiteral("--list-name"), QStringLiteral("Nobody"),
                                 QStringLiteral("--user"), QStringLiteral("BOSS")},
                                {}, home.path());
    EXPECT_EQ(batch.exitCode, 2);
    EXPECT_TRUE(batch.err.contains(home.filePath(QStringLiteral("velto")))) << batch.err.toStdString();
}

// The desktop entry starts the program as the command line does, so that
// $VELTO_APP_DIR names its folder there too.
TEST(CommandLine, TheDesktopEntryHonoursVeltoAppDir) {
    QFile entry(test::sourcePath(QStringLiteral("src/app/velto.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QString exec;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n'))
        if (line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5);
    // Splits the entry as QProcess would a command line: the first word is the program, and the
    // remaining ones are passed on below, ahead of the batch options.
    const QStringList words = QProcess::splitCommand(exec);
    ASSERT_FALSE(words.isEmpty());
    ASSERT_EQ(words.first(), QStringLiteral("velto")) << exec.toStdString();
    // Two different folders, so that an error naming `folder` shows the variable won over the
    // velto folder under HOME.
    QTemporaryDir home, folder;
    const Outcome batch =
        velto(words.mid(1) + QStringList{QStringLiteral("--batch"), QStringLiteral("--list-name"),
                                         QStringLiteral("Nobody"), QStringLiteral("--user"), QStringLiteral("BOSS")},
              {}, home.path(), folder.path());
    EXPECT_EQ(batch.exitCode, 2);
    EXPECT_TRUE(batch.err.contains(folder.path())) << batch.err.toStdString();
}

}  // namespace
