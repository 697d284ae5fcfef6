/*
 * Runs other programs through QProcess, either waiting for their end or letting go of them at
 * once, and hands files and web pages to the desktop. Both waiting calls wait without a time
 * limit, first for the start, then for the end: one runs an event loop and passes the output
 * through, the other blocks its thread and collects the output. A failed start ends in one shared
 * throw, while the desktop calls answer false.
 */
#include "Process.h"
#include "platform/files/FileModes.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QUrl>

namespace velto::process {

namespace {
[[noreturn]] void cannotStart(const QString& program, const QString& reason) {
    throw ProcessError(QStringLiteral("Cannot start %1: %2").arg(program, reason).toStdString());
}
}  // namespace

quint32 ShellAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    QProcess child;
    child.setProgram(program);
    child.setArguments(arguments);
    child.setWorkingDirectory(workingFolder);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // A program that asks for input gets none rather than waiting for ever.
    child.setStandardInputFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    child.start();
    if (!child.waitForStarted(-1))
        cannotStart(program, child.errorString());
    // A short program can end inside waitForStarted(), its finished signal already spent: quit()
    // does nothing to a loop not yet running, and exec() would then wait for ever.
    if (child.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return kEnded;
}

Finished runAndWait(const QString& program, const QStringList& arguments, const QMap<QString, QString>& environment,
                    const QString& log) {
    QProcess child;
    child.setProgram(program);
    child.setArguments(arguments);
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        variables.insert(it.key(), it.value());
    child.setProcessEnvironment(variables);
    child.setStandardInputFile(QProcess::nullDevice());
    child.start();
    if (!child.waitForStarted(-1))
        cannotStart(program, child.errorString());
    // Blocks the thread, with no event loop. QProcess reads both pipes into memory meanwhile, so a
    // program that writes much does not stall on a full pipe.
    child.waitForFinished(-1);
    Finished finished;
    finished.crashed = child.exitStatus() == QProcess::CrashExit;
    finished.exitCode = child.exitCode();
    finished.standardError = child.readAllStandardError();
    // Opened only once the program has ended: a log that cannot be opened throws although the
    // program ran. It gets the whole standard output first, then the standard error.
    if (!log.isEmpty()) {
        QFile file(log);
        if (!files::openPrivate(file, QIODevice::Append))
            throw ProcessError(QStringLiteral("Cannot write %1: %2").arg(log, file.errorString()).toStdString());
        file.write(child.readAllStandardOutput());
        file.write(finished.standardError);
    }
    return finished;
}

void StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    QProcess child;
    child.setProgram(program);
    child.setArguments(arguments);
    child.setWorkingDirectory(workingFolder);
    child.setStandardInputFile(QProcess::nullDevice());
    // Detached, the program outlives this QProcess, whose destructor would kill one begun with
    // start().
    if (!child.startDetached())
        cannotStart(program, child.errorString());
}

bool OpenAndExporeFile(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

bool OpenWebAddress(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address typed without its scheme parses as a relative path, with neither scheme nor host,
    // and is refused.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace velto::process
