#include "ReportSite.h"

#include "Report.h"
#include "platform/process/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <optional>

namespace velto::report {

namespace {

std::optional<Site>& configured() {
    static std::optional<Site> s;
    return s;
}

}  // namespace

void setSite(const Site& s) { configured() = s; }

Site site() {
    if (configured())
        return *configured();
    return {
        {},
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("print")),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("print.bat"))};
}

QString dosPrint(const Report& report, int charactersPerInch, int linesPerPage) {
    const Site s = site();
    if (!QDir().mkpath(s.printFolder))
        throw ReportError(QStringLiteral("the folder %1 cannot be made").arg(s.printFolder));
    const QString file = QDir(s.printFolder).filePath(QStringLiteral("report.txt"));
    report.exportText(file, {.linesPerPage = linesPerPage, .charactersPerInch = charactersPerInch});
    process::StartProgram(s.printCommand, {}, s.printFolder);
    return file;
}

}  // namespace velto::report
