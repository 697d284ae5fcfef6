#include "Process.h"

#include <QDesktopServices>
#include <QEventLoop>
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
    if (child.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return kEnded;
}

void StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    QProcess child;
    child.setProgram(program);
    child.setArguments(arguments);
    child.setWorkingDirectory(workingFolder);
    child.setStandardInputFile(QProcess::nullDevice());
    if (!child.startDetached())
        cannotStart(program, child.errorString());
}

bool OpenAndExporeFile(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

bool OpenWebAddress(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace velto::process
